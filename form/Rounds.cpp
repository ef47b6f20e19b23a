// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Starting a theme, resetting the board, the next word and the way back to
// the theme menu.

#include "form/GameState.h"
#include "form/TForm1.h"

namespace Unit1 {

void TForm1::Button27Click(Button *Sender) {
    Label22->setCaption("0");
    Label23->setCaption("0");
    Wins = 0;
    Losses = 0;
    Theme = Sender->Tag;
    Panel1->hide();
    fillThemeFiles();
    Revealed = 0;
    Mistakes = 0;
    WordNo = game::firstDraw(Used, randomSource());
    loadRoundWord();
}

void TForm1::ResetBoard() {
    for (int i = 1; i <= kLetterCells; ++i)
        labelNo(i)->setCaption("_");
    for (int i = 1; i <= kLetterKeys; ++i)
        buttonNo(i)->setEnabled(true);
    for (int i = 1; i <= kNumberedLabels; ++i)
        labelNo(i)->hide();
    Next->hide();
    Menu->hide();
    Medal->hide();
    Palka->show();
    Palka2->show();
    Palka3->show();
    Rope->show();
    Shape1->setTop(56);
    Label14->show();
    Label16->show();
    for (int i = 1; i <= kNumberedShapes; ++i)
        shapeNo(i)->hide();
    Revealed = 0;
    Tick = 0;
    Mistakes = 0;
    WordLen = 0;
    Skipped = 0;
    Timer1->setEnabled(false);
    Label14->setCaption("0");
    Palka3->setTop(208);
}

void TForm1::NextClick(Button *) {
    ResetBoard();
    const game::NextDraw draw = game::nextDraw(Used, randomSource());
    WordNo = draw.wordNo;
    Skipped = draw.skipped;
    // Every word number has been played: say so while the start's word is replayed.
    if (Skipped == game::kWordsPerList) {
        Label17->setCaption("GameOver!");
        Label17->show();
    }
    loadRoundWord();
}

void TForm1::MenuClick(Button *) {
    Panel1->show();
    ResetBoard();
}

// LoadWord(WordNo), then one blank cell per letter. A load that fails starts
// no round: the board offers the way on before the error goes on to the
// report. The error is caught and thrown on, rather than met by a guard's
// destructor, so that the board is set in plain code, where a fault of its
// own could not end the program, and the report still gets the error as
// it was raised.
void TForm1::loadRoundWord() {
    try {
        LoadWord(WordNo);
    } catch (...) {
        showFailedLoad();
        throw;
    }
    for (int i = 1; i <= WordLen; ++i)
        labelNo(i)->show();
}

// The board after a failed load, whatever failed: no word and no cell, no
// letter key to press, no message, and "Next Word" and "Menu" to go on with.
// Nothing is counted.
void TForm1::showFailedLoad() {
    WordLen = 0;
    for (int i = 1; i <= kLetterCells; ++i)
        labelNo(i)->hide();
    Label17->hide();
    lockLetterKeys();
    Next->show();
    Menu->show();
}

} // namespace Unit1
