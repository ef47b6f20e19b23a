// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A guess on the letter keys.

#include "form/GameState.h"
#include "form/TForm1.h"

namespace Unit1 {

void TForm1::Button1Click(Button *Sender) {
    const char c = static_cast<char>(Sender->Tag & 0xff);

    // 1. Every cell holding the letter shows it. The key disables itself inside
    //    the loop, so with an empty word it stays enabled.
    for (int i = 1; i <= WordLen; ++i) {
        Sender->setEnabled(false);
        if (c == Letters[i]) {
            labelNo(i)->setCaption(Caption(1, c));
            ++Revealed;
        }
    }

    // 2. One mistake only when no position matched, none for an empty word.
    Misses = 0;
    for (int i = 1; i <= WordLen; ++i) {
        if (c != Letters[i])
            ++Misses;
        if (Misses == WordLen)
            ++Mistakes;
    }

    // 3. and 4. The count, and the figure part it names.
    Label14->setCaption(ui::decimal(Mistakes));
    for (int i = 1; i <= kFigureParts; ++i) {
        if (i == Mistakes)
            shapeNo(i)->show();
    }

    // 5. and 6. The win and the loss are checked independently.
    if (Revealed == WordLen)
        winRound();
    if (Mistakes == kMaxMistakes) {
        Timer1->setEnabled(true);
        lockLetterKeys();
    }
}

void TForm1::winRound() {
    Label17->show();
    Label17->setCaption("YOU ARE THE BEST!!!");
    Label16->hide();
    Label14->hide();
    ++Wins;
    Label22->setCaption(ui::decimal(Wins));
    for (int i = 1; i <= kFigureParts; ++i)
        shapeNo(i)->show();
    // The figure stands freed, with its medal.
    Medal->show();
    Palka->hide();
    Palka2->hide();
    Palka3->hide();
    Rope->hide();
    Next->show();
    Menu->show();
    // A won round takes no more guesses: a later click could only count a
    // second win or start a loss under "Next Word" and "Menu".
    lockLetterKeys();
}

void TForm1::lockLetterKeys() {
    for (int i = 1; i <= kLetterKeys; ++i)
        buttonNo(i)->setEnabled(false);
}

} // namespace Unit1
