// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Weston.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

// Launches Weston on the given X display with its socket and log in a temporary directory, then
// blocks, polling that log for up to ten seconds until the output's window is known. Each way out
// of the constructor leaves either m_window set or a reason in m_failure. The destructor ends the
// process.
Weston::Weston(const QString &xDisplay, QSize outputSize)
    : m_outputSize(outputSize) {
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty()) {
        m_failure = QStringLiteral("weston is not installed (scripts/setup.sh test installs it)");
        return;
    }
    const QString log = m_runtime.filePath(QStringLiteral("weston.log"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), xDisplay);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_process.setProcessEnvironment(environment);
    // Weston's messages are read from its log file, so nothing here drains its output streams.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start(weston,
                    {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--use-pixman"),
                     QStringLiteral("--shell=kiosk-shell.so"), QStringLiteral("--no-config"),
                     QStringLiteral("--idle-time=0"), QStringLiteral("--socket=") + socket(),
                     QStringLiteral("--width=%1").arg(outputSize.width()),
                     QStringLiteral("--height=%1").arg(outputSize.height()),
                     QStringLiteral("--log=") + log});
    if (!m_process.waitForStarted()) {
        m_failure = QStringLiteral("weston could not be started: ") + m_process.errorString();
        return;
    }
    // Ready once the socket is there and the log names the output's window.
    static const QRegularExpression windowLine(
        QStringLiteral("x11 output \\d+x\\d+, window id (\\d+)"));
    QDeadlineTimer deadline(10000);
    QString written;
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        QFile file(log);
        // The whole log is read afresh on each pass; one that cannot be opened yet counts as
        // empty.
        written =
            file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
        const QRegularExpressionMatch match = windowLine.match(written);
        if (match.hasMatch() && QFile::exists(m_runtime.filePath(socket()))) {
            // "x11 output 900x640, window id 4194306" gives 4194306; isRunning() needs this to be
            // nonzero.
            m_window = match.captured(1).toULong();
            return;
        }
        QThread::msleep(50);
    }
    m_failure = QStringLiteral("weston did not open its output:\n") + written;
}

// SIGTERM gets three seconds before SIGKILL. With no process started, both waits return at once.
// The wait comes before m_runtime goes and removes the directory Weston uses.
Weston::~Weston() {
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}
