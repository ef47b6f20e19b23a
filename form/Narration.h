// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form/GameEvents.h"

#include <QString>

#include <vector>

namespace ui {
class Announcer;
class Label;
} // namespace ui

namespace Unit1 {

// The labels the narration reads back from the board.
struct NarratedLabels {
    const ui::Label *prompt;              // the theme menu's "Choose the theme:"
    const ui::Label *message;             // the message line
    const ui::Label *banner;              // "LOSER!"
    const ui::Label *heading;             // "The word was"
    std::vector<const ui::Label *> cells; // the letter cells, first to last
};

// What a listener is told after each event of the game, in the game's own
// words: a hit, a mistake, a win, the loss, a new word, the menu. The form
// tells it what happened; it words that from the event and the labels, and
// says it through the announcer.
class Narration {
public:
    Narration(NarratedLabels labels, ui::Announcer &announcer);

    void tell(const GameEvent &event);

private:
    QString said(const ThemeChosen &event) const { return newWord(event.letters); }
    QString said(const NextWord &event) const { return newWord(event.letters); }
    QString said(const Guess &event) const;
    QString said(const BackToMenu &event) const;
    QString said(const LossStep &event) const;
    QString newWord(int letters) const;
    QString word(int letters) const;

    NarratedLabels m_labels;
    ui::Announcer &m_announcer;
};

} // namespace Unit1
