// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Figure.h"
#include "ui/Scale.h"

#include <QTest>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ui;

Q_DECLARE_METATYPE(FigureKind)

namespace {

// Points along the curved edges of a figure, in device pixels: the rim of a
// circle or ellipse, the arcs of a rounded rectangle's corners, and the same
// curves again where the outline ends inside them. None for a rectangle.
// Worked out from the figure's box as drawn, before any rounding to pixels.
std::vector<QPointF> curvesOf(FigureKind kind, QSize box, qreal ratio) {
    const int w = box.width();
    const int h = box.height();
    const int s = std::min(w, h);
    QRectF bounds(0, 0, w * ratio, h * ratio);
    qreal rx = (s / 4) / 2.0 * ratio;
    qreal ry = rx;
    if (kind == FigureKind::Rectangle)
        return {};
    if (kind == FigureKind::Ellipse) {
        rx = bounds.width() / 2;
        ry = bounds.height() / 2;
    } else if (kind == FigureKind::Circle) {
        bounds = QRectF((w - s) / 2 * ratio, (h - s) / 2 * ratio, s * ratio, s * ratio);
        rx = ry = bounds.width() / 2;
    }
    const int outline = qFloor(std::max<qreal>(1, ratio)); // whole device pixels
    std::vector<QPointF> points;
    for (int inset : {0, outline}) {
        const QRectF edge = bounds.adjusted(inset, inset, -inset, -inset);
        const qreal ax = std::max<qreal>(0, rx - inset);
        const qreal ay = std::max<qreal>(0, ry - inset);
        // Samples a quarter of a device pixel apart, or closer.
        const int samples = 8 + qCeil(std::max(ax, ay) * M_PI_2 * 4);
        for (int corner = 0; corner < 4; ++corner) {
            const bool right = corner & 1;
            const bool bottom = corner & 2;
            const QPointF centre(right ? edge.right() - ax : edge.left() + ax,
                                 bottom ? edge.bottom() - ay : edge.top() + ay);
            for (int i = 0; i <= samples; ++i) {
                const qreal t = M_PI_2 * i / samples;
                points.emplace_back(centre.x() + (right ? 1 : -1) * ax * std::cos(t),
                                    centre.y() + (bottom ? 1 : -1) * ay * std::sin(t));
            }
        }
    }
    return points;
}

// A pixel lies near a curve when the curve passes within one device pixel
// of its square, taken as within 1.5 of its centre.
bool nearCurve(const std::vector<QPointF> &curves, int x, int y) {
    const QPointF centre(x + 0.5, y + 0.5);
    return std::any_of(curves.begin(), curves.end(), [&](QPointF p) {
        return std::hypot(p.x() - centre.x(), p.y() - centre.y()) <= 1.5;
    });
}

// The rows and columns an image draws on, as the rectangle around them.
QRect drawnArea(const QImage &image) {
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// A pixel neither empty nor of one solid colour: a share of a curve.
bool shaded(QRgb pixel, QRgb fill) {
    return qAlpha(pixel) != 0 && pixel != fill && pixel != qRgb(0, 0, 0);
}

} // namespace

// The kit's figures on their own: smooth edges keep the plain figure's
// pixels at any layout scale and device pixel ratio.
class tst_Figure : public QObject {
    Q_OBJECT

private slots:
    void smoothKeepsThePlainGeometry_data();
    void smoothKeepsThePlainGeometry();
};

void tst_Figure::smoothKeepsThePlainGeometry_data() {
    QTest::addColumn<FigureKind>("kind");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<qreal>("ratio");

    struct Density {
        const char *name;
        int textHeight; // the layout's scale is textHeight / 13
        qreal ratio;
    };
    const Density densities[] = {
        {"layout 16/13", 16, 1},
        {"layout 20/13", 20, 1},
        {"layout 23/13", 23, 1},
        {"ratio 1.25", 13, 1.25},
        {"ratio 1.5", 13, 1.5},
        {"ratio 1.75", 13, 1.75},
        {"ratio 2", 13, 2},
        {"layout 20/13 ratio 1.5", 20, 1.5},
        {"layout 20/13 ratio 2", 20, 2},
    };
    const std::pair<FigureKind, const char *> kinds[] = {
        {FigureKind::Rectangle, "rectangle"},
        {FigureKind::RoundRect, "rounded rectangle"},
        {FigureKind::Ellipse, "ellipse"},
        {FigureKind::Circle, "circle"},
    };
    // A leg, a star in a wide box, the medal in a tall one, the impact.
    const QSize designBoxes[] = {{9, 41}, {19, 9}, {26, 36}, {65, 33}};
    for (const auto &[kind, kindName] : kinds) {
        for (const QSize design : designBoxes) {
            for (const Density &density : densities) {
                const Scale scale(density.textHeight);
                QTest::addRow("%s %dx%d %s", kindName, design.width(), design.height(),
                              density.name)
                    << kind << QSize(scale(design.width()), scale(design.height()))
                    << density.ratio;
            }
        }
    }
}

// Straight edges lie on whole device pixels in solid colours, so a
// rectangle is the plain one exactly; a curved figure spans the same rows
// and columns and differs from it only where a curve runs, and there some
// pixels take a share of it.
void tst_Figure::smoothKeepsThePlainGeometry() {
    QFETCH(FigureKind, kind);
    QFETCH(QSize, box);
    QFETCH(qreal, ratio);
    const QColor fill(255, 255, 0);

    const QImage plain = renderFigure(kind, box, {}, ratio, fill, Edges::Plain);
    const QImage smooth = renderFigure(kind, box, {}, ratio, fill, Edges::Smooth);
    QCOMPARE(smooth.size(), plain.size());
    QCOMPARE(smooth.devicePixelRatio(), ratio);
    // A curve shifted by a fraction of a pixel would reach into a row or
    // column the plain figure leaves empty.
    QCOMPARE(drawnArea(smooth), drawnArea(plain));

    const std::vector<QPointF> curves = curvesOf(kind, box, ratio);
    int shares = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb seen = smooth.pixel(x, y);
            if (seen == plain.pixel(x, y))
                continue;
            QVERIFY2(nearCurve(curves, x, y),
                     qPrintable(QString("device pixel %1,%2 is %3 smooth, %4 plain")
                                    .arg(x)
                                    .arg(y)
                                    .arg(seen, 8, 16, QChar('0'))
                                    .arg(plain.pixel(x, y), 8, 16, QChar('0'))));
            shares += shaded(seen, fill.rgb());
        }
    }
    if (kind != FigureKind::Rectangle)
        QVERIFY2(shares > 0, "the curves are not smooth");
}

QTEST_GUILESS_MAIN(tst_Figure)
#include "tst_figure.moc"
