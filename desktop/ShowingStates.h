// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace desktop {

// Keeps what screen readers were told of what a window shows in step with
// what it shows. A reader keeps two states of every object it has met,
// showing and visible, and presents an object only while both are set. Qt
// tells it of showing alone, and only for the widget that was shown or
// hidden: not of what a panel comes to cover or uncover, nor of a widget
// shown beneath a panel that covers it. So after the shows and hides of
// each event, every object of the window's accessible tree whose state
// changed is told both states; one Qt told of is told what Qt left out:
// visible where Qt told it right, both where a panel covers it. Notifications are
// left alone: they are told as they appear. Tells nothing while no reader
// listens.
//
// It watches the main windows of the whole application, whenever they were
// made. Dialogs are left to Qt: what they hold does not change while they
// show, and a reader meets it afresh each time one opens.
class ShowingStates : public QObject {
    Q_OBJECT
public:
    explicit ShowingStates(QObject *parent);

    // Tells what changed since the last time. Runs by itself once the
    // event that showed or hid something is over.
    void tellChanges();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tellChanges(QWidget *window);
    void remember(const QObject *object, bool shown);
    void forgetWhenDestroyed(const QObject *object);

    QList<QPointer<QWidget>> m_dueWindows;   // something in them was shown or hidden
    QHash<const QObject *, bool> m_told;     // showing and visible, as last told
    QHash<const QObject *, bool> m_toldByQt; // shown or hidden since: Qt told showing so
    QHash<const QObject *, bool> m_visible;  // widgets as last shown or hidden
};

} // namespace desktop
