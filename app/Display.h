// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Whether the game was started with no display to show its window on, judged
// before the application object exists. Qt would then fall back to X11, find
// no server and abort with a hint to reinstall; the game says what is
// missing instead.
//
// True when Qt is left to choose the platform (no -platform on the command
// line, no QT_QPA_PLATFORM) and nothing names a display it could reach: no
// X display (DISPLAY, -display), no Wayland compositor (WAYLAND_DISPLAY,
// WAYLAND_SOCKET, or in a Wayland session its socket wayland-0 in
// XDG_RUNTIME_DIR). Wherever a display is named, or a platform chosen, Qt
// decides as ever.
bool hasNoDisplay(int argc, char **argv);

// What the game prints then, on stderr: that no display was found, and how
// to name one. `program` is the game's path as started.
std::string noDisplayMessage(const std::string &program);

// The end of both display messages: how to name a display, for the game's
// file name `name` ("for an X server with DISPLAY (...), for ...").
std::string howToNameADisplay(const std::string &name);
