// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/DoubleClickGuard.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace desktop {

DoubleClickGuard::DoubleClickGuard(QObject *parent)
    : QObject(parent) {
    // Watching the application sees every press and every widget that comes
    // or goes, in every window, before any widget does.
    QCoreApplication::instance()->installEventFilter(this);
}

bool DoubleClickGuard::eventFilter(QObject *watched, QEvent *event) {
    if (!watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide: {
        // Where a widget comes or goes, what lies under the pointer changes:
        // the widget itself, or what it covered.
        const auto *widget = static_cast<QWidget *>(watched);
        m_changed += QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        return false;
    }
    // Only the event as the window hands it to the widget under the pointer
    // counts: a widget that leaves a press unused passes a copy of it on to
    // its parents.
    case QEvent::MouseButtonPress:
        if (event->spontaneous())
            m_changed = QRegion();
        return false;
    case QEvent::MouseButtonDblClick: {
        const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        if (!event->spontaneous() || !m_changed.contains(at))
            return false;
        event->accept(); // dropped: no widget takes it, none beneath either
        return true;
    }
    default:
        return false;
    }
}

} // namespace desktop
