// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <sys/types.h>

// A private X display on Xvfb, started before Qt connects to it and stopped
// with the object. When Xvfb cannot be started, failure() says why.
class XvfbDisplay {
public:
    // `screen` is the screen's width, height and depth, as Xvfb takes it.
    explicit XvfbDisplay(const QString &screen = QStringLiteral("1600x1200x24"));
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay &) = delete;
    XvfbDisplay &operator=(const XvfbDisplay &) = delete;

    bool isRunning() const { return m_pid > 0; }
    QString name() const { return m_name; } // ":93"
    QString failure() const { return m_failure; }

private:
    pid_t m_pid = -1;
    QString m_name;
    QString m_failure;
};
