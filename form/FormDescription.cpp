// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/FormDescription.h"

#include <array>

namespace Unit1 {

namespace {

// Describes the whole window as a table fixed at compile time: one row for each component, with
// its place, caption, font, tag and handlers. Small builders fill the rows that follow a pattern,
// and the one-off rows are written out in the table itself. formDescription() hands the table out,
// and TForm1::connectHandler binds a row's onClick or onTimer to its component. Row order matters,
// as it decides what lies on top: with Panel1 moved above the keys in the table, the keys would
// cover it. A new click handler also needs its own branch in clickNews, which asserts on one it
// does not know.
constexpr bool Shown = true;
constexpr bool Hidden = false;

// QRgb holds alpha, red, green and blue from the top byte down, so the leading ff makes each
// colour opaque; a value written without it would have alpha 0.
constexpr QRgb White = 0xffffffff;
constexpr QRgb Purple = 0xff800080;
constexpr QRgb Fuchsia = 0xffff00ff;
constexpr QRgb Yellow = 0xffffff00;

using SK = Shape::Kind;
using F = FontRole;

// What a label row leaves out keeps the defaults of ComponentRow: tag 0, no place in the tab order
// (-1) and null handlers, for which connectHandler makes no connection. Label19, which sits on the
// theme panel, is the one label that passes a parent.
constexpr ComponentRow label(const char *name, Label *TForm1::*field, Bounds b, const char *caption,
                             bool shown, FontRole font, Parent parent = Parent::Form) {
    // Designated initialisers must follow the order in which ComponentRow declares its members, so
    // a value added here has to go in at the matching place. The type of the member pointer
    // selects the alternative held in the Field variant; it has to agree with the kind set beside
    // it.
    return {.name = name,
            .kind = Kind::Label,
            .field = field,
            .parent = parent,
            .bounds = b,
            .caption = caption,
            .shown = shown,
            .font = font};
}

// Six shapes pass tags 1 to 6 and the others keep 0. In the table those six stand in the order 1,
// 2, 6, 5, 3, 4: a row's position sets its depth, whatever its tag, so sorting them by tag would
// change the stacking.
constexpr ComponentRow shape(const char *name, Shape *TForm1::*field, Bounds b, SK kind, QRgb fill,
                             bool shown, int tag = 0) {
    return {.name = name,
            .kind = Kind::Shape,
            .field = field,
            .bounds = b,
            .tag = tag,
            .shown = shown,
            .shape = kind,
            .fill = fill};
}

// Takes n from 1 to 26. The table is constexpr, so a row with an n outside that range would read
// past the ends of the letters and fail to compile.
constexpr ComponentRow letterKey(const char *name, Button *TForm1::*field, int n) {
    // Keys "A".."M" in the first row, "N".."Z" in the second; neighbours overlap by a pixel.
    constexpr const char *letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                       "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                       "S", "T", "U", "V", "W", "X", "Y", "Z"};
    // Counts from 0 and starts again after 13 keys: n = 13 gives column 12, and n = 14 gives
    // column 0 of the second row.
    const int column = (n - 1) % 13;
    // Keys are 41 pixels wide but 40 apart. For n = 15 the column is 1, so the key lies at left
    // 88, top 368; the last column starts at 528 and ends at 569, within the client width of 634.
    const Bounds b{48 + 40 * column, n <= 13 ? 328 : 368, 41, 41};
    // The tag is the character code of the caption: n = 1 gives 65 for "A" and n = 26 gives 90 for
    // "Z". The keys take tab places 0 to 25, and Next and Menu carry on with 26 and 27.
    return {.name = name,
            .kind = Kind::Button,
            .field = field,
            .bounds = b,
            .caption = letters[n - 1],
            .tag = 64 + n,
            .font = F::Letter,
            .tabOrder = n - 1,
            .onClick = &TForm1::Button1Click};
}

// Takes i from 1 to 13, counted from the left. Cells share the 40 pixel step of the keys and start
// 8 pixels further right: cell 1 at 56 over a key at 48, cell 13 at 536 over one at 528. They end
// at 313, above the first key row at 328.
constexpr ComponentRow letterCell(const char *name, Label *TForm1::*field, int i) {
    return label(name, field, {56 + 40 * (i - 1), 264, 22, 49}, "_", Hidden, F::Letter);
}

// All the theme buttons share one handler, and the row gives each its own tag, 1 to 5. Their tab
// places run from 0 to 4 without clashing with the letter keys, because tab order is counted
// within each parent. Panel1 lies at 0, 0, so positions on it equal positions on the form.
constexpr ComponentRow themeButton(const char *name, Button *TForm1::*field, Bounds b,
                                   const char *caption, int theme) {
    return {.name = name,
            .kind = Kind::Button,
            .field = field,
            .parent = Parent::Panel1,
            .bounds = b,
            .caption = caption,
            .tag = theme,
            .font = F::Theme,
            .tabOrder = theme - 1,
            .onClick = &TForm1::Button27Click};
}

// clang-format off
constexpr std::array kRows = {
    // Labels and shapes on the form, bottom to top.
    label("Label15", &TForm1::Label15, {256, 22, 351, 52}, "            LOSER!        ", Hidden, F::Loser),
    shape("Shape8", &TForm1::Shape8, {416, 231, 41, 9}, SK::Rectangle, White, Hidden),
    shape("Shape7", &TForm1::Shape7, {376, 231, 41, 9}, SK::Rectangle, White, Hidden),
    shape("Palka", &TForm1::Palka, {376, 24, 113, 9}, SK::Rectangle, White, Shown),
    shape("Palka3", &TForm1::Palka3, {376, 208, 169, 9}, SK::Rectangle, White, Shown),
    shape("Palka2", &TForm1::Palka2, {472, 24, 9, 185}, SK::Rectangle, White, Shown),
    shape("Shape1", &TForm1::Shape1, {400, 56, 33, 33}, SK::Circle, White, Hidden, 1),
    shape("Shape2", &TForm1::Shape2, {400, 88, 33, 57}, SK::RoundRect, White, Hidden, 2),
    shape("Shape6", &TForm1::Shape6, {416, 144, 9, 41}, SK::Rectangle, White, Hidden, 6),
    shape("Shape5", &TForm1::Shape5, {407, 144, 9, 41}, SK::Rectangle, White, Hidden, 5),
    shape("Shape3", &TForm1::Shape3, {393, 90, 9, 41}, SK::Rectangle, White, Hidden, 3),
    shape("Shape4", &TForm1::Shape4, {432, 90, 9, 41}, SK::Rectangle, White, Hidden, 4),
    shape("Rope", &TForm1::Rope, {416, 25, 1, 32}, SK::Rectangle, White, Shown),
    letterCell("Label1", &TForm1::Label1, 1),
    letterCell("Label2", &TForm1::Label2, 2),
    letterCell("Label3", &TForm1::Label3, 3),
    letterCell("Label4", &TForm1::Label4, 4),
    letterCell("Label5", &TForm1::Label5, 5),
    letterCell("Label6", &TForm1::Label6, 6),
    letterCell("Label7", &TForm1::Label7, 7),
    letterCell("Label8", &TForm1::Label8, 8),
    letterCell("Label9", &TForm1::Label9, 9),
    letterCell("Label10", &TForm1::Label10, 10),
    letterCell("Label11", &TForm1::Label11, 11),
    letterCell("Label12", &TForm1::Label12, 12),
    letterCell("Label13", &TForm1::Label13, 13),
    label("Label16", &TForm1::Label16, {64, 56, 118, 38}, "Mistakes: ", Shown, F::Score),
    label("Label14", &TForm1::Label14, {188, 56, 19, 38}, "0", Shown, F::Score),
    shape("Shape9", &TForm1::Shape9, {376, 223, 41, 9}, SK::Rectangle, White, Hidden),
    shape("Shape10", &TForm1::Shape10, {416, 223, 41, 9}, SK::Rectangle, White, Hidden),
    shape("Shape11", &TForm1::Shape11, {387, 192, 57, 33}, SK::RoundRect, White, Hidden),
    shape("Shape12", &TForm1::Shape12, {328, 185, 185, 9}, SK::Rectangle, White, Hidden),
    shape("Shape13", &TForm1::Shape13, {384, 88, 65, 33}, SK::Ellipse, Purple, Hidden),
    shape("Shape14", &TForm1::Shape14, {406, 105, 20, 13}, SK::Ellipse, Fuchsia, Hidden),
    shape("Shape15", &TForm1::Shape15, {400, 95, 9, 9}, SK::Circle, Yellow, Hidden),
    shape("Shape16", &TForm1::Shape16, {414, 95, 19, 9}, SK::Circle, Yellow, Hidden),
    shape("Udar", &TForm1::Udar, {376, 80, 113, 9}, SK::Rectangle, White, Hidden),
    shape("Shape17", &TForm1::Shape17, {368, 177, 113, 9}, SK::Rectangle, White, Hidden),
    label("Label17", &TForm1::Label17, {8, 85, 9, 46}, "", Shown, F::Message),
    shape("Medal", &TForm1::Medal, {404, 95, 26, 36}, SK::Circle, Yellow, Hidden),
    label("Label18", &TForm1::Label18, {33, 208, 205, 45}, "The word was", Hidden, F::WordWas),
    label("Label20", &TForm1::Label20, {8, 12, 80, 38}, "Right: ", Shown, F::Score),
    label("Label21", &TForm1::Label21, {208, 12, 101, 38}, "Wrong: ", Shown, F::Score),
    label("Label22", &TForm1::Label22, {94, 12, 19, 38}, "0", Shown, F::Score),
    label("Label23", &TForm1::Label23, {310, 12, 19, 38}, "0", Shown, F::Score),

    // Buttons above every label and shape; a higher-numbered key lies on a lower one.
    letterKey("Button1", &TForm1::Button1, 1),
    letterKey("Button2", &TForm1::Button2, 2),
    letterKey("Button3", &TForm1::Button3, 3),
    letterKey("Button4", &TForm1::Button4, 4),
    letterKey("Button5", &TForm1::Button5, 5),
    letterKey("Button6", &TForm1::Button6, 6),
    letterKey("Button7", &TForm1::Button7, 7),
    letterKey("Button8", &TForm1::Button8, 8),
    letterKey("Button9", &TForm1::Button9, 9),
    letterKey("Button10", &TForm1::Button10, 10),
    letterKey("Button11", &TForm1::Button11, 11),
    letterKey("Button12", &TForm1::Button12, 12),
    letterKey("Button13", &TForm1::Button13, 13),
    letterKey("Button14", &TForm1::Button14, 14),
    letterKey("Button15", &TForm1::Button15, 15),
    letterKey("Button16", &TForm1::Button16, 16),
    letterKey("Button17", &TForm1::Button17, 17),
    letterKey("Button18", &TForm1::Button18, 18),
    letterKey("Button19", &TForm1::Button19, 19),
    letterKey("Button20", &TForm1::Button20, 20),
    letterKey("Button21", &TForm1::Button21, 21),
    letterKey("Button22", &TForm1::Button22, 22),
    letterKey("Button23", &TForm1::Button23, 23),
    letterKey("Button24", &TForm1::Button24, 24),
    letterKey("Button25", &TForm1::Button25, 25),
    letterKey("Button26", &TForm1::Button26, 26),
    ComponentRow{.name = "Next", .kind = Kind::Button, .field = &TForm1::Next,
                 .bounds = {33, 144, 105, 41}, .caption = "Next Word", .shown = Hidden,
                 .font = F::RoundButton, .tabOrder = 26, .onClick = &TForm1::NextClick},
    ComponentRow{.name = "Menu", .kind = Kind::Button, .field = &TForm1::Menu,
                 .bounds = {165, 144, 73, 41}, .caption = "Menu", .shown = Hidden,
                 .font = F::RoundButton, .tabOrder = 27, .onClick = &TForm1::MenuClick},

    // The theme panel covers the whole board (one pixel taller than the client area).
    ComponentRow{.name = "Panel1", .kind = Kind::Panel, .field = &TForm1::Panel1,
                 .bounds = {0, 0, 634, 449}, .font = F::Theme, .tabOrder = 28},
    label("Label19", &TForm1::Label19, {202, 56, 176, 29}, "Choose the theme:", Shown, F::Theme,
          Parent::Panel1),
    themeButton("Button27", &TForm1::Button27, {201, 137, 177, 41}, "Animals", 1),
    themeButton("Button28", &TForm1::Button28, {201, 184, 177, 41}, "Body", 2),
    themeButton("Button29", &TForm1::Button29, {201, 231, 177, 41}, "Clothes", 3),
    themeButton("Button30", &TForm1::Button30, {200, 278, 177, 41}, "Computers", 4),
    themeButton("Button31", &TForm1::Button31, {201, 325, 177, 41}, "Nature", 5),

    ComponentRow{.name = "Timer1", .kind = Kind::Timer, .field = &TForm1::Timer1, .shown = Hidden,
                 .interval = 200, .onTimer = &TForm1::Timer1Timer},
};

// clang-format on

static_assert(kRows.size() == 81);

} // namespace

// The span points at an array with static storage, so it stays valid for the life of the program
// and callers may keep it or pointers into it.
std::span<const ComponentRow> formDescription() {
    return kRows;
}

} // namespace Unit1
