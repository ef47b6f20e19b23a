// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Figure.h"

#include <QRectF>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

namespace {

// Every figure is a rectangle whose corners are rounded on quarter ellipses
// with these radii: none for a rectangle, half the box for an ellipse.
struct Outline {
    QRectF bounds;
    qreal radiusX = 0;
    qreal radiusY = 0;

    bool covers(QPointF p) const {
        if (!bounds.contains(p) || p.x() >= bounds.right() || p.y() >= bounds.bottom())
            return false;
        const qreal cx = std::clamp(p.x(), bounds.left() + radiusX, bounds.right() - radiusX);
        const qreal cy = std::clamp(p.y(), bounds.top() + radiusY, bounds.bottom() - radiusY);
        if (cx == p.x() || cy == p.y())
            return true; // not in a corner
        const qreal dx = (p.x() - cx) / radiusX;
        const qreal dy = (p.y() - cy) / radiusY;
        return dx * dx + dy * dy <= 1.0;
    }
};

// The figure in device pixels, with the integer arithmetic of the design,
// relative to the top left corner of its box's device pixels. Every box
// lies on whole device pixels, so at a fractional ratio smooth edges blur
// no straight edge and shift no curve.
Outline outlineOf(FigureKind kind, QSize box, QPointF origin, qreal ratio) {
    const int w = box.width();
    const int h = box.height();
    const int s = std::min(w, h);
    // A box of layout pixels `left`, `top` in from the shape's corner.
    auto onDevice = [&](int left, int top, int width, int height) {
        return QRect(devicePixelsOf(QRectF(origin.x() + left * ratio, origin.y() + top * ratio,
                                           width * ratio, height * ratio)));
    };
    const QRect whole = onDevice(0, 0, w, h);
    const QPoint corner = whole.topLeft();
    switch (kind) {
    case FigureKind::RoundRect: {
        const qreal radius = (s / 4) / 2.0 * ratio;
        return {QRectF(whole.translated(-corner)), radius, radius};
    }
    case FigureKind::Ellipse: {
        const QRectF bounds(whole.translated(-corner));
        return {bounds, bounds.width() / 2, bounds.height() / 2};
    }
    case FigureKind::Circle: {
        const QRectF bounds(onDevice((w - s) / 2, (h - s) / 2, s, s).translated(-corner));
        return {bounds, bounds.width() / 2, bounds.height() / 2};
    }
    case FigureKind::Rectangle:
        break;
    }
    return {QRectF(whole.translated(-corner))};
}

// The figure inside its outline: `width` in from every edge.
Outline inset(const Outline &outline, qreal width) {
    const QRectF inner = outline.bounds.adjusted(width, width, -width, -width);
    if (inner.width() <= 0 || inner.height() <= 0)
        return {QRectF()};
    return {inner, std::max<qreal>(0, outline.radiusX - width),
            std::max<qreal>(0, outline.radiusY - width)};
}

// The share of the pixel at (x, y) that the figure covers, from a grid of
// samples across it.
qreal shareOf(const Outline &outline, int x, int y) {
    constexpr int kSamples = 4; // per side: 17 levels of coverage
    if (outline.bounds.isEmpty())
        return 0;
    int inside = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx)
            inside += outline.covers(QPointF(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples));
    }
    return qreal(inside) / (kSamples * kSamples);
}

// Each pixel blends the outline's black and the fill by the share of it
// each covers; the share neither covers stays transparent.
void paintSmooth(QImage &image, const Outline &figure, qreal outlineWidth, QColor fill) {
    const Outline inner = inset(figure, outlineWidth);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const qreal all = shareOf(figure, x, y);
            if (all == 0)
                continue;
            const qreal filled = std::min(all, shareOf(inner, x, y));
            const qreal alpha = all * 255;
            const qreal fillAlpha = filled * fill.alphaF();
            line[x] = qRgba(qRound(fill.red() * fillAlpha), qRound(fill.green() * fillAlpha),
                            qRound(fill.blue() * fillAlpha),
                            qRound(alpha - filled * 255 * (1 - fill.alphaF())));
        }
    }
}

// Which pixels of an image of `size` the figure covers, judged at each pixel's centre.
std::vector<char> coverageOf(const Outline &outline, QSize size) {
    std::vector<char> covered(size_t(size.width()) * size_t(size.height()));
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            covered[size_t(y) * size.width() + x] = outline.covers(QPointF(x + 0.5, y + 0.5));
    }
    return covered;
}

// A covered pixel is on the outline when a pixel the figure does not cover
// lies within `width` of it. At width 1 those are its four direct
// neighbours, so the outline is the one-pixel edge of the figure.
bool onOutline(const std::vector<char> &covered, QSize size, QPoint p, qreal width) {
    const int reach = qFloor(width);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (dx * dx + dy * dy > width * width)
                continue;
            const int x = p.x() + dx;
            const int y = p.y() + dy;
            if (x < 0 || y < 0 || x >= size.width() || y >= size.height() ||
                !covered[size_t(y) * size.width() + x])
                return true;
        }
    }
    return false;
}

} // namespace

QRect devicePixelsOf(const QRectF &onDevice) {
    return QRect(QPoint(qRound(onDevice.left()), qRound(onDevice.top())),
                 QPoint(qRound(onDevice.right()) - 1, qRound(onDevice.bottom()) - 1));
}

QImage renderFigure(FigureKind kind, QSize box, QPointF origin, qreal ratio, QColor fill,
                    Edges edges) {
    const QSize size =
        devicePixelsOf(QRectF(origin, QSizeF(box.width() * ratio, box.height() * ratio))).size();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    if (image.isNull())
        return image;

    // The outline is one layout pixel wide, however many device pixels that spans.
    const qreal outlineWidth = std::max<qreal>(1.0, ratio);
    const Outline figure = outlineOf(kind, box, origin, ratio);
    if (edges == Edges::Smooth) {
        // Its inner edge on whole device pixels too: as wide as the plain
        // outline along a straight edge.
        paintSmooth(image, figure, qFloor(outlineWidth), fill);
        return image;
    }
    const std::vector<char> covered = coverageOf(figure, size);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb inside = qPremultiply(fill.rgba());
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (covered[size_t(y) * size.width() + x])
                line[x] = onOutline(covered, size, {x, y}, outlineWidth) ? black : inside;
        }
    }
    return image;
}

} // namespace ui
