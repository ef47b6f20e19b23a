#include "form/Appearance.h"

#include "form/Fonts.h"
#include "form/FormDescription.h"

#include <QFontMetrics>

namespace Unit1 {

namespace {

using ui::Charset;
using ui::Face;

int forcedTextHeight = 0;

// The form's default font: 8 points at 96 pixels per inch.
constexpr int kFormFontHeight = 11;

const QColor kRed(255, 0, 0);

// A font of the table: face, character height in design pixels, whether it
// is red (otherwise the system's window-text colour), and its character set.
struct FontLook {
    Face face;
    int height;
    bool red;
    Charset charset;
};

FontLook lookOf(FontRole role) {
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

ui::Scale styleForm(TForm1 &form) {
    // The background is the system's button-face colour, under the labels too.
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    form.setPalette(palette);

    QFont font = ui::designFont(Face::Tahoma, kFormFontHeight);
    const ui::Scale scale(forcedTextHeight > 0 ? forcedTextHeight : QFontMetrics(font).height());
    font.setPixelSize(scale(kFormFontHeight));
    form.setFont(font);
    // Not resizable by dragging; the window system places the window.
    form.setFixedSize(scale(kClientWidth), scale(kClientHeight));
    return scale;
}

void styleComponent(QWidget *component, const ComponentRow &row, const ui::Scale &scale) {
    if (auto *shape = qobject_cast<ui::Shape *>(component)) {
        shape->setScale(scale);
        return;
    }
    const FontLook look = lookOf(row.font);
    if (row.font != FontRole::Form)
        component->setFont(ui::designFont(look.face, scale(look.height)));
    if (look.red) {
        QPalette palette = component->palette();
        palette.setColor(QPalette::WindowText, kRed);
        component->setPalette(palette);
    }
    if (auto *label = qobject_cast<ui::Label *>(component)) {
        label->setScale(scale);
        label->setCharset(look.charset);
    } else if (auto *button = qobject_cast<ui::Button *>(component)) {
        button->setCharset(look.charset);
    }
}

} // namespace Unit1
