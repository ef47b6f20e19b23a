// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Look.h"

#include <QPalette>
#include <QWidget>

namespace ui {

void applyFontAndColour(QWidget &widget, const Look &look) {
    if (look.font)
        widget.setFont(*look.font);
    if (look.textColour) {
        // Only the window-text role changes in this copy, so the widget's other colours survive;
        // with no colour set, its palette is left untouched.
        QPalette palette = widget.palette();
        palette.setColor(QPalette::WindowText, *look.textColour);
        widget.setPalette(palette);
    }
}

} // namespace ui
