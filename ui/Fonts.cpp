// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QRawFont>

#include <algorithm>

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

QFont drawingFont(const QFont &font, QStringView text) {
    const QStringList families = font.families();
    // styles() looks a name up in Qt's own list of the installed fonts;
    // hasFamily() would first run it through fontconfig's substitutions.
    const auto installed = std::ranges::find_if(
        families, [](const QString &family) { return !QFontDatabase::styles(family).isEmpty(); });
    if (installed == families.end())
        return font;
    QFont alone = font;
    alone.setFamilies({*installed});
    if (installed + 1 == families.end())
        return alone;
    const QRawFont face = QRawFont::fromFont(alone);
    const QList<uint> characters = text.toUcs4();
    if (std::ranges::all_of(characters, [&](uint c) { return face.supportsCharacter(c); }))
        return alone;
    QFont drawn = font;
    drawn.setFamilies(QStringList(installed, families.end()));
    return drawn;
}

} // namespace ui
