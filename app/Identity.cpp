// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Identity.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>

namespace {

// The icon at every size built in (app/Icons.cmake renders them).
QIcon gameIcon() {
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icon"));
    for (const QString &file : sizes.entryList(QDir::Files))
        icon.addFile(sizes.filePath(file));
    return icon;
}

} // namespace

void identifyGame() {
    QGuiApplication::setDesktopFileName(QStringLiteral(TERNOLAX_APPLICATION_ID));
    QCoreApplication::setApplicationVersion(QStringLiteral(TERNOLAX_VERSION));
    QGuiApplication::setWindowIcon(gameIcon());
}
