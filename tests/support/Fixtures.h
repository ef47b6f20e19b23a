// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// Writes `bytes` exactly as given to dir/name.
inline bool writeFile(const QString &dir, const QString &name, const QByteArray &bytes) {
    QFile file(QDir(dir).filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Words joined by CR LF, the word-list format.
inline QByteArray wordList(std::initializer_list<const char *> words) {
    QByteArray bytes;
    for (const char *word : words)
        bytes += QByteArray(word) + "\r\n";
    return bytes;
}
