// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form/TForm1.h"

#include <QString>

namespace ui {
class Announcer;
} // namespace ui

namespace Unit1 {

class GallowsPicture;

// What a listener is told after each event of the game, in the game's own
// words: a hit, a mistake, a win, the loss, a new word. The handlers know
// nothing of it: the form runs it around every handler it calls, and it
// tells from the handler that ran, and what that handler changed, what
// happened.
class Narration {
public:
    // Tells through `announcer` and keeps `picture`'s name up to date; the
    // form owns all three.
    Narration(const TForm1 &form, GallowsPicture &picture, ui::Announcer &announcer);

    // The counts a handler may change, taken just before it runs.
    struct Before {
        int mistakes, revealed, wins;
    };
    static Before before();

    // After `handler` ran for a click on `sender`, or after a step of the
    // loss sequence.
    void afterClick(TForm1::ClickHandler handler, const Before &before, const ui::Button &sender);
    void afterTick();

private:
    QString guessOutcome(const Before &before, const ui::Button &key) const;
    QString newWord() const;
    QString word() const;
    void tell(const QString &message);

    const TForm1 &m_form;
    GallowsPicture &m_picture;
    ui::Announcer &m_announcer;
};

} // namespace Unit1
