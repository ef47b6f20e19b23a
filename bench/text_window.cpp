// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The floor any program that shows text pays: a Qt Widgets window of the
// game's size holding one label and one button in the default font.

#include "StartupProbe.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Text"));
    window.setFixedSize(634, 448);
    auto *label = new QLabel(QStringLiteral("Choose the theme:"), &window);
    label->move(202, 56);
    auto *button = new QPushButton(QStringLiteral("Animals"), &window);
    button->setGeometry(201, 137, 177, 41);
    installStartupProbe(&window, stayRequested(argc, argv));
    window.show();
    return app.exec();
}
