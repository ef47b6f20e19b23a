// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace Unit1 {

// Makes Qt ask the form for its own accessible interfaces: the window, a
// frame named by its caption whose children are its components with the
// scene standing for all the shapes, and the scene, a picture named by what
// it shows. Runs once.
void installFormAccessibility();

} // namespace Unit1
