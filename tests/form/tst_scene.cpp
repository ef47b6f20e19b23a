// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/Appearance.h"
#include "support/FormSuite.h"
#include "support/Outlines.h"
#include "support/Pixels.h"
#include "support/SlowTests.h"
#include "support/TestMain.h"

using namespace Unit1;

namespace {

// Arc: the outline where it bends. Pixel-exact black as designed; scaled up,
// the curve is smoothed and the pixel only mostly dark.
enum class Expect { Outline, Arc, Fill, Beneath };

// Builds the next forms as if the default font measured `pixels` high.
struct ForcedTextHeight {
    explicit ForcedTextHeight(int pixels) { setMeasuredTextHeight(pixels); }
    ~ForcedTextHeight() { setMeasuredTextHeight(0); }
};

} // namespace

Q_DECLARE_METATYPE(Expect)

// The drawn gallows scene: the figures' pixels and what lies over what.
class tst_Scene : public FormSuite {
    Q_OBJECT

private slots:
    void shapePixels_data();
    void shapePixels();
    void shapePixelsAtDoubleScale_data() { shapePixels_data(); }
    void shapePixelsAtDoubleScale();
    void paintOrder_data();
    void paintOrder();
    void buttonsLieAboveTheScene();
    void panelCoversTheWholeBoard();
    void runningTopsFollowTheScale();
    void devicePixelRatio();
    void curvesAreSmoothAtHighDensity();
    void outlinesClosedOnTheScreen();
    void outlinesClosedAtEveryRatio_data();
    void outlinesClosedAtEveryRatio();

private:
    // Hides the panel and every label and shape, then shows `names`.
    void showOnly(const QStringList &names);
    QList<Shape *> shapes() const;
    // The window's background in a colour no edge of a figure blends to.
    void onBackdrop();
    void checkShapePixels(int scale);
};

void tst_Scene::showOnly(const QStringList &names) {
    form().Panel1->hide();
    for (QObject *c : form().components()) {
        if (qobject_cast<Shape *>(c) || qobject_cast<Label *>(c))
            static_cast<QWidget *>(c)->hide();
    }
    for (const QString &name : names)
        m_game->component(name)->show();
}

QList<Shape *> tst_Scene::shapes() const {
    QList<Shape *> all;
    for (QObject *c : form().components()) {
        if (auto *shape = qobject_cast<Shape *>(c))
            all << shape;
    }
    return all;
}

void tst_Scene::onBackdrop() {
    QPalette palette = form().palette();
    palette.setColor(QPalette::Window, QColor(kBackdrop));
    form().setPalette(palette);
}

