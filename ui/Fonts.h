// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QStringList>

namespace ui {

// The typefaces the window is designed in.
enum class Face {
    Tahoma,        // a humanist sans, the window's default font
    ComicSansMs,   // a rounded, hand-lettered face
    TempusSansItc, // an informal, chisel-edged hand
};

// The families tried for a face, best first: the designed typeface, then a
// substitute of the same character from the Debian packages that
// scripts/setup.sh installs, then a further fallback.
const QStringList &familiesOf(Face face);

// A regular-style font of the face whose characters are `pixelHeight`
// pixels high (the em size, without internal leading). Where none of the
// face's families is installed, the system's font of the same general style
// stands in, so there is always a font to draw with.
QFont designFont(Face face, int pixelHeight);

} // namespace ui
