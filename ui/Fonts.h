// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QStringList>
#include <QStringView>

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

// The font to draw `text` in for `font`: the same face, the same glyphs and
// the same fallbacks for characters that face lacks, asked for in the way
// that costs least. It starts at the first of the font's families that is
// installed, sparing the fontconfig substitution and sort of every installed
// font that a missing first family costs; and where that family has every
// character of `text`, it is that family alone, since the others would only
// stand in for missing characters and listing them costs another such sort.
// Where none of its families is installed it is `font` itself, and the
// system's font of the same general style stands in.
QFont drawingFont(const QFont &font, QStringView text = {});

} // namespace ui
