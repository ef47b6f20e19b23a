// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/Appearance.h"

#include "ui/Fonts.h"

#include <QFontMetrics>
#include <QWidget>

namespace Unit1 {

namespace {

using ui::Charset;
using ui::Face;

int forcedTextHeight = 0;

// The form's default font: 8 points at 96 pixels per inch.
constexpr int kFormFontHeight = 11;

const QColor kRed(255, 0, 0);

// A font of the design: face, character height in design pixels, whether it
// is red (otherwise the system's window-text colour), and its character set.
struct FontDesign {
    Face face;
    int height;
    bool red;
    Charset charset;
};

FontDesign designOf(FontRole role) {
    switch (role) {
    case FontRole::Letter:
        return {Face::ComicSansMs, 35, false, Charset::Cyrillic};
    case FontRole::Loser:
        return {Face::ComicSansMs, 37, true, Charset::Western};
    case FontRole::WordWas:
        return {Face::ComicSansMs, 32, false, Charset::Cyrillic};
    case FontRole::RoundButton:
        return {Face::ComicSansMs, 15, false, Charset::Cyrillic};
    case FontRole::Theme:
        return {Face::ComicSansMs, 21, false, Charset::Cyrillic};
    case FontRole::Score:
        return {Face::TempusSansItc, 29, true, Charset::Western};
    case FontRole::Message:
        return {Face::TempusSansItc, 35, true, Charset::Western};
    case FontRole::Form:
        break;
    }
    return {Face::Tahoma, kFormFontHeight, false, Charset::Western};
}

} // namespace

void setMeasuredTextHeight(int pixels) {
    forcedTextHeight = pixels;
}

ui::Scale styleForm(QWidget &window, const QSize &designSize) {
    // The background is the system's button-face colour, under the labels too.
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window.setPalette(palette);

    QFont font = ui::designFont(Face::Tahoma, kFormFontHeight);
    // Measured as it is drawn: in its installed family.
    const ui::Scale scale(forcedTextHeight > 0 ? forcedTextHeight
                                               : QFontMetrics(ui::drawingFont(font)).height());
    font.setPixelSize(scale(kFormFontHeight));
    window.setFont(font);
    // Not resizable by dragging; the window system places the window.
    window.setFixedSize(scale(designSize.width()), scale(designSize.height()));
    return scale;
}

ui::Look lookOf(FontRole role, const ui::Scale &scale) {
    const FontDesign design = designOf(role);
    ui::Look look;
    if (role != FontRole::Form)
        look.font = ui::designFont(design.face, scale(design.height));
    if (design.red)
        look.textColour = kRed;
    look.charset = design.charset;
    return look;
}

} // namespace Unit1
