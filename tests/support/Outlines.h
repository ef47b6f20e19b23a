// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/Figure.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QtMath>

#include <algorithm>

// A colour to draw shapes over for outlineFault(): no blend of black with
// a figure's fill or with itself comes out as it.
constexpr QRgb kBackdrop = qRgb(0, 128, 128);

// What a shape drawn alone over the colour `beneath` must look like in
// `image`, read from its pixels at the image's device pixel ratio. `place`
// is the shape's rectangle in the image's layout pixels. Returns the first
// fault found, or an empty string.
//  - Nothing is drawn outside the device pixels the rectangle touches.
//  - The outline is closed: no pixel of pure fill touches a pixel the
//    figure leaves undrawn.
//  - A straight edge lies within a device pixel of where the layout puts
//    it, and its outline is one layout pixel wide, rounded down to whole
//    device pixels: that many solid black rows or columns, then the fill
//    where the figure is wider than two outlines. For a rectangle that holds
//    along every edge from corner to corner, which makes it the whole
//    figure; for a rounded rectangle along the middle half of each edge,
//    clear of the corners.
inline QString outlineFault(const QImage &image, QRect place, ui::FigureKind kind, QRgb fill,
                            QRgb beneath) {
    const qreal ratio = image.devicePixelRatio();
    const QRgb black = qRgb(0, 0, 0);
    auto colour = [&](int x, int y) { return image.pixel(x, y) | 0xff000000u; };
    auto drawn = [&](int x, int y) {
        return image.rect().contains(x, y) && colour(x, y) != (beneath | 0xff000000u);
    };
    auto where = [](const char *what, int x, int y) {
        return QString("%1 at device pixel %2,%3").arg(what).arg(x).arg(y);
    };

    const QRectF ideal(place.x() * ratio, place.y() * ratio, place.width() * ratio,
                       place.height() * ratio);
    const QRect touched(QPoint(qFloor(ideal.left()), qFloor(ideal.top())),
                        QPoint(qCeil(ideal.right()) - 1, qCeil(ideal.bottom()) - 1));
    QRect area; // around what is drawn
    for (int y = touched.top() - 1; y <= touched.bottom() + 1; ++y) {
        for (int x = touched.left() - 1; x <= touched.right() + 1; ++x) {
            if (!drawn(x, y))
                continue;
            if (!touched.contains(x, y))
                return where("drawn outside the shape", x, y);
            area |= QRect(x, y, 1, 1);
            if (colour(x, y) != (fill | 0xff000000u))
                continue;
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                if (!drawn(x + step.x(), y + step.y()))
                    return where("the fill reaches the edge (the outline is open)", x, y);
            }
        }
    }
    if (area.isEmpty())
        return "nothing drawn";
    if (kind != ui::FigureKind::Rectangle && kind != ui::FigureKind::RoundRect)
        return {};

    const qreal offBy = std::max({qAbs(area.left() - ideal.left()), qAbs(area.top() - ideal.top()),
                                  qAbs(area.right() + 1 - ideal.right()),
                                  qAbs(area.bottom() + 1 - ideal.bottom())});
    if (offBy >= 1)
        return QString("edges of %1,%2 %3x%4 drawn %5 device pixels away")
            .arg(ideal.x())
            .arg(ideal.y())
            .arg(ideal.width())
            .arg(ideal.height())
            .arg(offBy);

    // Each edge: from `start`, `length` pixels along `along`, checked
    // `inward` to the outline's width and one pixel past it.
    const int width = qFloor(std::max<qreal>(1, ratio));
    struct Edge {
        QPoint start, along, inward;
        int length, depth;
    };
    const QPoint right(1, 0), down(0, 1);
    const Edge edges[] = {
        {area.topLeft(), right, down, area.width(), area.height()},
        {area.bottomLeft(), right, -down, area.width(), area.height()},
        {area.topLeft(), down, right, area.height(), area.width()},
        {area.topRight(), down, -right, area.height(), area.width()},
    };
    const bool corners = kind == ui::FigureKind::Rectangle;
    for (const Edge &edge : edges) {
        const int from = corners ? 0 : edge.length / 4;
        const int to = corners ? edge.length : edge.length - edge.length / 4;
        for (int i = from; i < to; ++i) {
            // Near a rectangle's corner the neighbouring edge's outline
            // runs on past this one's.
            const bool nearCorner = i < width || i >= edge.length - width;
            for (int d = 0; d <= width && d < edge.depth; ++d) {
                const QPoint p = edge.start + edge.along * i + edge.inward * d;
                const bool outline = d < width || d >= edge.depth - width || nearCorner;
                if (colour(p.x(), p.y()) != ((outline ? black : fill) | 0xff000000u))
                    return where(outline ? "a gap in the outline" : "an outline too wide", p.x(),
                                 p.y());
            }
        }
    }
    return {};
}
