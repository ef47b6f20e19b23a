// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The timed collapse after the sixth mistake: one step per timer event.

#include "form/GameState.h"
#include "form/TForm1.h"

namespace Unit1 {

void TForm1::Timer1Timer(Timer *) {
    ++Tick;
    switch (Tick) {
    case 1: // the floor board drops
        Palka3->setTop(240);
        break;
    case 2: // the legs, the arms and the body fall onto it
        Shape5->hide();
        Shape7->show();
        break;
    case 3:
        Shape6->hide();
        Shape8->show();
        break;
    case 4:
        Shape3->hide();
        Shape9->show();
        break;
    case 5:
        Shape4->hide();
        Shape10->show();
        break;
    case 6:
        Shape2->hide();
        Shape11->show();
        break;
    case 7: // the post falls
        Palka2->hide();
        Shape12->show();
        break;
    case 8: // the head drops
        Rope->hide();
        Shape1->setTop(88);
        break;
    case kLossCountedTick: // the top beam strikes the head; the loss is counted now
        Palka->hide();
        for (Shape *shape : {Udar, Shape13, Shape14, Shape15, Shape16})
            shape->show();
        Label15->show();
        ++Losses;
        Label23->setCaption(ui::decimal(Losses));
        break;
    case 11: // the beam lies fallen
        for (Shape *shape : {Shape13, Shape14, Shape15, Shape16, Udar})
            shape->hide();
        Shape17->show();
        break;
    case kWordRevealedTick: // the word is revealed
        Label18->show();
        Shape1->setTop(146);
        Next->show();
        Menu->show();
        for (int i = 1; i <= WordLen; ++i)
            labelNo(i)->setCaption(Caption(1, Letters[i]));
        // The sequence is over: nothing wakes the game until the next click.
        Timer1->setEnabled(false);
        break;
    default: // step 9 is a pause; a step after the last (a call made by hand) does nothing
        break;
    }
}

} // namespace Unit1
