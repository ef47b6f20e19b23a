// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Accessibility.h"
#include "ui/Components.h"
#include "ui/Fonts.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QTest>

using namespace ui;

// The component kinds on their own, each in a plain parent widget: no form,
// no game.
class tst_Components : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installAccessibility(); } // before any component is shown
    void labelSizesToItsCaption();
    void deferredSizingWaitsUntilSeen_data();
    void deferredSizingWaitsUntilSeen();
    void lookGivesFontColourAndCharset();
    void setTopFollowsTheScale();
    void timerStartsOnlyOnce();
    void scale_data();
    void scale();
};

void tst_Components::labelSizesToItsCaption() {
    QWidget parent;
    Label label(&parent);
    label.setLook({designFont(Face::TempusSansItc, 35), Qt::red, Charset::Western});
    label.move(8, 85);
    const QFontMetrics metrics(label.font());
    // An empty label keeps the size of one space.
    QCOMPARE(label.size(), metrics.size(0, " "));

    label.setCaption("GameOver!");
    QCOMPARE(label.pos(), QPoint(8, 85));
    QCOMPARE(label.size(), metrics.size(0, "GameOver!"));

    // "&" is a mark, not a character: it takes no room.
    label.setCaption("Game&Over!");
    QCOMPARE(label.text(), QString("Game&Over!"));
    // (Underlining splits the text's shaping, which may cost a pixel of kerning.)
    QVERIFY(qAbs(label.width() - metrics.horizontalAdvance("GameOver!")) <= 1);

    label.setCaption("");
    QCOMPARE(label.size(), metrics.size(0, " "));
    QCOMPARE(label.pos(), QPoint(8, 85));

    // A descender that reaches below the font's stated descent is not cut off.
    label.setCaption("gjpqy");
    const int inkBottom = metrics.ascent() + metrics.boundingRect("gjpqy").bottom() + 1;
    QVERIFY2(label.height() >= inkBottom, qPrintable(QString::number(label.height())));

    // A new font resizes the label to the caption it already shows.
    const QSize before = label.size();
    label.setLook({designFont(Face::TempusSansItc, 70), {}, Charset::Western});
    QVERIFY(label.width() > before.width() && label.height() > before.height());
    QCOMPARE(label.size(), label.sizeHint());
    QCOMPARE(label.pos(), QPoint(8, 85));
}

namespace {

// The size a widget has when it is first painted.
class SizeAtPaint : public QObject {
public:
    QSize size;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && !size.isValid())
            size = static_cast<QWidget *>(watched)->size();
        return false;
    }
};

} // namespace

// A label nobody sees keeps its size through caption and font changes, yet
// whatever shows or reports it finds it sized to its caption: its panel
// hidden, the label shown uncovered, assistive technology asking for its
// place, or ensureSized(). It is sized before it first paints.
void tst_Components::deferredSizingWaitsUntilSeen_data() {
    QTest::addColumn<QString>("seen");
    QTest::newRow("its panel hidden") << "panel hidden";
    QTest::newRow("shown uncovered") << "shown";
    QTest::newRow("asked for its place") << "accessible rect";
    QTest::newRow("ensureSized") << "ensureSized";
}

void tst_Components::deferredSizingWaitsUntilSeen() {
    QFETCH(QString, seen);
    QWidget window;
    window.resize(400, 300);
    Label label(&window);
    label.setGeometry(8, 85, 5, 5);
    Panel panel(&window); // above the label
    panel.setGeometry(window.rect());
    if (seen == "shown") {
        label.hide();
        panel.hide();
    }
    SizeAtPaint atPaint;
    label.installEventFilter(&atPaint);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    label.deferSizing();
    label.setLook({designFont(Face::TempusSansItc, 35), Qt::red, Charset::Western});
    label.setCaption("Mistakes: ");
    const QSize sized = QFontMetrics(label.font()).size(0, "Mistakes: ");
    QCOMPARE(label.sizeHint(), sized);
    QCOMPARE(label.size(), QSize(5, 5));
    QVERIFY(label.sizingDeferred());

    if (seen == "panel hidden")
        panel.hide();
    else if (seen == "shown")
        label.show();
    else if (seen == "accessible rect")
        QCOMPARE(QAccessible::queryAccessibleInterface(&label)->rect().size(), sized);
    else
        label.ensureSized();
    QCOMPARE(label.size(), sized);
    QCOMPARE(label.pos(), QPoint(8, 85));
    QVERIFY(!label.sizingDeferred());
    if (label.isVisible() && !panel.isVisible()) { // it paints now, at its new size
        QTRY_VERIFY(atPaint.size.isValid());
        QCOMPARE(atPaint.size, sized);
    }

    label.setCaption("0"); // sized at once from now on
    QCOMPARE(label.size(), QFontMetrics(label.font()).size(0, "0"));
}

