// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form/Appearance.h"
#include "form/TForm1.h"

#include <QRgb>

#include <span>
#include <variant>

namespace Unit1 {

enum class Kind { Label, Shape, Button, Panel, Timer };

// Where a component sits: on the form itself, or on the theme panel.
enum class Parent { Form, Panel1 };

// Left, Top, Width, Height in pixels, for a form whose default font measures
// 13 pixels of text height.
struct Bounds {
    int left, top, width, height;
};

using Field = std::variant<Label * TForm1::*, Shape * TForm1::*, Button * TForm1::*,
                           Panel * TForm1::*, Timer * TForm1::*>;

// One component of the form with its initial properties.
struct ComponentRow {
    const char *name;
    Kind kind;
    Field field;
    Parent parent = Parent::Form;
    Bounds bounds{};
    const char *caption = "";
    int tag = 0;
    bool shown = true;
    FontRole font = FontRole::Form;
    Shape::Kind shape = Shape::Kind::Rectangle;
    QRgb fill = 0xffffffff;
    int tabOrder = -1; // place in its parent's tab order; -1: none
    int interval = 0;  // timers: milliseconds between events
    void (TForm1::*onClick)(Button *) = nullptr;
    void (TForm1::*onTimer)(Timer *) = nullptr;
};

// Every component of the form in creation order. Creation order is also the
// stacking order: later siblings lie above earlier ones.
std::span<const ComponentRow> formDescription();

// The form's own properties.
inline constexpr int kClientWidth = 634;
inline constexpr int kClientHeight = 448;
inline constexpr const char *kFormCaption = "Ternolax";

} // namespace Unit1
