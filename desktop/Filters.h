// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QObject;

// What the desktop does to the game's input and to what readers are told,
// mended for the whole application: a held key presses once
// (HeldKeyGuard), a burst of quick clicks presses only what the player saw
// (DoubleClickGuard), and readers are told what starts or stops showing
// (ShowingStates). Each watches every event of every window, whenever the
// window was made.
namespace desktop {

// Installs the three filters, owned by `application`. Call it once, as
// soon as the application object exists.
void installFilters(QObject *application);

} // namespace desktop
