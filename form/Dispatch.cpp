// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every event reaches its handler here, and whoever follows the game
// without seeing it is told what the handler did.

#include "form/ErrorReport.h"
#include "form/FormDescription.h"
#include "form/GallowsPicture.h"
#include "form/GameState.h"
#include "form/Narration.h"
#include "form/TForm1.h"

namespace Unit1 {

namespace {

// The counts a click handler may change, taken just before it runs.
struct Tally {
    int mistakes = Mistakes;
    int revealed = Revealed;
    int wins = Wins;
};

// What the click handler that ran did: told by the form, which called it,
// from the counts it changed.
GameEvent clickNews(TForm1::ClickHandler handler, const Button &sender, const Tally &before) {
    if (handler == &TForm1::Button1Click)
        return Guess{.letter = sender.text(),
                     .hit = Revealed > before.revealed,
                     .mistake = Mistakes > before.mistakes,
                     .won = Wins > before.wins,
                     .letters = WordLen};
    if (handler == &TForm1::NextClick)
        return NextWord{WordLen};
    if (handler == &TForm1::MenuClick)
        return BackToMenu{};
    Q_ASSERT(handler == &TForm1::Button27Click);
    return ThemeChosen{WordLen};
}

} // namespace

// What lies beneath the shown theme panel cannot be pressed, however the
// press comes: the mouse, the keyboard or assistive technology.
void TForm1::connectHandler(QObject *component, const ComponentRow &row) {
    if (const auto handler = row.onClick) {
        auto *button = static_cast<Button *>(component);
        connect(button, &QPushButton::clicked, this, [this, button, handler] {
            if (ui::isCovered(button))
                return;
            const Tally before;
            callHandler([&] { (this->*handler)(button); });
            told(clickNews(handler, *button, before));
        });
    }
    if (const auto handler = row.onTimer) {
        auto *timer = static_cast<Timer *>(component);
        connect(timer, &QTimer::timeout, this, [this, timer, handler] {
            callHandler([&] { (this->*handler)(timer); });
            told(LossStep{Tick, WordLen});
        });
    }
}

// The picture's name follows what the scene shows, and the news is told.
void TForm1::told(const GameEvent &event) {
    m_picture->refresh();
    m_narration->tell(event);
}

} // namespace Unit1
