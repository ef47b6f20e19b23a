// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

// A double-click presses one button. Qt hands the second press of a
// double-click, as a double-click event, to whatever lies under the pointer
// by then, and a button takes it as a press of its own. When the first click
// hid the button it landed on, or uncovered another (a panel that goes away,
// a button shown in its place), the second press would press a button the
// player never aimed at. The guard lets the second press through only where
// the first one landed; anywhere else it is dropped.
namespace ui {

class DoubleClickGuard : public QObject {
    Q_OBJECT
public:
    // Watches the mouse presses of the whole application for as long as the
    // guard lives.
    explicit DoubleClickGuard(QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QObject> m_firstPress; // the widget the latest press landed on
};

} // namespace ui
