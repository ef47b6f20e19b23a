// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// A desktop entry read as the freedesktop.org Desktop Entry rules (1.5) say a
// launcher reads it, written apart from the code that writes the entry.

// The keys of the [Desktop Entry] group, values as written (not unescaped).
QHash<QString, QString> desktopEntryKeys(const QString &path);

// A string value with \s, \n, \t, \r and \\ unescaped; nothing when it
// holds any other escape.
std::optional<QString> desktopEntryString(const QString &value);

// An Exec value split into the program and its arguments: the string value
// unescaped, then split at blanks outside double quotes, with \", \`, \$
// and \\ unescaped inside them and %% read as %. Nothing when the value
// breaks a rule: a reserved character outside quotes, an unknown escape,
// an unclosed quote or a field code.
std::optional<QStringList> desktopEntryCommand(const QString &exec);
