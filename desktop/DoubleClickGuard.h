// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointF>
#include <QRegion>

class QMouseEvent;

// A burst of quick clicks presses only what the player saw under the
// pointer at its first click. Qt hands the second press of a double-click,
// as a double-click event, to whatever lies under the pointer by then, and a
// button takes it as a press of its own; the third press of a triple click
// comes as an ordinary press, and so on. That is a click like any other,
// wherever the first press landed: quick clicks on neighbouring keys are two
// guesses. But when the first click's own handler changed what lies there
// (hid the button it landed on, or uncovered another: a panel that goes
// away, a button shown in its place), every further press of the burst
// would press a button the player never aimed at. So the guard drops those
// presses where the first click's handler showed or hid a widget, and lets
// them through anywhere else. What a timer (the loss sequence) or another
// event shows or hides between the clicks does not count: a button shown
// there is one the player sees and may aim at.
//
// A press continues the burst when it comes within the platform's
// double-click interval and distance of the press before it, with the same
// button, as Qt judges a double-click.
namespace desktop {

class DoubleClickGuard : public QObject {
    Q_OBJECT
public:
    // Watches the mouse presses of the whole application for as long as the
    // guard lives.
    explicit DoubleClickGuard(QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void customEvent(QEvent *event) override;

private:
    // An event the window system hands a window, before any widget sees it.
    void windowEvent(const QEvent &event);
    // Starts a burst with this press, or takes it as the burst's next one.
    void notePress(const QMouseEvent &press);
    // Notes the first press's changes until the event loop next comes round
    // to the guard, or a timer or more input comes first.
    void handleFirstPress();

    struct Press {
        QPointF at; // on the screen
        quint64 time = 0;
        Qt::MouseButton button = Qt::NoButton;
    };

    Press m_lastPress;           // the latest press of the current burst
    bool m_furtherPress = false; // the current press is not the burst's first
    bool m_noting = false;       // the first press or its release is being handled
    // Where the first press's handler showed or hid widgets, on the screen.
    QRegion m_changed;
};

} // namespace desktop
