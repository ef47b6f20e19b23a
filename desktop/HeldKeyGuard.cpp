// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/HeldKeyGuard.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <cstdlib>
#include <memory>
#include <utility>
#include <xcb/xcb.h>

namespace desktop {

namespace {

bool pressesButtons(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
           key == Qt::Key_Select;
}

// Asks the X server which keys are down now. Off X11, none is known.
bool x11KeyIsDown(quint32 scanCode) {
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen platform answers for X11 too, with no connection.
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || scanCode > 255)
        return false;
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keymap(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    return keymap && (keymap->keys[scanCode / 8] & (1u << (scanCode % 8)));
}

} // namespace

HeldKeyGuard::HeldKeyGuard(QObject *parent, KeyIsDown keyIsDown)
    : QObject(parent)
    , m_keyIsDown(keyIsDown ? std::move(keyIsDown) : KeyIsDown(x11KeyIsDown)) {
    // Watching the application sees the keys of every window, a box that
    // opens while the key is held included.
    QCoreApplication::instance()->installEventFilter(this);
}

bool HeldKeyGuard::eventFilter(QObject *watched, QEvent *event) {
    // A key reaches its window first, which hands it on to the focused
    // widget: dropped there, no widget sees it.
    if (!watched->isWindowType() ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return false;
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (!pressesButtons(key.key()) || !isRepeat(key))
        return false;
    event->accept();
    return true;
}

bool HeldKeyGuard::isRepeat(const QKeyEvent &key) {
    if (key.isAutoRepeat())
        return true;
    // Only the display's own keys carry a scan code and the display's time;
    // keys made up by the program carry neither and are never repeats.
    if (key.nativeScanCode() == 0)
        return false;
    if (key.type() == QEvent::KeyRelease) {
        m_lastRelease = {key.key(), key.nativeScanCode(), key.timestamp(),
                         m_keyIsDown(key.nativeScanCode())};
        return m_lastRelease.held;
    }
    const Release last = std::exchange(m_lastRelease, {});
    if (key.key() != last.key || key.nativeScanCode() != last.scanCode)
        return false;
    // While a screen reader listens, Qt's accessibility bridge hands every
    // key on without the display's time. A press that follows a release made
    // while the key stayed down is then that release's pair.
    if (key.timestamp() == 0 || last.time == 0)
        return last.held;
    return key.timestamp() == last.time;
}

} // namespace desktop
