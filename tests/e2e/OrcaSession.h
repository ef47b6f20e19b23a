// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/GameOnDisplay.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The screen reader Orca with what it needs around it, on an X display of
// the caller's: a session bus of its own carrying the accessibility bus,
// and speech-dispatcher writing what would be spoken to a file. HOME and the
// XDG folders lie inside `dir`, so nothing of the user's is read or changed.
// What Orca says is read from its debug log, which has a SPEECH OUTPUT line
// for every utterance. Every wait is a look at that log, with a generous
// timeout. Everything started is stopped with the session.
class OrcaSession {
public:
    OrcaSession(const QString &display, const QString &dir);
    ~OrcaSession();
    OrcaSession(const OrcaSession &) = delete;
    OrcaSession &operator=(const OrcaSession &) = delete;

    // The first program a session needs that this machine lacks, or nothing.
    static QString missingProgram();

    // Starts the bus, the speech and Orca; true once Orca has said it is on.
    bool start();
    // Starts the game `binary` in `workDir` on the session's display and
    // bus, with Qt's accessibility on, and gives its window the focus.
    bool startGame(const QString &binary, const QString &workDir);
    // The game last started, to type at and look at.
    GameOnDisplay &game() { return *m_game; }
    // What went wrong last, with what Orca said last.
    QString failure() const { return m_failure; }

    // Waits until Orca has said something holding `awaited` since the last
    // key; returns what it said from that key on. Nothing, with failure()
    // set, if it does not.
    QStringList await(const QString &awaited);
    // Presses `keys` (xdotool's names: "Tab", "Insert+KP_Home"), no sooner
    // than a second after the last press, as a player does, and waits as
    // await() does.
    QStringList press(const QString &keys, const QString &awaited);
    // Presses `keys`, one of Orca's own commands, and waits until Orca has
    // handled its key `handledKey` ("KP_Page_Up"); returns what it said,
    // which may be nothing. No list, with failure() set, if it was not handled.
    std::optional<QStringList> command(const QString &keys, const QString &handledKey);

    // Everything Orca said.
    QStringList said() const;

private:
    struct Entry {
        bool spoken; // an utterance; otherwise the end of one of Orca's own commands
        QString text;
    };

    QProcess *launch(const QString &program, const QStringList &arguments);
    bool run(const QString &program, const QStringList &arguments);
    bool pressKeys(const QString &keys);
    void readLog();
    bool waitFor(const std::function<bool()> &done, const QString &what);
    QStringList spokenSince(size_t from) const;
    void writeSpeechConfig() const;

    QString m_dir;
    QProcessEnvironment m_environment;
    std::vector<std::unique_ptr<QProcess>> m_processes; // in start order
    std::unique_ptr<GameOnDisplay> m_game;
    QString m_failure;
    QElapsedTimer m_sinceKey;
    size_t m_keyAt = 0;   // the entry the last key came before
    qint64 m_logRead = 0; // bytes of the log read
    QByteArray m_partial; // a line not yet ended
    std::vector<Entry> m_entries;
};
