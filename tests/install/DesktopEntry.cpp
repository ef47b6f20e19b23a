// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopEntry.h"

#include <QFile>

// Reads a desktop entry in three layers, so that a test can see what a launcher would run. This
// function collects the raw values, desktopEntryString() undoes the escapes of string values, and
// desktopEntryCommand() applies that first and then splits the result by the quoting rules. A file
// that cannot be opened gives no keys, and a key written twice keeps its last value.
QHash<QString, QString> desktopEntryKeys(const QString &path) {
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    bool inGroup = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inGroup && equals > 0 && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

std::optional<QString> desktopEntryString(const QString &value) {
    // \s, \n, \t, \r and \\ stand for the character at the same place here.
    static const QString escapes = QStringLiteral("sntr\\");
    static const QString characters = QStringLiteral(" \n\t\r\\");
    QString text;
    // The index found in `escapes` picks the replacement: in a\sb the s is at 0, which gives a
    // blank. A backslash at the very end counts as an unknown escape.
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\')) {
            text += value[i];
            continue;
        }
        const qsizetype escape = ++i < value.size() ? escapes.indexOf(value[i]) : -1;
        if (escape < 0)
            return std::nullopt;
        text += characters[escape];
    }
    return text;
}

namespace {

const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
const QString kEscapedInQuotes = QStringLiteral("\"`$\\");

// %% is a literal %; any other field code ends the reading (the game's
// entry uses none).
std::optional<QString> withoutFieldCodes(const QString &argument) {
    QString text;
    // 100%% gives 100%, while %f or a single % at the end gives nothing.
    for (qsizetype i = 0; i < argument.size(); ++i) {
        if (argument[i] == QLatin1Char('%') &&
            (++i == argument.size() || argument[i] != QLatin1Char('%')))
            return std::nullopt;
        text += argument[i];
    }
    return text;
}

} // namespace

std::optional<QStringList> desktopEntryCommand(const QString &exec) {
    const std::optional<QString> line = desktopEntryString(exec);
    if (!line)
        return std::nullopt;
    QStringList arguments;
    QString argument;
    // Tells an empty quoted argument from no argument: "" yields one empty argument, but a run of
    // blanks yields none.
    bool inArgument = false;
    for (qsizetype i = 0; i < line->size(); ++i) {
        const QChar c = line->at(i);
        if (c == QLatin1Char(' ')) {
            if (inArgument)
                arguments += argument;
            argument.clear();
            inArgument = false;
        } else if (c == QLatin1Char('"')) {
            // Starts after the opening quote and stops on the closing one, which the outer loop
            // then steps over. Reaching the end of the line means that the quote was never closed.
            for (++i; i < line->size() && line->at(i) != QLatin1Char('"'); ++i) {
                if (line->at(i) == QLatin1Char('\\') &&
                    (++i == line->size() || !kEscapedInQuotes.contains(line->at(i))))
                    return std::nullopt;
                argument += line->at(i);
            }
            if (i == line->size())
                return std::nullopt;
            inArgument = true;
        } else if (kReserved.contains(c)) {
            return std::nullopt;
        } else {
            argument += c;
            inArgument = true;
        }
    }
    if (inArgument)
        arguments += argument;
    // Done after the split, so the text of a field code cannot affect where arguments end.
    for (QString &each : arguments) {
        const std::optional<QString> text = withoutFieldCodes(each);
        if (!text)
            return std::nullopt;
        each = *text;
    }
    return arguments;
}
