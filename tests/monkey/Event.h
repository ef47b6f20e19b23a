// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

// One thing a player, a clock or the file system does to the game, and its
// text, which is how a run's events are printed and how a reproducer is
// written down: "click 212,340", "dclick 60,160", "key Backtab", "tick",
// "answer", "swap Comp.txt fifo". An event that made a word draw carries the
// number drawn: "click 250,150 draw 7".
namespace monkey {

enum class Action {
    Click,       // a left click at a point of the window
    DoubleClick, // a left double-click there
    Key,         // a key pressed and released in the window that has the focus
    Tick,        // one beat of the game's timer, when it runs
    Answer,      // the error box's OK button clicked, when a box is shown
    Swap,        // one word list replaced by a variant of it
};

// What a swapped word list becomes.
enum class Variant {
    Good,            // the list's twelve words, CR LF
    Missing,         // no file
    Empty,           // a file of no bytes
    FourteenLetters, // odd lines hold 14 letters, even lines the list's words
    CrCrLf,          // the words, each line ended by CR CR LF
    LfOnly,          // the words, each line ended by LF
    HighBytes,       // odd lines hold a byte above 127, even lines the words
    Fifo,            // a named pipe
    Folder,          // a folder
};
inline constexpr int kVariants = 9;

struct Event {
    Action action = Action::Tick;
    QPoint at;                       // Click, DoubleClick: in the window, design pixels
    int key = 0;                     // Key: a Qt::Key; Key_Backtab is Shift+Tab
    int list = 1;                    // Swap: the theme whose list is replaced, 1..5
    Variant variant = Variant::Good; // Swap
    int draw = 0;                    // what a word draw in this event takes, 0..11

    friend bool operator==(const Event &, const Event &) = default;
};

using Events = std::vector<Event>;

// The event's text; `withDraw` adds " draw N".
QString toText(const Event &event, bool withDraw);
// The event a text names, or nothing when it names none.
std::optional<Event> eventFromText(QStringView text);

// Events joined by "; ", each with its draw where `drew` marks it (or none).
QString toText(const Events &events, const std::vector<bool> &drew = {});
// The events of a "; "-joined text, or nothing when one of them is not an event.
std::optional<Events> eventsFromText(const QString &text);

// The word-list file of theme 1..5, and the theme of a file name (0: none).
QString listFileName(int theme);
int themeOfFile(QStringView fileName);

} // namespace monkey
