// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/HeldKeyGuard.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace desktop {

namespace {

// A repeat's press follows its release at once; a release whose sequel has
// not come by then is the key's own.
constexpr int kSettleMs = 25;
// Keys heard from the display that Qt never hands on (a screen reader took
// them) are forgotten past this many.
constexpr std::size_t kMaxSent = 256;

bool pressesButtons(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
           key == Qt::Key_Select;
}

// The start of an X key event as the X protocol lays it out: its code (the
// top bit marks one a program sent), the key's code, the sequence number and
// the server time in milliseconds.
struct XKeyEvent {
    quint8 code;
    quint8 keyCode;
    quint16 sequence;
    quint32 time;
};
constexpr quint8 kXKeyPress = 2;
constexpr quint8 kXKeyRelease = 3;

} // namespace

HeldKeyGuard::HeldKeyGuard(QObject *parent)
    : QObject(parent) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &HeldKeyGuard::deliverHeldBack);
    // Watching the application sees the keys of every window, a box that
    // opens while the key is held included.
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void HeldKeyGuard::displaySent(QEvent::Type type, quint32 scanCode, quint64 time) {
    const Sent sent{type, scanCode, time};
    m_sent.push_back(sent);
    if (m_sent.size() > kMaxSent)
        m_sent.pop_front();
    if (!m_heldBack || !m_heldBack->awaitsDisplay)
        return;
    // What the display sent after a release held back settles it. Dropped at
    // once; passed on from the event loop, not from inside the display's
    // event, and before any later key.
    const Sent &release = m_heldBack->key;
    if (type == QEvent::KeyPress && scanCode == release.scanCode && time == release.time) {
        m_previous = release;
        m_heldBack.reset();
        m_settle.stop();
    } else {
        m_heldBack->awaitsDisplay = false;
        m_settle.start(0);
    }
}

bool HeldKeyGuard::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto &event = *static_cast<const XKeyEvent *>(message);
    const quint8 code = event.code & 0x7f;
    if (code == kXKeyPress || code == kXKeyRelease)
        displaySent(code == kXKeyPress ? QEvent::KeyPress : QEvent::KeyRelease, event.keyCode,
                    event.time);
    return false;
}

bool HeldKeyGuard::eventFilter(QObject *watched, QEvent *event) {
    // A key reaches its window first, which hands it on to the focused
    // widget: dropped there, no widget sees it.
    if (event == m_delivering || !watched->isWindowType() ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return false;
    const auto &key = static_cast<const QKeyEvent &>(*event);
    const Seen seen = seenOnDisplay(key);
    // A release held back goes first, unless this is its repeat's press.
    if (m_heldBack) {
        const Sent &release = m_heldBack->key;
        if (key.type() == QEvent::KeyPress && seen.key.scanCode == release.scanCode &&
            seen.key.time != 0 && seen.key.time == release.time) {
            m_previous = release;
            m_heldBack.reset();
            m_settle.stop();
        } else {
            deliverHeldBack();
        }
    }
    const bool repeat = pressesButtons(key.key()) && isRepeat(watched, key, seen);
    m_previous = seen.key;
    if (!repeat)
        return false;
    event->accept();
    return true;
}

HeldKeyGuard::Seen HeldKeyGuard::seenOnDisplay(const QKeyEvent &key) {
    Seen seen{{key.type(), key.nativeScanCode(), key.timestamp()}, std::nullopt};
    // Only the display's own keys carry a scan code; keys made up by the
    // program carry none and the display has no record of them.
    if (seen.key.scanCode == 0)
        return seen;
    // A screen reader's bridge hands a key on without its time: the display's
    // record of it, the first of its kind not handed on yet, has it. What
    // came before it never will be handed on.
    const auto record = std::ranges::find_if(m_sent, [&](const Sent &sent) {
        return sent.type == seen.key.type && sent.scanCode == seen.key.scanCode &&
               (seen.key.time == 0 || sent.time == seen.key.time);
    });
    if (record == m_sent.end())
        return seen;
    seen.key.time = record->time;
    seen.recorded = true;
    m_sent.erase(m_sent.begin(), record + 1);
    if (!m_sent.empty())
        seen.next = m_sent.front();
    return seen;
}

bool HeldKeyGuard::isRepeat(QObject *watched, const QKeyEvent &key, const Seen &seen) {
    if (key.isAutoRepeat())
        return true;
    if (seen.key.scanCode == 0)
        return false;
    if (key.type() == QEvent::KeyPress) {
        // The press of a repeat Qt did not mark: the key's release just
        // before, at the same time.
        return m_previous.type == QEvent::KeyRelease && m_previous.scanCode == seen.key.scanCode &&
               seen.key.time != 0 && m_previous.time == seen.key.time;
    }
    if (seen.next) {
        return seen.next->type == QEvent::KeyPress && seen.next->scanCode == seen.key.scanCode &&
               seen.next->time == seen.key.time;
    }
    if (seen.key.time == 0)
        return false; // nothing to judge it by
    holdBack(watched, key, seen);
    return true;
}

void HeldKeyGuard::holdBack(QObject *watched, const QKeyEvent &key, const Seen &seen) {
    m_heldBack =
        HeldBack{watched, std::unique_ptr<QKeyEvent>(key.clone()), seen.key, seen.recorded};
    m_settle.start();
}

void HeldKeyGuard::deliverHeldBack() {
    m_settle.stop();
    if (!m_heldBack)
        return;
    const HeldBack held = std::move(*m_heldBack);
    m_heldBack.reset();
    m_previous = held.key;
    if (!held.target)
        return;
    // It was judged already; a box its button opens runs an event loop of its
    // own, in which the guard goes on judging the keys that follow.
    m_delivering = held.event.get();
    QCoreApplication::sendEvent(held.target, held.event.get());
    m_delivering = nullptr;
}

} // namespace desktop
