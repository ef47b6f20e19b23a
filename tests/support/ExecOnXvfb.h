// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/XvfbDisplay.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>

// Runs the Qt Test object `TestObject` in a GUI application connected to a
// display of its own, which must exist before Qt connects to it, with a
// screen of `screen` (as Xvfb takes it). `display` points to it while the
// tests run. Where Xvfb cannot start, Qt runs offscreen and the tests skip
// with display->failure().
template<typename TestObject>
int execOnXvfb(int argc, char *argv[], XvfbDisplay *&display,
               const QString &screen = QStringLiteral("1600x1200x24")) {
    XvfbDisplay xvfb(screen);
    display = &xvfb;
    if (xvfb.isRunning()) {
        qputenv("DISPLAY", xvfb.name().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}

// Runs the Qt Test object `TestObject`, which drives other programs on a
// display of its own and draws nothing itself, so it needs no connection to
// the display. Where Xvfb cannot start, display->failure() says why.
template<typename TestObject> int execBesideXvfb(int argc, char *argv[], XvfbDisplay *&display) {
    XvfbDisplay xvfb;
    display = &xvfb;
    QCoreApplication app(argc, argv);
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}
