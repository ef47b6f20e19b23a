// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/ListFolder.h"

#include <filesystem>

namespace Unit1 {

namespace {

std::string installedFolder;

// Anything of the name counts, even what the game will refuse to read, so a
// player's folder gives the player's errors. A name that cannot be looked up
// (a folder the game may not search) counts too: opening it reports why.
bool currentFolderHoldsAList() {
    for (const char *name : kWordListNames) {
        std::error_code error;
        const auto status = std::filesystem::symlink_status(name, error);
        if (status.type() != std::filesystem::file_type::not_found)
            return true;
    }
    return false;
}

} // namespace

void setInstalledListFolder(const std::string &folder) {
    installedFolder = folder;
}

std::string wordListPath(const std::string &name) {
    if (installedFolder.empty() || currentFolderHoldsAList())
        return name;
    return (std::filesystem::path(installedFolder) / name).string();
}

} // namespace Unit1