// Probes relative to the shape's Left and Top: at the designed scale, and
// the corresponding pixel when everything is twice as large (the outline
// stays one pixel wide).
void tst_Scene::shapePixels_data() {
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QPoint>("origin"); // Left, Top as designed
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QPoint>("atDouble");
    QTest::addColumn<Expect>("expect");

    const QColor white(255, 255, 255), yellow(255, 255, 0), purple(128, 0, 128);
    auto probe = [](const char *shape, QPoint origin, QColor fill) {
        return [=](const char *what, QPoint at, QPoint atDouble, Expect expect) {
            QTest::addRow("%s %s", shape, what)
                << shape << origin << fill << at << atDouble << expect;
        };
    };
    // The 1-pixel rope is a black line.
    auto rope = probe("Rope", {416, 25}, white);
    rope("top", {0, 0}, {0, 0}, Expect::Outline);
    rope("middle", {0, 16}, {1, 33}, Expect::Outline);
    rope("bottom", {0, 31}, {1, 63}, Expect::Outline);
    rope("left of it", {-1, 16}, {-1, 32}, Expect::Beneath);
    rope("right of it", {1, 16}, {2, 32}, Expect::Beneath);
    rope("below it", {0, 32}, {0, 64}, Expect::Beneath);

    auto beam = probe("Palka", {376, 24}, white);
    beam("top left corner", {0, 0}, {0, 0}, Expect::Outline);
    beam("top right corner", {112, 0}, {225, 0}, Expect::Outline);
    beam("bottom right corner", {112, 8}, {225, 17}, Expect::Outline);
    beam("inside the corner", {1, 1}, {1, 1}, Expect::Fill);
    beam("inside the far corner", {111, 7}, {224, 16}, Expect::Fill);
    beam("right of it", {113, 4}, {226, 8}, Expect::Beneath);
    beam("below it", {56, 9}, {112, 18}, Expect::Beneath);

    // A 9-pixel circle centred in its 19 x 9 box.
    auto star = probe("Shape16", {414, 95}, yellow);
    star("box corner", {0, 0}, {0, 0}, Expect::Beneath);
    star("circle's box corner", {5, 0}, {10, 0}, Expect::Beneath);
    star("left of the circle", {4, 4}, {9, 8}, Expect::Beneath);
    star("circle's left", {5, 4}, {10, 8}, Expect::Outline);
    star("centre", {9, 4}, {18, 8}, Expect::Fill);
    star("inside the curve", {7, 1}, {15, 3}, Expect::Fill);
    star("circle's right", {13, 4}, {27, 9}, Expect::Outline);
    star("right of the circle", {14, 4}, {28, 9}, Expect::Beneath);
    star("circle's top", {9, 0}, {18, 0}, Expect::Outline);
    star("circle's bottom", {9, 8}, {19, 17}, Expect::Outline);

    // A 26-pixel circle 5 pixels below the Top of its 26 x 36 box.
    auto medal = probe("Medal", {404, 95}, yellow);
    medal("above the circle", {13, 4}, {26, 9}, Expect::Beneath);
    medal("circle's top", {13, 5}, {26, 10}, Expect::Outline);
    medal("centre", {13, 18}, {26, 36}, Expect::Fill);
    medal("circle's bottom", {13, 30}, {26, 61}, Expect::Outline);
    medal("below the circle", {13, 31}, {26, 62}, Expect::Beneath);
    medal("circle's left", {0, 18}, {0, 36}, Expect::Outline);
    medal("circle's right", {25, 18}, {51, 36}, Expect::Outline);
    medal("circle's box corner", {0, 5}, {0, 10}, Expect::Beneath);
    medal("circle's far corner", {25, 30}, {51, 61}, Expect::Beneath);

    // Corners rounded on an ellipse S/4 = 8 pixels across.
    auto body = probe("Shape2", {400, 88}, white);
    body("corner", {0, 0}, {0, 0}, Expect::Beneath);
    body("far corner", {32, 56}, {65, 113}, Expect::Beneath);
    body("corner's arc", {1, 1}, {2, 2}, Expect::Arc);
    body("inside the arc", {2, 2}, {4, 4}, Expect::Fill);
    body("top", {16, 0}, {33, 0}, Expect::Outline);
    body("left", {0, 28}, {0, 57}, Expect::Outline);
    body("right", {32, 28}, {65, 57}, Expect::Outline);
    body("bottom", {16, 56}, {33, 113}, Expect::Outline);
    body("middle", {16, 28}, {33, 57}, Expect::Fill);

    auto impact = probe("Shape13", {384, 88}, purple);
    impact("corner", {0, 0}, {0, 0}, Expect::Beneath);
    impact("far corner", {64, 32}, {129, 65}, Expect::Beneath);
    impact("left", {0, 16}, {0, 32}, Expect::Outline);
    impact("right", {64, 16}, {129, 33}, Expect::Outline);
    impact("top", {32, 0}, {65, 0}, Expect::Outline);
    impact("bottom", {32, 32}, {64, 65}, Expect::Outline);
    impact("middle", {32, 16}, {65, 33}, Expect::Fill);
    impact("right of it", {65, 16}, {130, 33}, Expect::Beneath);
}

