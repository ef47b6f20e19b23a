// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Announcer.h"

#include "ui/AccessibleText.h"

#include <QAccessible>

namespace ui {

Announcer::Announcer(QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    hide();
}

void Announcer::announce(const QString &message) {
    m_message = message;
    notifyNameChanged(this);
    // Readers speak a notification when it starts showing. Once shown it is
    // told so again with each message, without being hidden first: readers
    // query the game back for every event they are sent, so one the fewer.
    if (isHidden()) {
        show();
    } else if (QAccessible::isActive()) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

} // namespace ui
