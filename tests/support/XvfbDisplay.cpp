// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/XvfbDisplay.h"

#include <QStandardPaths>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts an Xvfb child process and learns through a pipe which display it chose. The constructor
// blocks until the number has arrived or the pipe reaches its end. It leaves either a display name
// and a live m_pid, or a failure text and m_pid at -1, which the destructor takes as nothing to
// stop.
extern char **environ;

XvfbDisplay::XvfbDisplay(const QString &screen) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        m_failure = QStringLiteral("Xvfb is not installed (scripts/setup.sh installs it)");
        return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        m_failure = QStringLiteral("no pipe for Xvfb");
        return;
    }
    // Xvfb picks a free display and writes its number to the pipe.
    const QByteArray program = xvfb.toLocal8Bit();
    // The child inherits the write end under this same number, as pipe() sets no close-on-exec
    // flag.
    const QByteArray fd = QByteArray::number(fds[1]);
    const QByteArray size = screen.toLatin1();
    char *argv[] = {const_cast<char *>(program.constData()),
                    const_cast<char *>("-displayfd"),
                    const_cast<char *>(fd.constData()),
                    const_cast<char *>("-screen"),
                    const_cast<char *>("0"),
                    const_cast<char *>(size.constData()),
                    const_cast<char *>("-noreset"),
                    const_cast<char *>("-nolisten"),
                    const_cast<char *>("tcp"),
                    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, read() below would never see the end of the pipe if
    // Xvfb exited without writing.
    close(fds[1]);
    if (spawned != 0) {
        m_pid = -1;
        close(fds[0]);
        m_failure = QStringLiteral("Xvfb could not be started");
        return;
    }
    // The number ends with a newline, which may come in a write of its own:
    // the pipe stays open until it has.
    QByteArray number;
    char c = 0;
    // Reading "93" and a newline byte by byte leaves "93", which becomes ":93".
    while (number.size() < 16 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    const QByteArray display = number.trimmed();
    if (display.isEmpty()) {
        m_failure = QStringLiteral("Xvfb did not open a display");
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        // The child is already reaped, so the destructor must not signal a pid that may since
        // belong to another process.
        m_pid = -1;
        return;
    }
    m_name = QLatin1Char(':') + QString::fromLatin1(display);
}

XvfbDisplay::~XvfbDisplay() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}
