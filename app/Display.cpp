// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Display.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

bool isSet(const char *variable) {
    const char *value = std::getenv(variable);
    return value && *value;
}

// Qt's own options take their value from the next argument, with one dash
// or two ("-platform xcb", "--display :1"); one at the end is ignored.
bool hasOption(int argc, char **argv, const char *option) {
    for (int i = 1; i + 1 < argc; ++i) {
        const char *argument = argv[i];
        if (std::strncmp(argument, "--", 2) == 0)
            ++argument;
        if (std::strcmp(argument, option) == 0)
            return true;
    }
    return false;
}

// In a Wayland session Qt's Wayland platform connects to the compositor's
// default socket even when nothing names it.
bool hasSessionCompositor() {
    const char *session = std::getenv("XDG_SESSION_TYPE");
    if (!session || std::strcmp(session, "wayland") != 0 || !isSet("XDG_RUNTIME_DIR"))
        return false;
    std::error_code error;
    return std::filesystem::exists(
        std::filesystem::path(std::getenv("XDG_RUNTIME_DIR")) / "wayland-0", error);
}

} // namespace

bool hasNoDisplay(int argc, char **argv) {
    if (hasOption(argc, argv, "-platform") || isSet("QT_QPA_PLATFORM"))
        return false;
    if (hasOption(argc, argv, "-display") || isSet("DISPLAY"))
        return false;
    if (isSet("WAYLAND_DISPLAY") || isSet("WAYLAND_SOCKET") || hasSessionCompositor())
        return false;
    return true;
}

std::string howToNameADisplay(const std::string &name) {
    return "for an X server with\n"
           "DISPLAY (for example DISPLAY=:0 " +
           name + "), for a Wayland compositor with\n" +
           "WAYLAND_DISPLAY (for example WAYLAND_DISPLAY=wayland-0 " + name + ").\n";
}

std::string noDisplayMessage(const std::string &program) {
    const std::string name = std::filesystem::path(program).filename().string();
    return name + ": no display was found to show the game on.\n" +
           "Start it from a desktop, or name the display to use: " + howToNameADisplay(name);
}
