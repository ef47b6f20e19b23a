// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

// Whether the test function was named on the command line (alone or with a
// data tag). A slow function runs only then: the ctest entry labelled slow
// names it, and a plain run of the suite skips it, saying so.
inline bool namedOnCommandLine(const QString &function) {
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    return std::any_of(arguments.begin(), arguments.end(), [&](const QString &argument) {
        return argument == function || argument.startsWith(function + ':');
    });
}