void tst_Scene::checkShapePixels(int scale) {
    QFETCH(QString, shape);
    QFETCH(QPoint, origin);
    QFETCH(QColor, fill);
    QFETCH(QPoint, at);
    QFETCH(QPoint, atDouble);
    QFETCH(Expect, expect);

    showOnly({shape});
    const QImage image = picture(&form());
    if (image.devicePixelRatio() != 1)
        QSKIP("the probes name single pixels of a picture at device pixel ratio 1");
    const QPoint p = origin * scale + (scale == 1 ? at : atDouble);
    if (expect == Expect::Arc && scale != 1) {
        const QColor seen = pixel(image, p);
        QVERIFY2(qGray(seen.rgb()) < 128, qPrintable(seen.name()));
        return;
    }
    const QColor expected = expect == Expect::Outline || expect == Expect::Arc ? QColor(Qt::black)
                            : expect == Expect::Fill                           ? fill
                                                                               : buttonFace();
    QCOMPARE(pixel(image, p), expected);
}

void tst_Scene::shapePixels() {
    checkShapePixels(1);
}

void tst_Scene::shapePixelsAtDoubleScale() {
    ForcedTextHeight doubled(26);
    QVERIFY(restart());
    QCOMPARE(form().size(), QSize(1268, 896));
    checkShapePixels(2);
}

// Later components lie over earlier ones. A few shapes are moved (to the
// Top given after "@") so that the pair overlaps where the colours differ.
void tst_Scene::paintOrder_data() {
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected");

    const QColor white(255, 255, 255), black(0, 0, 0), yellow(255, 255, 0);
    QTest::newRow("rope over head") << QStringList{"Shape1@40", "Rope"} << QPoint(416, 50) << black;
    QTest::newRow("medal over body")
        << QStringList{"Shape2", "Medal"} << QPoint(417, 113) << yellow;
    QTest::newRow("striking beam over impact")
        << QStringList{"Shape13", "Udar@84"} << QPoint(416, 89) << white;
    QTest::newRow("star over impact")
        << QStringList{"Shape13", "Shape15"} << QPoint(404, 99) << yellow;
    QTest::newRow("banner under the beam")
        << QStringList{"Palka", "Label15"} << QPoint(400, 28) << white;
    QTest::newRow("banner under the rope")
        << QStringList{"Rope", "Label15"} << QPoint(416, 40) << black;
    QTest::newRow("banner under the head")
        << QStringList{"Shape1", "Label15"} << QPoint(416, 60) << white;
    QTest::newRow("banner under the fallen beam")
        << QStringList{"Shape17@30", "Label15"} << QPoint(420, 34) << white;
    QTest::newRow("letter cell over the floor board, opaque")
        << QStringList{"Palka3@270", "Label9"} << QPoint(380, 274) << buttonFace();
}

void tst_Scene::paintOrder() {
    QFETCH(QStringList, shown);
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);

    QStringList names;
    for (const QString &entry : shown)
        names << entry.section('@', 0, 0);
    showOnly(names);
    for (const QString &entry : shown) {
        if (entry.contains('@'))
            m_game->component<Shape>(names[shown.indexOf(entry)])
                ->setTop(entry.section('@', 1).toInt());
    }
    QCOMPARE(pixel(picture(&form()), at), expected);
}

// Buttons lie above every label and shape, and of two neighbouring keys the
// higher-numbered one covers the shared column.
void tst_Scene::buttonsLieAboveTheScene() {
    showOnly({});
    form().Next->show();
    const QImage clear = picture(&form());

    // The floor board moved to reach under the keys I..M, the fallen post
    // moved under "Next Word"; both show where no button covers them.
    form().Palka3->setTop(322);
    form().Shape12->setTop(150);
    form().Shape12->move(20, form().Shape12->y());
    showOnly({"Palka3", "Shape12"});
    form().Next->show();
    const QImage covered = picture(&form());
    for (const QPoint p : {QPoint(421, 331), QPoint(500, 340), QPoint(40, 154), QPoint(100, 154)})
        QCOMPARE(pixel(covered, p), pixel(clear, p));
    for (const QPoint p : {QPoint(421, 324), QPoint(150, 154)})
        QCOMPARE(pixel(covered, p), QColor(Qt::white));

    // The column two neighbouring keys share belongs to the higher-numbered
    // one. (The platform draws both edges of a key alike, so it is the
    // stacking that shows it, not the pixels.)
    for (int n : {1, 7, 12, 14, 25}) {
        QWidget *lower = form().buttonNo(n);
        QWidget *higher = form().buttonNo(n + 1);
        QCOMPARE(lower->geometry().right(), higher->geometry().left());
        QCOMPARE(form().childAt(higher->geometry().left(), higher->geometry().center().y()),
                 higher);
    }
}

