// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/Application.h"

#include <QTest>

// Like QTEST_MAIN, but on the game's own application object, so errors that
// escape a handler reach the same report as in the game.
#define TERNOLAX_TEST_MAIN(TestObject)                                                             \
    int main(int argc, char *argv[]) {                                                             \
        Application app(argc, argv);                                                               \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
