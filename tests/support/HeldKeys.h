// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaEnum>
#include <QTest>

// The rows of a held-key test: the keys that press on their way down
// (Return, keypad Enter), each with its repeats marked by Qt, as it mostly
// does, or unmarked, as X11 sometimes delivers them. Columns "key" and
// "marked".
inline void addHeldKeyRows() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("marked");
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        for (bool marked : {true, false}) {
            QTest::addRow("%s, repeats %s", QMetaEnum::fromType<Qt::Key>().valueToKey(key),
                          marked ? "marked" : "unmarked")
                << key << marked;
        }
    }
}

// The keyboard repeat settings a key is held at on a real display, as
// `xset r rate` takes them: the delay before the first repeat in ms, and
// the repeats per second. X's default first; the last repeats faster than
// the game is likely to handle them.
struct RepeatRate {
    int delayMs;
    int perSecond;
};
inline constexpr RepeatRate kRepeatRates[] = {{660, 25}, {500, 33}, {250, 50}, {150, 100}};
Q_DECLARE_METATYPE(RepeatRate)
