// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include <functional>

// The application object. It delivers every event and reports the errors
// that end a handler (a click or the timer): the error is shown in a box of
// the game's window and the event loop goes on with whatever the handler had
// set before it failed. It installs its report as the form's error sink, and
// notify() catches whatever else escapes an event. In all its windows a held
// key presses once.
class Application : public QApplication {
    Q_OBJECT
public:
    // Shows an error's text to the player; receives the application title
    // and the message with its full stop.
    using ErrorReporter = std::function<void(const QString &title, const QString &message)>;

    Application(int &argc, char **argv);
    ~Application() override;

    bool notify(QObject *receiver, QEvent *event) override;

    // The title of error boxes, from the program's file name.
    QString title() const { return m_title; }

    // Replaces the message box (tests capture reports here); an empty
    // reporter restores the message box.
    void setErrorReporter(ErrorReporter reporter);
    void reportError(const QString &message);

private:
    QString m_title;
    ErrorReporter m_reporter;
};

// "ternolax" from "/usr/games/ternolax": the file name without its folder,
// cut at its first full stop, every letter after the first in lower case and
// the first as it is ("TERNOLAX" gives "Ternolax").
QString applicationTitle(const QString &programPath);

// The message as the player reads it: a full stop is added when the last
// character sorts after the full stop ("File not found" -> "File not found.",
// but "Oops!" stays).
QString withFullStop(const QString &message);
