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
