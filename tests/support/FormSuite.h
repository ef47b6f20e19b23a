// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/FormHarness.h"

#include <QObject>

#include <memory>

// The base of the suites that play on the form: before every test function
// a fresh game (see FormHarness) whose window is on the screen, after it
// none. What a suite's games need besides goes into prepare().
class FormSuite : public QObject {
    Q_OBJECT

protected:
    Unit1::TForm1 &form() const { return *m_game->form; }
    // Ends the current game and starts a fresh one, as before every test
    // function. False when its window never reached the screen or
    // prepare() failed a check.
    [[nodiscard]] bool restart();
    // Runs on every fresh game once its window is on the screen. A failed
    // check here fails the test function.
    virtual void prepare() {}

    std::unique_ptr<FormHarness> m_game;

private slots:
    void init();
    void cleanup() { m_game.reset(); }
};
