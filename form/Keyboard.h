// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace Unit1 {

// The form's keyboard, played the way a dialog box plays its buttons. Tab and
// Shift+Tab walk the tab stops of the whole form, the arrow keys walk the
// controls of one parent, Return and keypad Enter press the focused button
// (Space presses it through the button itself, down on the key's press, the
// click on its release). Only what the player can see is reached: while the
// theme panel is shown, nothing beneath it takes the focus. The game handles
// no key itself; every press ends in the same click a mouse gives. A held key
// presses once: the application drops its repeats before they get here.
class Keyboard : public QObject {
    Q_OBJECT
public:
    // `controls` holds every control that can have the focus in the form's
    // tab order, each parent's controls following their parent. Controls
    // that take the focus from Tab (the buttons) are tab stops; the panel is
    // not. The keyboard watches the form and the controls; the form owns it.
    Keyboard(QWidget *form, std::vector<QWidget *> controls);

    // A focused control was hidden or disabled: the window takes the focus
    // back, and no control has it until Tab or the window's next activation.
    void giveFocusToWindow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Accept = std::function<bool(const QWidget *)>;

    bool handleKey(QObject *receiver, const QKeyEvent &key);
    void focusFirstTabStop();
    void moveByTab(bool forward);
    void moveByArrow(QWidget *from, bool forward);
    QWidget *focused() const;
    bool isReachable(const QWidget *control) const;
    bool isReachableTabStop(const QWidget *control) const;
    // The control after (or before) `from` that `accept` takes, wrapping
    // round the order; `from` itself when no other is taken; nullptr when
    // none is. With no `from`, the first (or last) control taken.
    QWidget *cycle(const QWidget *from, bool forward, const Accept &accept) const;

    QWidget *m_form;
    std::vector<QWidget *> m_controls;
};

} // namespace Unit1
