// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/Look.h"
#include "ui/Scale.h"

class QSize;
class QWidget;

namespace Unit1 {

// The fonts of the form, by the components that share them.
enum class FontRole {
    Form,        // the form's default font
    Letter,      // letter cells and letter keys
    Loser,       // the "LOSER!" banner
    WordWas,     // "The word was"
    RoundButton, // "Next Word" and "Menu"
    Theme,       // the theme panel, its heading and its buttons
    Score,       // the red counters and their captions
    Message,     // the message line
};

// The window's own look: background, default font, and its fixed client
// area, `designSize` at the layout's scale. Measures the default font and
// returns the scale at which the layout is to be built.
ui::Scale styleForm(QWidget &window, const QSize &designSize);

// The look of a font role at the layout's scale. The form's default role
// sets no font of its own: those components take their parent's.
ui::Look lookOf(FontRole role, const ui::Scale &scale);

// Makes the next forms measure `pixels` of text height for their default
// font instead of measuring it, so a test can build the layout at another
// scale; 0 measures the font again.
void setMeasuredTextHeight(int pixels);

} // namespace Unit1
