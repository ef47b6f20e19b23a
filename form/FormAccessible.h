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

} // namespace Unit1
