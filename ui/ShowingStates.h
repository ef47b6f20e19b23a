// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

class QWidget;

namespace ui {

// Keeps what screen readers were told of what a window shows in step with
// what it shows. A reader keeps two states of every object it has met,
// showing and visible, and presents an object only while both are set. Qt
// tells it of showing alone, and only for the widget that was shown or
// hidden: not of what a panel comes to cover or uncover, nor of a widget
// shown beneath a panel that covers it. So after the shows and hides of
// each event, every object of the window's accessible tree whose state
// changed, or that Qt told of, is told both states anew. Notifications are
// left alone: they are told as they appear. Tells nothing while no reader
// listens.
class ShowingStates : public QObject {
    Q_OBJECT
public:
    // Watches `window` and every widget in it; the window owns it.
    explicit ShowingStates(QWidget *window);

    // Tells what changed since the last time. Runs by itself once the
    // event that showed or hid something is over.
    void tellChanges();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QHash<const QObject *, bool> m_told; // showing and visible, as last told
    QSet<const QObject *> m_toldByQt;    // shown or hidden since: Qt told of them
    bool m_due = false;
};

} // namespace ui
