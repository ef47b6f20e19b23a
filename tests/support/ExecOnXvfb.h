// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/XvfbDisplay.h"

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
