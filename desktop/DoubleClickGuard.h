// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QRegion>

// A double-click presses only what the player saw under the pointer. Qt
// hands the second press of a double-click, as a double-click event, to
// whatever lies under the pointer by then, and a button takes it as a press
// of its own. That is a click like any other, wherever the first press
// landed: quick clicks on neighbouring keys are two guesses. But when the
// first click changed what lies there (hid the button it landed on, or
// uncovered another: a panel that goes away, a button shown in its place),
// the second press would press a button the player never aimed at. So the
// guard drops the second press where a widget was shown or hidden since the
// first one, and lets it through anywhere else.
namespace desktop {

class DoubleClickGuard : public QObject {
    Q_OBJECT
public:
    // Watches the mouse presses of the whole application for as long as the
    // guard lives.
    explicit DoubleClickGuard(QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Where widgets were shown or hidden since the latest press, on the screen.
    QRegion m_changed;
};

} // namespace desktop
