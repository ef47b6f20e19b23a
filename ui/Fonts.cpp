// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Fonts.h"

namespace ui {

// The one place that names font families.
//  - Tahoma: DejaVu Sans is a humanist sans of the same wide, open build, and
//    at 11 pixels it measures the 13 pixels of text height the layout is
//    drawn for, so the window keeps its designed scale.
//  - Comic Sans MS: Comic Neue redraws it with nearly the same widths.
//  - Tempus Sans ITC: Rufscript is an informal, chisel-edged hand of almost
//    the same widths ("Mistakes: " takes 119 pixels at 29 against 118), so
//    the red counters keep clear of their neighbours. Comic Neue, nearly as
//    narrow, comes next.
const QStringList &familiesOf(Face face) {
    static const QStringList tahoma{QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")};
    static const QStringList comic{QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"),
                                   QStringLiteral("DejaVu Sans")};
    static const QStringList tempus{QStringLiteral("Tempus Sans ITC"), QStringLiteral("Rufscript"),
                                    QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")};
    switch (face) {
    case Face::ComicSansMs:
        return comic;
    case Face::TempusSansItc:
        return tempus;
    case Face::Tahoma:
        break;
    }
    return tahoma;
}

QFont designFont(Face face, int pixelHeight) {
    QFont font;
    font.setFamilies(familiesOf(face));
    font.setStyleHint(face == Face::Tahoma ? QFont::SansSerif : QFont::Cursive);
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}

} // namespace ui
