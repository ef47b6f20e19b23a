// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Identity.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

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

// Gives the windows the game's icon once the first of them has painted: the
// icon's sizes take longer to decode than a tenth of the window's first
// picture, and a window manager shows an icon whenever it comes.
class IconAfterFirstPaint : public QObject {
public:
    IconAfterFirstPaint()
        : QObject(QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Once this paint and the rest of the window's are on the screen.
            QTimer::singleShot(0, this, [this] {
                QGuiApplication::setWindowIcon(gameIcon());
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

void identifyGame() {
    QGuiApplication::setDesktopFileName(QStringLiteral(TERNOLAX_APPLICATION_ID));
    QCoreApplication::setApplicationVersion(QStringLiteral(TERNOLAX_VERSION));
    new IconAfterFirstPaint;
}
