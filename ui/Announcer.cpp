// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Announcer.h"

#include "ui/AccessibleText.h"

#include <QLabel>

namespace ui {

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
    , m_text(new QLabel(this)) {
    setObjectName(QStringLiteral("announcer"));
    m_text->setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0); // its label lies clipped inside it, never drawn
    hide();
}

void Announcer::announce(const QString &message) {
    m_message = message;
    m_text->setText(message);
    notifyNameChanged(this);
    // Readers speak a notification when it starts showing.
    hide();
    show();
}

} // namespace ui
