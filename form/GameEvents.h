// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <variant>

// What a handler did, as the form tells it to those who follow the game
// without seeing it. The form makes one each time it has called a handler,
// from the handler it called and what the handler changed.
namespace Unit1 {

// A theme was chosen, or the next word taken: a round starts with a word of
// `letters` letters, or none where the word could not be loaded.
struct ThemeChosen {
    int letters = 0;
};
struct NextWord {
    int letters = 0;
};

// A letter key was pressed.
struct Guess {
    QString letter;       // as its key reads
    bool hit = false;     // the letter was revealed in the word
    bool mistake = false; // a mistake was counted
    bool won = false;     // the round was won
    int letters = 0;      // of the word
};

// Back at the theme menu.
struct BackToMenu {};

// A step of the loss sequence, `tick` 1 to 12.
struct LossStep {
    int tick = 0;
    int letters = 0; // of the word
};

using GameEvent = std::variant<ThemeChosen, NextWord, Guess, BackToMenu, LossStep>;

} // namespace Unit1
