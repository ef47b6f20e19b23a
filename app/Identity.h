// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tells the desktop which program this is. Call it once the application
// object exists and before the window is shown: the menu entry's id becomes
// the Wayland app_id (and the entry hint on X11), and the windows take the
// game's icon as soon as the first of them has painted. It also sets the
// version.
void identifyGame();
