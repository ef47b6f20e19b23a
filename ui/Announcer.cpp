// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Announcer.h"

#include "ui/AccessibleText.h"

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
    // Readers speak a notification when it starts showing.
    hide();
    show();
}

} // namespace ui
