// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/Charset.h"

#include <QColor>
#include <QFont>

#include <optional>

class QWidget;

namespace ui {

// How a component shows its text.
struct Look {
    std::optional<QFont> font;          // none: the font of the component's parent
    std::optional<QColor> textColour;   // none: the system's window-text colour
    Charset charset = Charset::Western; // how bytes above 127 of a caption show
};

// Gives the widget the look's font and text colour; the charset is the
// component's own to apply, to its caption.
void applyFontAndColour(QWidget &widget, const Look &look);

} // namespace ui
