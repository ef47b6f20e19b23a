// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>

// The widget's picture as the screen would show it.
inline QImage picture(QWidget *widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour at pixel p of the layout, whatever the device pixel ratio: the
// device pixel at the middle of p.
inline QColor pixel(const QImage &image, QPoint p) {
    const qreal ratio = image.devicePixelRatio();
    return QColor(image.pixel(int((p.x() + 0.5) * ratio), int((p.y() + 0.5) * ratio)));
}

// The system's colours the window is drawn in, as plain RGB like pixel().
inline QColor systemColour(QPalette::ColorRole role) {
    return QColor(QApplication::palette().color(role).rgb());
}
inline QColor buttonFace() {
    return systemColour(QPalette::Button);
}
inline QColor buttonHighlight() {
    return systemColour(QPalette::Light);
}
inline QColor buttonShadow() {
    return systemColour(QPalette::Dark);
}
