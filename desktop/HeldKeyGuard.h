// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>

// A held key presses once. The keys that press buttons (Return, keypad
// Enter, Space, Select) repeat while they are held, and a button takes each
// repeat as a press of its own: a held Return would open an error box,
// answer it with its first repeat, and press the button beneath again with
// the next. The guard drops the repeats of these keys before any window of
// the application sees them, its boxes included, so such a key must come up
// and go down again to press again.
//
// A repeat is judged from the key events alone, in the order the display
// sent them, never from the keyboard as it is when the game gets round to an
// event: the game may be busy, or a screen reader's bridge may hold the keys
// back, for longer than the player takes to type the next one. Qt marks most
// repeats. On X11 a repeat is a release and a press of the key stamped with
// the same server time, and Qt marks the pair only when the press has
// already arrived as it looks at the release; the rest are told by their
// times. The guard hears every key event the X server sends as it comes in
// (a screen reader's bridge hands keys on later, and without their time), so
// it knows each key's time, and often what came next, by the time Qt hands
// the key on. A release whose sequel is not known yet is held back until the
// next key event, or a short while: dropped if the key went straight down
// again at the same time, passed on otherwise.
namespace desktop {

class HeldKeyGuard : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Watches the keys of the whole application for as long as it lives.
    explicit HeldKeyGuard(QObject *parent);

    // A key event as the display sent it, in the display's order, before Qt
    // or a screen reader's bridge hands it on. On X11 the guard hears these
    // itself; elsewhere a key's own time is all there is.
    void displaySent(QEvent::Type type, quint32 scanCode, quint64 time);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Sent {
        QEvent::Type type = QEvent::None;
        quint32 scanCode = 0;
        quint64 time = 0;
    };
    // A key as the guard judges it: its time (its own, or the display's
    // record of it) and, where the display has sent more, what came next.
    struct Seen {
        Sent key;
        std::optional<Sent> next;
        bool recorded = false;
    };
    struct HeldBack {
        QPointer<QObject> target;
        std::unique_ptr<QKeyEvent> event;
        Sent key;
        bool awaitsDisplay = false; // the display's next key will settle it
    };

    Seen seenOnDisplay(const QKeyEvent &key);
    bool isRepeat(QObject *watched, const QKeyEvent &key, const Seen &seen);
    void holdBack(QObject *watched, const QKeyEvent &key, const Seen &seen);
    void deliverHeldBack();

    std::deque<Sent> m_sent; // heard from the display, not yet handed on by Qt
    Sent m_previous;         // the last key handed on, dropped or not
    std::optional<HeldBack> m_heldBack;
    const QEvent *m_delivering = nullptr;
    QTimer m_settle;
};

} // namespace desktop
