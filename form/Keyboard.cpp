// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/Keyboard.h"

#include "ui/Components.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace Unit1 {

Keyboard::Keyboard(QWidget *form, std::vector<QWidget *> controls)
    : QObject(form)
    , m_form(form)
    , m_controls(std::move(controls)) {
    m_form->installEventFilter(this);
    for (QWidget *control : m_controls)
        control->installEventFilter(this);
}

void Keyboard::giveFocusToWindow() {
    if (QWidget *control = focused())
        control->clearFocus();
}

bool Keyboard::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKey(watched, *static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
        // The style marks the focused button only after Qt's own Tab moves,
        // and Qt forgets them when the window is shown. The mark is wanted
        // whenever a button has the focus, so keyboard play can be followed.
        m_form->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    case QEvent::WindowActivate:
        // Qt would pick the first button of its focus chain, even one the
        // panel covers; the keyboard's choice comes first and Qt keeps it.
        if (watched == m_form && !isReachable(focused()))
            focusFirstTabStop();
        return false;
    default:
        return false;
    }
}

// Returns whether the key was used up here.
bool Keyboard::handleKey(QObject *receiver, const QKeyEvent &key) {
    QWidget *current = focused();
    // A key the focused control left unused passes on to its parents: it
    // was already seen here at the control.
    if (receiver != (current ? current : m_form))
        return false;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        moveByTab(key.key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Up:
        // Always used up: a button's own arrow handling asks the form to pass
        // the focus on, which the form answers by taking it back.
        if (current && !(modifiers & Qt::AltModifier))
            moveByArrow(current, key.key() == Qt::Key_Right || key.key() == Qt::Key_Down);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        auto *button = qobject_cast<QAbstractButton *>(current);
        if (!button || modifiers != Qt::NoModifier)
            return false;
        button->click();
        return true;
    }
    default:
        return false;
    }
}

void Keyboard::focusFirstTabStop() {
    if (QWidget *first = cycle(nullptr, true, [this](auto c) { return isReachableTabStop(c); }))
        first->setFocus(Qt::ActiveWindowFocusReason);
    else
        giveFocusToWindow();
}

void Keyboard::moveByTab(bool forward) {
    QWidget *next = cycle(focused(), forward, [this](auto c) { return isReachableTabStop(c); });
    if (next)
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void Keyboard::moveByArrow(QWidget *from, bool forward) {
    QWidget *parent = from->parentWidget();
    QWidget *next = cycle(from, forward, [this, parent](const QWidget *c) {
        return c->parentWidget() == parent && isReachable(c);
    });
    if (next)
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

QWidget *Keyboard::focused() const {
    QWidget *control = m_form->focusWidget();
    return control != m_form ? control : nullptr;
}

// Shown, enabled, and not covered by the shown panel.
bool Keyboard::isReachable(const QWidget *control) const {
    return control && control->isVisible() && control->isEnabled() && !ui::isCovered(control);
}

bool Keyboard::isReachableTabStop(const QWidget *control) const {
    return (control->focusPolicy() & Qt::TabFocus) && isReachable(control);
}

QWidget *Keyboard::cycle(const QWidget *from, bool forward, const Accept &accept) const {
    const int count = static_cast<int>(m_controls.size());
    const auto found = std::ranges::find(m_controls, from);
    // With no control to start from, start just outside the order.
    const int start = found != m_controls.end() ? static_cast<int>(found - m_controls.begin())
                      : forward                 ? -1
                                                : count;
    for (int step = 1; step <= count; ++step) {
        const int at = ((start + (forward ? step : -step)) % count + count) % count;
        if (accept(m_controls[at]))
            return m_controls[at];
    }
    return nullptr;
}

} // namespace Unit1
