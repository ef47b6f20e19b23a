// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FormSuite.h"

#include <QTest>

bool FormSuite::restart() {
    m_game.reset(); // first: a game zeroes the state as it goes
    m_game = std::make_unique<FormHarness>();
    if (!m_game->exposed())
        return false;
    prepare();
    return !QTest::currentTestFailed();
}

void FormSuite::init() {
    if (!restart() && !QTest::currentTestFailed())
        QFAIL("the game's window never reached the screen");
}
