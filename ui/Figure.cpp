#include "ui/Figure.h"

#include <QRectF>
#include <QtMath>

#include <algorithm>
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

// The figure in box pixels, with the integer arithmetic of the design.
Outline outlineOf(FigureKind kind, QSize box) {
    const int w = box.width();
    const int h = box.height();
    const int s = std::min(w, h);
    switch (kind) {
    case FigureKind::RoundRect:
        return {QRectF(0, 0, w, h), (s / 4) / 2.0, (s / 4) / 2.0};
    case FigureKind::Ellipse:
        return {QRectF(0, 0, w, h), w / 2.0, h / 2.0};
    case FigureKind::Circle:
        return {QRectF((w - s) / 2, (h - s) / 2, s, s), s / 2.0, s / 2.0};
    case FigureKind::Rectangle:
        break;
    }
    return {QRectF(0, 0, w, h)};
}

Outline scaled(const Outline &outline, qreal ratio) {
    const QRectF &b = outline.bounds;
    return {QRectF(b.x() * ratio, b.y() * ratio, b.width() * ratio, b.height() * ratio),
            outline.radiusX * ratio, outline.radiusY * ratio};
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

QImage renderFigure(FigureKind kind, QSize box, QColor fill, qreal ratio) {
    const QSize size(qCeil(box.width() * ratio), qCeil(box.height() * ratio));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    if (image.isNull())
        return image;

    // The outline is one box pixel wide, however many device pixels that spans.
    const qreal outlineWidth = std::max<qreal>(1.0, ratio);
    const std::vector<char> covered = coverageOf(scaled(outlineOf(kind, box), ratio), size);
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
