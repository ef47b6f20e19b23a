// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/ShowingStates.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace desktop {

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

// Tells that `iface`'s object is visible or not, as it showing or not.
void tellVisible(QAccessibleInterface *iface, bool shown) {
    QAccessible::State changed;
    changed.invisible = true;
    QAccessibleStateChangeEvent visible(iface, changed);
    QAccessible::updateAccessibility(&visible);
    sendVisible(iface, shown);
}

// Tells that `iface`'s object starts or stops showing: showing and visible,
// an event for each.
void tellShown(QAccessibleInterface *iface, bool shown) {
    QAccessibleEvent showing(iface, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&showing);
    tellVisible(iface, shown);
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

ShowingStates::ShowingStates(QObject *parent)
    : QObject(parent) {
    // Watching the application sees every widget that comes or goes, in
    // every window, whenever the window was made.
    QCoreApplication::instance()->installEventFilter(this);
}

void ShowingStates::tellChanges() {
    const QList<QPointer<QWidget>> windows = std::exchange(m_dueWindows, {});
    if (!QAccessible::isActive()) {
        m_toldByQt.clear();
        return;
    }
    for (QWidget *window : windows) {
        if (window) // not closed for good meanwhile
            tellChanges(window);
    }
    m_toldByQt.clear();
}

void ShowingStates::tellChanges(QWidget *window) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
    if (!iface)
        return;
    forEachBeneath(iface, [this](QAccessibleInterface *child) {
        const QObject *object = child->object();
        const bool shown = isShown(child);
        if (const auto byQt = m_toldByQt.constFind(object); byQt != m_toldByQt.constEnd()) {
            if (*byQt == shown)
                tellVisible(child, shown); // Qt told showing: one event the fewer
            else
                tellShown(child, shown); // Qt told a widget beneath a panel showing
        } else if (const auto told = m_told.constFind(object);
                   told == m_told.constEnd() || *told != shown) {
            tellShown(child, shown);
        } else {
            return;
        }
        remember(object, shown);
    });
}

// What was told of an object is forgotten with it, so that another object
// made later in its place is told afresh.
void ShowingStates::remember(const QObject *object, bool shown) {
    if (!m_told.contains(object) && !m_visible.contains(object))
        forgetWhenDestroyed(object);
    m_told.insert(object, shown);
}

void ShowingStates::forgetWhenDestroyed(const QObject *object) {
    connect(object, &QObject::destroyed, this, [this, object] {
        m_told.remove(object);
        m_toldByQt.remove(object);
        m_visible.remove(object);
    });
}

bool ShowingStates::eventFilter(QObject *watched, QEvent *event) {
    // Qt tells a reader of a widget it shows or hides, not of one the window
    // shows or hides as it is minimised or restored.
    const bool shownOrHidden = event->type() == QEvent::Show || event->type() == QEvent::Hide;
    if (!shownOrHidden || event->spontaneous() || !watched->isWidgetType())
        return false;
    QWidget *window = static_cast<QWidget *>(watched)->window();
    if (window->windowType() != Qt::Window)
        return false;
    // Qt tells of every widget it shows, and of one it hides only if it was
    // shown before.
    const bool shown = event->type() == QEvent::Show;
    if (!m_told.contains(watched) && !m_visible.contains(watched))
        forgetWhenDestroyed(watched);
    if (shown || m_visible.value(watched))
        m_toldByQt.insert(watched, shown);
    m_visible.insert(watched, shown);
    if (m_dueWindows.isEmpty())
        QMetaObject::invokeMethod(this, qOverload<>(&ShowingStates::tellChanges),
                                  Qt::QueuedConnection);
    if (!m_dueWindows.contains(window))
        m_dueWindows.append(window);
    return false;
}

} // namespace desktop
