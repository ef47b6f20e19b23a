// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// A display that is named but not there: a DISPLAY left from a closed SSH
// session or a crashed X server, a compositor's socket that is gone. Qt's
// platform plugin then fails to connect and Qt ends the program with a fatal
// message that advises reinstalling, and an abort.
//
// While the application object is made, the watch holds Qt's messages back.
// When a platform plugin said it could not connect to its display and Qt
// then gives up, the game prints which display could not be reached, in the
// style of the no-display message, and exits with status 1. Any other end
// (a plugin missing, a library missing) is Qt's own, as is every message of
// a good start: the held messages go out unchanged when the watch ends.
class UnreachableDisplayWatch {
public:
    // `program` is the game's path as started. One watch at a time.
    explicit UnreachableDisplayWatch(const std::string &program);
    ~UnreachableDisplayWatch() { end(); }
    UnreachableDisplayWatch(const UnreachableDisplayWatch &) = delete;
    UnreachableDisplayWatch &operator=(const UnreachableDisplayWatch &) = delete;

    // Once the application object exists: Qt's messages flow as before.
    void end();

private:
    bool m_watching = true;
};

// What the game prints on stderr: that the display (":97", "wayland-97";
// empty where none is named) of the windowing system could not be reached,
// and how to name another one.
enum class WindowingSystem { X11, Wayland };
std::string unreachableDisplayMessage(const std::string &program, WindowingSystem system,
                                      const std::string &display);
