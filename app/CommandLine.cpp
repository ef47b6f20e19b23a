// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace {

// Qt's options that take the next argument as their value, with one dash or
// two ("-platform xcb", "--style fusion").
constexpr std::array<std::string_view, 13> kQtOptionsWithValue = {"platform",
                                                                  "platformpluginpath",
                                                                  "platformtheme",
                                                                  "plugin",
                                                                  "qwindowgeometry",
                                                                  "qwindowicon",
                                                                  "qwindowtitle",
                                                                  "display",
                                                                  "geometry",
                                                                  "title",
                                                                  "name",
                                                                  "style",
                                                                  "stylesheet"};

// Compares the whole name once the dashes are off, so "-style" takes the next argument, while
// "-style=fusion", which carries its own value, matches nothing and leaves the next argument to be
// read.
bool takesValue(std::string_view argument) {
    // Without this check a bare word such as "style" would swallow the argument after it.
    if (!argument.starts_with('-'))
        return false;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return std::ranges::find(kQtOptionsWithValue, argument) != kQtOptionsWithValue.end();
}

std::string fileName(const std::string &program) {
    return std::filesystem::path(program).filename().string();
}

} // namespace

// Reads left to right from argv[1], since argv[0] is the program, and stops at the first match:
// "-v -h" gives Version. With no arguments, or only unknown ones, the loop runs out and the answer
// is Play.
CommandLineRequest commandLineRequest(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version" || argument == "-v")
            return CommandLineRequest::Version;
        if (argument == "--help" || argument == "-h")
            return CommandLineRequest::Help;
        // Steps over the value here and over the option itself in the loop: for "-platform xcb
        // -h", i goes from 1 to 3 and Help is found. When the option comes last, i passes argc and
        // the loop ends without reading argv there.
        if (takesValue(argument))
            ++i;
    }
    return CommandLineRequest::Play;
}

// The literals around TERNOLAX_VERSION are joined at compile time, so the macro must be a string
// literal.
std::string versionText(const std::string &program) {
    return fileName(program) + " " TERNOLAX_VERSION "\n";
}

std::string helpText(const std::string &program, const std::string &installedListFolder) {
    const std::string name = fileName(program);
    return "Usage: " + name + " [--version | --help] [Qt options]\n" +
           "A word-guessing game of the hangman kind.\n\n" +
           "  -v, --version  print the version and exit\n" +
           "  -h, --help     print this help and exit\n\n" +
           "The word lists Animals.txt, Body.txt, Clothes.txt, Comp.txt and Nature.txt\n" +
           "are read from the folder the game is started in when it holds any of them,\n" +
           "and otherwise from the lists installed with the game, in\n" + "  " +
           installedListFolder + "\n\n" +
           "Qt's own options, such as -platform and -display, work as in any Qt program.\n" +
           "Report a problem at " TERNOLAX_BUG_TRACKER "\n";
}
