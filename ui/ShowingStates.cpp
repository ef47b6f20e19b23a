// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ShowingStates.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEvent>
#include <QWidget>

namespace ui {

namespace {

// Qt's AT-SPI bridge sends the showing state but never the visible one. It
// goes out here as the bridge would send it, on the bridge's own connection
// to the accessibility bus, so that readers take it as the object's own.
void sendVisible(QAccessibleInterface *iface, bool visible) {
    const QDBusConnection bus(QStringLiteral("a11y")); // the name the bridge connects under
    if (!bus.isConnected())
        return; // not on Linux, or no accessibility bus
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") +
                         QString::number(QAccessible::uniqueId(iface));
    QDBusMessage signal = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    signal << QStringLiteral("visible") << int(visible) << 0 << QVariant::fromValue(QDBusVariant(0))
           << QVariantMap();
    bus.send(signal);
}

// Tells that `iface`'s object starts or stops showing: showing and visible,
// an event for each.
void tellShown(QAccessibleInterface *iface, bool shown) {
    QAccessibleEvent showing(iface, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&showing);
    QAccessible::State changed;
    changed.invisible = true;
    QAccessibleStateChangeEvent visible(iface, changed);
    QAccessible::updateAccessibility(&visible);
    sendVisible(iface, shown);
}

// Qt's bridge sets both states exactly when neither of these is set.
bool isShown(const QAccessibleInterface *iface) {
    const QAccessible::State state = iface->state();
    return !state.invisible && !state.offscreen;
}

// Every object beneath `parent` in the accessible tree, notifications and
// what they hold left out.
template<typename Visit> void forEachBeneath(QAccessibleInterface *parent, const Visit &visit) {
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        if (!child || child->role() == QAccessible::Notification)
            continue;
        visit(child);
        forEachBeneath(child, visit);
    }
}

} // namespace

ShowingStates::ShowingStates(QWidget *window)
    : QObject(window)
    , m_window(window) {
    window->installEventFilter(this);
    for (QWidget *widget : window->findChildren<QWidget *>())
        widget->installEventFilter(this);
}

void ShowingStates::tellChanges() {
    m_due = false;
    if (!QAccessible::isActive()) {
        m_toldByQt.clear();
        return;
    }
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window);
    if (!window)
        return;
    forEachBeneath(window, [this](QAccessibleInterface *iface) {
        const QObject *object = iface->object();
        const bool shown = isShown(iface);
        const auto told = m_told.constFind(object);
        if (told != m_told.constEnd() && *told == shown && !m_toldByQt.contains(object))
            return;
        tellShown(iface, shown);
        m_told.insert(object, shown);
    });
    m_toldByQt.clear();
}

bool ShowingStates::eventFilter(QObject *watched, QEvent *event) {
    // Qt tells a reader of a widget it shows or hides, not of one the window
    // shows or hides as it is minimised or restored.
    const bool shownOrHidden = event->type() == QEvent::Show || event->type() == QEvent::Hide;
    if (shownOrHidden && !event->spontaneous()) {
        m_toldByQt.insert(watched);
        if (!m_due) {
            m_due = true;
            QMetaObject::invokeMethod(this, &ShowingStates::tellChanges, Qt::QueuedConnection);
        }
    }
    return false;
}

} // namespace ui
