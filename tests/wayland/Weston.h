// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// A private Weston compositor drawn into a window of an X display, so that
// X input (xdotool) reaches its Wayland clients. Its kiosk shell asks every
// window to fill the output. Started with the object, stopped with it; when
// it cannot start, failure() says why.
class Weston {
public:
    Weston(const QString &xDisplay, QSize outputSize);
    ~Weston();
    Weston(const Weston &) = delete;
    Weston &operator=(const Weston &) = delete;

    bool isRunning() const { return m_process.state() == QProcess::Running && m_window != 0; }
    QString failure() const { return m_failure; }

    // What a client needs to connect: WAYLAND_DISPLAY and XDG_RUNTIME_DIR.
    QString socket() const { return QStringLiteral("ternolax-test"); }
    QString runtimeDir() const { return m_runtime.path(); }
    // The X window that shows the output.
    unsigned long window() const { return m_window; }
    QSize outputSize() const { return m_outputSize; }

private:
    QTemporaryDir m_runtime;
    QProcess m_process;
    QSize m_outputSize;
    unsigned long m_window = 0;
    QString m_failure;
};
