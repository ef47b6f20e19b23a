// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The floor our toolkit sets: an empty Qt Widgets window of the game's size.

#include "StartupProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(634, 448);
    installStartupProbe(&window, stayRequested(argc, argv));
    window.show();
    return app.exec();
}
