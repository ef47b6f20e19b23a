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

// A figure edge at `edge` device pixels, moved to the pixel boundary where
// judging each pixel at its centre puts it: a pixel whose centre lies on the
// edge is inside when the edge is its left or top, outside when it is its
// right or bottom. An edge on a pixel boundary stays where it is.
qreal onPixelBoundary(qreal edge) {
    return std::ceil(edge - 0.5);
}

// A box of the design's arithmetic, in box pixels, as device pixels.
QRectF onDevicePixels(qreal left, qreal top, qreal width, qreal height, qreal ratio) {
    return QRectF(
        QPointF(onPixelBoundary(left * ratio), onPixelBoundary(top * ratio)),
        QPointF(onPixelBoundary((left + width) * ratio), onPixelBoundary((top + height) * ratio)));
}

// The figure in device pixels, with the integer arithmetic of the design.
// Its box lies on whole device pixels, where the plain figure's does, so at
// a fractional ratio smooth edges blur no straight edge and shift no curve.
Outline outlineOf(FigureKind kind, QSize box, qreal ratio) {
    const int w = box.width();
    const int h = box.height();
    const int s = std::min(w, h);
    switch (kind) {
    case FigureKind::RoundRect: {
        const qreal radius = (s / 4) / 2.0 * ratio;
        return {onDevicePixels(0, 0, w, h, ratio), radius, radius};
    }
    case FigureKind::Ellipse: {
        const QRectF bounds = onDevicePixels(0, 0, w, h, ratio);
        return {bounds, bounds.width() / 2, bounds.height() / 2};
    }
    case FigureKind::Circle: {
        const QRectF bounds = onDevicePixels((w - s) / 2, (h - s) / 2, s, s, ratio);
        return {bounds, bounds.width() / 2, bounds.height() / 2};
    }
    case FigureKind::Rectangle:
        break;
    }
    return {onDevicePixels(0, 0, w, h, ratio)};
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

QImage renderFigure(FigureKind kind, QSize box, QColor fill, qreal ratio, Edges edges) {
    const QSize size(qCeil(box.width() * ratio), qCeil(box.height() * ratio));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    if (image.isNull())
        return image;

    // The outline is one box pixel wide, however many device pixels that spans.
    const qreal outlineWidth = std::max<qreal>(1.0, ratio);
    const Outline figure = outlineOf(kind, box, ratio);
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
