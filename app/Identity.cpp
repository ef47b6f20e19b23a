// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Identity.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace {

// The icon at every size built in (app/Icons.cmake renders them), read
// as the PNGs they are: a reader that may detect the format loads every image
// plugin to ask whether it reads the file, a third of the icon's cost.
QIcon gameIcon() {
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icon"));
    for (const QString &file : sizes.entryList(QDir::Files)) {
        QImageReader reader(sizes.filePath(file), "png");
        reader.setAutoDetectImageFormat(false);
        if (const QImage image = reader.read(); !image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

void identifyGame() {
    QGuiApplication::setDesktopFileName(QStringLiteral(TERNOLAX_APPLICATION_ID));
    QCoreApplication::setApplicationVersion(QStringLiteral(TERNOLAX_VERSION));
    QGuiApplication::setWindowIcon(gameIcon());
}
