// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder of the word lists installed with the game, found from the
// program's own folder as the install laid them out ("../share/ternolax"
// beside "bin"), so any prefix works. Needs the application object. In the
// build tree it names a folder that does not exist, and the game reads its
// lists from the current folder alone, as ever.
QString installedListFolder();
