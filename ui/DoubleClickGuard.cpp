// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/DoubleClickGuard.h"

#include <QCoreApplication>
#include <QEvent>

namespace ui {

DoubleClickGuard::DoubleClickGuard(QObject *parent)
    : QObject(parent) {
    // Watching the application sees every press, in every window, before
    // any widget does: a stale record could let a stray second press through.
    QCoreApplication::instance()->installEventFilter(this);
}

bool DoubleClickGuard::eventFilter(QObject *watched, QEvent *event) {
    // Only the event as the window hands it to the widget under the pointer
    // counts: the window itself sees every press first, and a widget that
    // leaves a press unused passes a copy of it on to its parents.
    if (!event->spontaneous() || !watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_firstPress = watched;
        return false;
    case QEvent::MouseButtonDblClick:
        if (watched == m_firstPress)
            return false;
        event->accept(); // dropped: no widget takes it, none beneath either
        return true;
    default:
        return false;
    }
}

} // namespace ui
