// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

// Where a theme click reads the word lists from. A folder that holds any of
// the five lists is a player's own set, read as ever, its errors included;
// anywhere else the game reads the lists installed with it, so it plays when
// started from a terminal in any folder.
namespace Unit1 {

// The five lists' file names, theme 1 to 5.
inline constexpr std::array<const char *, 5> kWordListNames = {
    "Animals.txt", "Body.txt", "Clothes.txt", "Comp.txt", "Nature.txt"};

// The folder of the installed lists; the application names it at start-up.
// Empty, as it starts, reads every list from the current folder.
void setInstalledListFolder(const std::string &folder);

// The path a theme click opens for `name`: the bare name while the current
// folder holds any of the five lists (a file, a folder or a dangling link of
// that name counts) or no installed folder is named, otherwise the name in
// the installed folder.
std::string wordListPath(const std::string &name);

} // namespace Unit1
