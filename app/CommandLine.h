// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The game's own options, read before any application object exists so
// that they need no display. Qt's options, and their values, are Qt's; any
// other argument is ignored.
enum class CommandLineRequest {
    Play,    // no option of the game's own: start the game
    Version, // --version or -v
    Help,    // --help or -h
};

// The first of the game's options on the command line; an option's value
// given to one of Qt's ("-style --help") is no option of the game's.
CommandLineRequest commandLineRequest(int argc, char **argv);

// "ternolax 1.1", with a line end. `program` is the game's path as started.
std::string versionText(const std::string &program);

// The usage: both options, the word lists and the folders they are read
// from, `installedListFolder` among them, and where to report a problem.
std::string helpText(const std::string &program, const std::string &installedListFolder);
