// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRgb>
#include <QString>
#include <QStringList>

// The built game started as a player starts it, on an X display of the
// test's, with its window found there; and the X clients a test runs on the
// same display (xdotool, xprop). Everything started is stopped with it.
class GameOnDisplay {
public:
    // `binary` is the game's executable, `display` the X display (":93").
    GameOnDisplay(const QString &binary, const QString &display);
    ~GameOnDisplay() { stop(); }
    GameOnDisplay(const GameOnDisplay &) = delete;
    GameOnDisplay &operator=(const GameOnDisplay &) = delete;

    // The environment the game and the clients get: the caller's, on the
    // display, on Qt's X11 platform. Change it before start() as needed.
    QProcessEnvironment &environment() { return m_environment; }

    // Starts the game in `workDir`, with `settings` ("QT_SCALE_FACTOR=2")
    // added to its environment, and waits until its window is shown. False,
    // with failure() saying why, where it is not.
    [[nodiscard]] bool start(const QString &workDir, const QStringList &settings = {});
    void stop();

    QProcess &process() { return m_game; }
    QString window() const { return m_window; } // its X window id
    // By how much its layout is scaled on the screen: its width over 634.
    double scale() const { return m_scale; }
    QString failure() const { return m_failure; }

    // The window's colour now at a point of its design (scaled as it is),
    // and how many of the figure's six parts (head, body, arms, legs: one per
    // wrong letter) it shows. Both need the display's connection.
    QRgb pixelAt(QPoint designPoint) const;
    int figureParts() const;

    // Runs an X client on the display to its end; what it printed.
    QString run(const QString &program, const QStringList &arguments) const;
    QString xdotool(const QStringList &arguments) const { return run("xdotool", arguments); }

private:
    QString m_binary;
    QProcessEnvironment m_environment;
    QProcess m_game;
    QString m_window;
    double m_scale = 1.0;
    QString m_failure;
};

// Writes the five word lists into `dir`, each holding `word` as all twelve
// of its words. False where one could not be written.
bool writeWordLists(const QString &dir, const QByteArray &word);