void tst_Components::lookGivesFontColourAndCharset() {
    QWidget parent;
    parent.setFont(designFont(Face::Tahoma, 11));
    Label label(&parent);
    Button button(&parent);
    label.setCaption("\xC0");
    button.setCaption("\xC0");

    label.setLook({designFont(Face::ComicSansMs, 32), {}, Charset::Cyrillic});
    button.setLook({{}, Qt::red, Charset::Cyrillic});
    QCOMPARE(label.text(), QString(QChar(0x0410)));
    QCOMPARE(button.text(), QString(QChar(0x0410)));
    QCOMPARE(label.font().pixelSize(), 32);
    QCOMPARE(button.font(), parent.font()); // no font of its own: the parent's
    QCOMPARE(button.palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(label.palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::WindowText));

    label.setLook({{}, {}, Charset::Western});
    QCOMPARE(label.text(), QString(QChar(0x00C0)));
    QCOMPARE(label.caption(), QByteArray("\xC0")); // the bytes stay as they were
}

// Tops the game sets are design pixels: at twice the scale they land twice as low.
void tst_Components::setTopFollowsTheScale() {
    QWidget parent;
    Shape shape(&parent);
    shape.setGeometry(800, 112, 66, 66);
    shape.setScale(Scale(26));

    shape.setTop(146);
    QCOMPARE(shape.geometry(), QRect(800, 292, 66, 66));
}

void tst_Components::timerStartsOnlyOnce() {
    Timer timer(nullptr);
    timer.setInterval(200);
    QVERIFY(!timer.isEnabled());

    timer.setEnabled(true);
    QTest::qWait(80);
    const int before = timer.remainingTime();
    timer.setEnabled(true); // already running: keeps its beat
    QVERIFY2(timer.remainingTime() <= before, "enabling a running timer restarted it");
    QCOMPARE(timer.timerType(), Qt::PreciseTimer);
    timer.setEnabled(false);
    QVERIFY(!timer.isActive());
}

void tst_Components::scale_data() {
    QTest::addColumn<int>("measured");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QRect>("scaled");

    QTest::newRow("as designed") << 13 << QRect(48, 328, 41, 41) << QRect(48, 328, 41, 41);
    QTest::newRow("twice") << 26 << QRect(48, 328, 41, 41) << QRect(96, 656, 82, 82);
    // 48 -> 59.1, 328 -> 403.7, right edge 89 -> 109.5, bottom edge 369 -> 454.2
    QTest::newRow("16/13, edges rounded") << 16 << QRect(48, 328, 41, 41) << QRect(59, 404, 51, 50);
    // 416 -> 320, 25 -> 19.2, 1 wide -> right edge 417 -> 320.8, 32 high -> bottom 57 -> 43.8
    QTest::newRow("10/13, the rope stays a line")
        << 10 << QRect(416, 25, 1, 32) << QRect(320, 19, 1, 25);
    QTest::newRow("no usable font") << 0 << QRect(48, 328, 41, 41) << QRect(48, 328, 41, 41);
}

void tst_Components::scale() {
    QFETCH(int, measured);
    QFETCH(QRect, design);
    QFETCH(QRect, scaled);
    QCOMPARE(Scale(measured)(design), scaled);
}

QTEST_MAIN(tst_Components)
#include "tst_components.moc"