void tst_Scene::panelCoversTheWholeBoard() {
    const QImage before = picture(&form());
    for (QObject *c : form().components()) {
        if (auto *widget = qobject_cast<QWidget *>(c); widget && widget->parentWidget() == &form())
            widget->show();
    }
    form().Panel1->raise(); // show() must not have changed the stacking
    QCOMPARE(picture(&form()), before);
    QCOMPARE(form().childAt(form().Shape1->geometry().center()), form().Panel1);

    // A raised edge: light at top and left, dark at right and at the bottom
    // row, which lies just below the client area.
    QCOMPARE(pixel(before, {0, 0}), buttonHighlight());
    QCOMPARE(pixel(before, {300, 0}), buttonHighlight());
    QCOMPARE(pixel(before, {0, 300}), buttonHighlight());
    QCOMPARE(pixel(before, {633, 0}), buttonShadow());
    QCOMPARE(pixel(before, {633, 300}), buttonShadow());
    QCOMPARE(pixel(before, {1, 1}), buttonFace());
    QCOMPARE(pixel(before, {632, 447}), buttonFace());
    const QImage panel = picture(form().Panel1);
    QCOMPARE(pixel(panel, {300, 448}), buttonShadow());
}

// The Tops the rules set while playing are design pixels and scale too.
void tst_Scene::runningTopsFollowTheScale() {
    ForcedTextHeight doubled(26);
    QVERIFY(restart());
    form().ResetBoard();
    QCOMPARE(form().Shape1->geometry(), QRect(800, 112, 66, 66));
    QCOMPARE(form().Palka3->geometry(), QRect(752, 416, 338, 18));
    form().Timer1Timer(form().Timer1); // step 1: the floor board drops
    QCOMPARE(form().Palka3->pos(), QPoint(752, 480));
    for (int step = 2; step <= 8; ++step)
        form().Timer1Timer(form().Timer1);
    QCOMPARE(form().Shape1->pos(), QPoint(800, 176));
    for (int step = 9; step <= 12; ++step)
        form().Timer1Timer(form().Timer1);
    QCOMPARE(form().Shape1->geometry(), QRect(800, 292, 66, 66));
}

// Under a device pixel ratio the layout keeps its logical size (the ratio
// is not applied twice) and an outline spans one logical pixel. ctest runs
// this at ratio 2 as tst_scene_ratio2.
void tst_Scene::devicePixelRatio() {
    const int ratio = qRound(form().devicePixelRatioF());
    if (ratio == 1)
        QSKIP("needs a device pixel ratio above 1, e.g. QT_SCALE_FACTOR=2");
    QCOMPARE(form().size(), QSize(634, 448));
    showOnly({"Rope", "Palka"});
    const QImage image = picture(&form());
    QCOMPARE(image.size(), QSize(634, 448) * ratio);

    auto device = [&](int x, int y) { return QColor(image.pixel(x, y)); };
    const int ropeX = 416 * ratio;
    const int ropeY = 45 * ratio;
    QCOMPARE(device(ropeX - 1, ropeY), buttonFace());
    for (int dx = 0; dx < ratio; ++dx)
        QCOMPARE(device(ropeX + dx, ropeY), QColor(Qt::black));
    QCOMPARE(device(ropeX + ratio, ropeY), buttonFace());

    const int beamX = 400 * ratio;
    const int beamTop = 24 * ratio;
    for (int dy = 0; dy < ratio; ++dy)
        QCOMPARE(device(beamX, beamTop + dy), QColor(Qt::black));
    QCOMPARE(device(beamX, beamTop + ratio), QColor(Qt::white));
}

