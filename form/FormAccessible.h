// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace Unit1 {

// Makes Qt ask the widget kit for its components' accessible interfaces and
// the form for its own: the window, a frame named by its caption whose
// children are its components with the gallows picture standing for all the
// shapes, and that picture, named by what it shows. Installs once, however
// often it is called; the form calls it before it makes its components.
void installFormAccessibility();

class TForm1;

// Lists the form's clusters of like components to readers each in an
// unnamed group of its own: the two rows of letter keys, the letter cells
// and the counts of rounds. A reader looking for what lies under the mouse
// asks the window's children in turn whether they hold the point, each a
// round trip to the game; so it asks a group, and only the members of the
// group beneath the pointer. The form calls it once its components are made.
void groupForReaders(TForm1 &form);

} // namespace Unit1
