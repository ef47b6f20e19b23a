// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;

// A held key presses once. The keys that press buttons (Return, keypad
// Enter, Space, Select) repeat while they are held, and a button takes each
// repeat as a press of its own: a held Return would open an error box,
// answer it with its first repeat, and press the button beneath again with
// the next. The guard drops the repeats of these keys before any window of
// the application sees them, its boxes included, so such a key must come up
// and go down again to press again.
//
// A repeat is known by Qt's mark, and on X11 also where Qt misses it. There
// a held key repeats as a release and a press stamped with the same server
// time, and Qt marks the pair only when the press has already arrived as it
// looks at the release; the first repeat a window sees after another one
// opened or closed is often unmarked. Such a release is told by the key
// still being down on the keyboard, and its press by the release's time, or,
// where a screen reader's bridge has dropped the time, by following it.
namespace desktop {

class HeldKeyGuard : public QObject {
    Q_OBJECT
public:
    // Whether the key with this native scan code is down on the keyboard.
    using KeyIsDown = std::function<bool(quint32 nativeScanCode)>;

    // Watches the keys of the whole application for as long as the guard
    // lives. With no `keyIsDown`, the X11 keyboard is asked where the game
    // runs on X11; elsewhere a release is always taken as the key's own.
    explicit HeldKeyGuard(QObject *parent, KeyIsDown keyIsDown = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isRepeat(const QKeyEvent &key);

    // The latest unmarked release of a key that presses, as the display
    // stamped it, and whether the key was still down as it arrived.
    struct Release {
        int key = 0;
        quint32 scanCode = 0;
        quint64 time = 0;
        bool held = false;
    };

    KeyIsDown m_keyIsDown;
    Release m_lastRelease;
};

} // namespace desktop
