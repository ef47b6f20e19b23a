// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Reports, on standard output, the moment the window has been painted for
// the first time (CLOCK_REALTIME, nanoseconds) and the process's peak
// resident set size, then ends the process at once (no teardown). The caller
// records the clock before starting the process, so the difference is the
// start-up time; an instruction count of the whole process is that of its
// start-up.
//
// With `stay` the process keeps running after the report (for idle
// measurements).
void installStartupProbe(QWidget *window, bool stay);

// True when the command line asks the process to keep running.
bool stayRequested(int argc, char **argv);
