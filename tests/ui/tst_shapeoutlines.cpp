// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Outlines.h"
#include "support/SlowTests.h"
#include "ui/Components.h"
#include "ui/Scale.h"

#include <QTest>

using namespace ui;

Q_DECLARE_METATYPE(FigureKind)

namespace {

// Device pixel ratios from 1 to 3 in steps of 0.05. A ratio such as 1.75
// puts edges on half pixels where 1.5 and 2 never do.
QList<qreal> sweptRatios() {
    QList<qreal> ratios;
    for (int percent = 100; percent <= 300; percent += 5)
        ratios << percent / 100.0;
    return ratios;
}

// Places in the parent whose edges fall on every phase of a device pixel
// that the ratios give.
const QPoint kPlaces[] = {{1, 1}, {7, 10}};

// The parent widget and the shapes in it, as the device at `ratio` shows them.
QImage rendered(QWidget &parent, qreal ratio) {
    QImage image(qCeil(parent.width() * ratio), qCeil(parent.height() * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kBackdrop);
    parent.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

} // namespace

// The kit's shapes at every device pixel ratio from 1 to 3, and at layout
// scales with them: every straight outline closed and one layout pixel wide,
// wherever a shape lies (see outlineFault()).
class tst_ShapeOutlines : public QObject {
    Q_OBJECT

private slots:
    void closedAtEveryRatio_data() { shapes({Scale::kDesignTextHeight}); }
    void closedAtEveryRatio() { checkSweep(); }
    // Slow: every pair of a layout scale and a ratio.
    void closedAtEveryScaleAndRatio_data();
    void closedAtEveryScaleAndRatio() { checkSweep(); }

private:
    void shapes(const QList<int> &textHeights);
    void checkSweep();
};

void tst_ShapeOutlines::shapes(const QList<int> &textHeights) {
    QTest::addColumn<FigureKind>("kind");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("textHeight");

    // The scene's boxes: an arm, the rope, the floor board, the body and the
    // fallen body, the impact and its centre, the head, the medal, a star.
    const std::tuple<FigureKind, const char *, QSize> figures[] = {
        {FigureKind::Rectangle, "rectangle", {9, 41}},
        {FigureKind::Rectangle, "rectangle", {1, 32}},
        {FigureKind::Rectangle, "rectangle", {169, 9}},
        {FigureKind::RoundRect, "rounded rectangle", {33, 57}},
        {FigureKind::RoundRect, "rounded rectangle", {57, 33}},
        {FigureKind::Ellipse, "ellipse", {65, 33}},
        {FigureKind::Ellipse, "ellipse", {20, 13}},
        {FigureKind::Circle, "circle", {33, 33}},
        {FigureKind::Circle, "circle", {26, 36}},
        {FigureKind::Circle, "circle", {19, 9}},
    };
    for (const int textHeight : textHeights) {
        for (const auto &[kind, name, box] : figures) {
            QTest::addRow("%s %dx%d, text %d", name, box.width(), box.height(), textHeight)
                << kind << box << textHeight;
        }
    }
}

void tst_ShapeOutlines::closedAtEveryScaleAndRatio_data() {
    if (!namedOnCommandLine("closedAtEveryScaleAndRatio"))
        QSKIP("slow: ctest runs it as tst_shapeoutlines_scaled");
    shapes({16, 20, 23, 26});
}

void tst_ShapeOutlines::checkSweep() {
    QFETCH(FigureKind, kind);
    QFETCH(QSize, box);
    QFETCH(int, textHeight);
    const Scale scale(textHeight);
    const QRgb fill = qRgb(255, 255, 0);

    QWidget parent;
    const QRect farthest = scale(QRect(QPoint(20, 20), box));
    parent.resize(farthest.right() + 1, farthest.bottom() + 1);
    Shape shape(&parent);
    shape.setKind(kind);
    shape.setFill(fill);
    shape.setScale(scale);
    parent.show();
    for (const QPoint at : kPlaces) {
        const QRect place = scale(QRect(at, box));
        shape.setGeometry(place);
        for (const qreal ratio : sweptRatios()) {
            const QString fault =
                outlineFault(rendered(parent, ratio), place, kind, fill, kBackdrop);
            QVERIFY2(fault.isEmpty(), qPrintable(QString("at ratio %1, placed at %2,%3: %4")
                                                     .arg(ratio)
                                                     .arg(place.x())
                                                     .arg(place.y())
                                                     .arg(fault)));
        }
    }
}

QTEST_MAIN(tst_ShapeOutlines)
#include "tst_shapeoutlines.moc"