// At a device pixel ratio above 1 the head's outline is smoothed: the pixels
// it only partly covers take shades between it and what lies around, and
// nothing is drawn beyond the circle. ctest runs this at ratio 2.
void tst_Scene::curvesAreSmoothAtHighDensity() {
    const qreal ratio = form().devicePixelRatioF();
    if (ratio == 1)
        QSKIP("needs a device pixel ratio above 1, e.g. QT_SCALE_FACTOR=2");
    showOnly({"Shape1"}); // the head: a circle of diameter 33 at (400, 56)
    const QImage image = picture(&form());
    const QPointF centre = QPointF(400 + 16.5, 56 + 16.5) * ratio;
    const qreal radius = 16.5 * ratio;

    int shaded = 0;
    const QRect around = QRect(396, 52, 41, 41); // the box and a margin, in layout pixels
    for (int y = qFloor(around.top() * ratio); y < around.bottom() * ratio; ++y) {
        for (int x = qFloor(around.left() * ratio); x < around.right() * ratio; ++x) {
            const QColor seen(image.pixel(x, y));
            // The point of this device pixel nearest the centre.
            const QPointF nearest(std::clamp(centre.x(), qreal(x), qreal(x + 1)),
                                  std::clamp(centre.y(), qreal(y), qreal(y + 1)));
            // The circle's box lies on whole device pixels: each edge moves
            // to the nearest boundary, half a pixel at most.
            if (QLineF(centre, nearest).length() > radius + 0.5) {
                QVERIFY2(seen == buttonFace(),
                         qPrintable(QString("drawn beyond the circle at %1,%2").arg(x).arg(y)));
                continue;
            }
            if (seen != QColor(Qt::black) && seen != QColor(Qt::white) && seen != buttonFace())
                ++shaded;
        }
    }
    // Its rim runs through some 200 device pixels; most of them are shaded.
    QVERIFY2(shaded > 100, qPrintable(QString::number(shaded)));
}

// Every shape alone, as the screen shows it: its straight outlines closed
// and one layout pixel wide (see outlineFault()). ctest runs this at device
// pixel ratios 1, 1.75 and 2.
void tst_Scene::outlinesClosedOnTheScreen() {
    onBackdrop();
    for (Shape *shape : shapes()) {
        showOnly({shape->objectName()});
        const QString fault = outlineFault(picture(&form()), shape->geometry(), shape->kind(),
                                           shape->fill().rgb(), kBackdrop);
        QVERIFY2(fault.isEmpty(), qPrintable(shape->objectName() + ": " + fault));
    }
}

// The same for the window rendered at every device pixel ratio from 1 to 3
// in steps of 0.05, with the layout as designed and scaled. Slow.
void tst_Scene::outlinesClosedAtEveryRatio_data() {
    if (!namedOnCommandLine("outlinesClosedAtEveryRatio"))
        QSKIP("slow: ctest runs it as tst_scene_everyratio");
    QTest::addColumn<int>("textHeight");
    QTest::newRow("layout as designed") << 13;
    QTest::newRow("layout 20/13") << 20;
    QTest::newRow("layout 26/13") << 26;
}

void tst_Scene::outlinesClosedAtEveryRatio() {
    QFETCH(int, textHeight);
    ForcedTextHeight forced(textHeight);
    QVERIFY(restart());
    onBackdrop();
    for (Shape *shape : shapes()) {
        showOnly({shape->objectName()});
        // Only the shape and a margin are painted: the rest is not looked at.
        const QRect around = shape->geometry().adjusted(-2, -2, 2, 2);
        for (int percent = 100; percent <= 300; percent += 5) {
            const qreal ratio = percent / 100.0;
            QImage image(qCeil(form().width() * ratio), qCeil(form().height() * ratio),
                         QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            form().render(&image, around.topLeft(), around);
            const QString fault = outlineFault(image, shape->geometry(), shape->kind(),
                                               shape->fill().rgb(), kBackdrop);
            QVERIFY2(
                fault.isEmpty(),
                qPrintable(
                    QString("%1 at ratio %2: %3").arg(shape->objectName()).arg(ratio).arg(fault)));
        }
    }
}

TERNOLAX_TEST_MAIN(tst_Scene)
#include "tst_scene.moc"
