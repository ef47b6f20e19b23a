// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/AccessibleText.h"

#include <QAccessible>

namespace ui {

QString spokenCaption(const QString &shown) {
    QString spoken;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i] == QLatin1Char('&') && i + 1 < shown.size())
            ++i; // "&x" reads as x, "&&" as one "&"
        spoken += shown[i];
    }
    return spoken.trimmed();
}

void notifyNameChanged(QObject *object) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace ui
