// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace ui {

// Tells a listener what just happened. Assistive technology sees a
// notification holding the message, shown afresh with every message; screen
// readers speak a notification as it appears. It takes no room, draws
// nothing and holds nothing, so the window looks as it did and a reader's
// review of the window finds nothing of it.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    QString message() const { return m_message; }
    // Shows `message` anew, even when it repeats the last one.
    void announce(const QString &message);

private:
    QString m_message;
};

} // namespace ui
