// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/DoubleClickGuard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace desktop {

namespace {

// Posted to the guard as the first press is handed over: the event loop
// delivers it once that press, its handler included, has been handled.
const QEvent::Type kHandled = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

DoubleClickGuard::DoubleClickGuard(QObject *parent)
    : QObject(parent) {
    // Watching the application sees every press and every widget that comes
    // or goes, in every window, before any widget does.
    QCoreApplication::instance()->installEventFilter(this);
}

bool DoubleClickGuard::eventFilter(QObject *watched, QEvent *event) {
    // A timer's beat runs a handler of its own, whatever it shows; where it
    // comes before the loop comes round to the guard, it ends the noting.
    if (event->type() == QEvent::Timer) {
        m_noting = false;
        return false;
    }
    if (watched->isWindowType()) {
        if (event->spontaneous())
            windowEvent(*event);
        return false;
    }
    if (!watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide: {
        // Where a widget comes or goes, what lies under the pointer changes:
        // the widget itself, or what it covered.
        if (m_noting) {
            const auto *widget = static_cast<QWidget *>(watched);
            m_changed += QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        }
        return false;
    }
    // Only the event as the window hands it to the widget under the pointer
    // counts: a widget that leaves a press unused passes a copy of it on to
    // its parents.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        if (!event->spontaneous() || !m_furtherPress || !m_changed.contains(at))
            return false;
        event->accept(); // dropped: no widget takes it, none beneath either
        return true;
    }
    default:
        return false;
    }
}

void DoubleClickGuard::customEvent(QEvent *event) {
    if (event->type() == kHandled)
        m_noting = false;
}

void DoubleClickGuard::windowEvent(const QEvent &event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        notePress(static_cast<const QMouseEvent &>(event));
        m_noting = false;
        if (!m_furtherPress)
            handleFirstPress();
        break;
    // Buttons act as they are released: the first press's handler runs then.
    case QEvent::MouseButtonRelease:
        m_noting = false;
        if (!m_furtherPress)
            handleFirstPress();
        break;
    // The double-click follows its own press, which has been judged.
    case QEvent::MouseButtonDblClick:
        break;
    default:
        // Any other input is handled on its own, and so are its changes.
        if (event.isInputEvent())
            m_noting = false;
        break;
    }
}

void DoubleClickGuard::notePress(const QMouseEvent &press) {
    const QStyleHints *hints = QGuiApplication::styleHints();
    const QPointF at = press.globalPosition();
    const QPointF moved = at - m_lastPress.at;
    const qreal distance = hints->mouseDoubleClickDistance();
    // Unsigned: a stamp earlier than the last press's is no burst either.
    const quint64 gap = press.timestamp() - m_lastPress.time;
    m_furtherPress = press.button() == m_lastPress.button &&
                     gap < quint64(hints->mouseDoubleClickInterval()) &&
                     qAbs(moved.x()) <= distance && qAbs(moved.y()) <= distance;
    if (!m_furtherPress)
        m_changed = QRegion();
    m_lastPress = {at, press.timestamp(), press.button()};
}

void DoubleClickGuard::handleFirstPress() {
    m_noting = true;
    QCoreApplication::postEvent(this, new QEvent(kHandled), Qt::HighEventPriority);
}

} // namespace desktop
