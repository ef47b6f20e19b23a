// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/GallowsPicture.h"
#include "ui/Components.h"

#include <QTest>

#include <memory>

using namespace Unit1;

// The picture that stands for the gallows' shapes, on a few shapes alone:
// no form is built.
class tst_GallowsPicture : public QObject {
    Q_OBJECT

private slots:
    void init();
    // Deletes the shapes along with the board, their Qt parent; the plain pointers in m_shapes
    // then dangle until init() clears them.
    void cleanup() { m_board.reset(); }
    void itIsNamedByWhatShows_data();
    void itIsNamedByWhatShows();
    void itLiesAroundItsShapesAndHidesBeneathAPanel();

private:
    ui::Shape *shape(QRect place);
    std::unique_ptr<GallowsPicture> picture();

    std::unique_ptr<QWidget> m_board;
    std::vector<ui::Shape *> m_shapes; // six parts, six falling, the fallen beam, the medal
};

// Each shape is hidden explicitly, because a child that was never hidden would appear together
// with its parent when init() shows the board.
ui::Shape *tst_GallowsPicture::shape(QRect place) {
    auto *shape = new ui::Shape(m_board.get());
    shape->setGeometry(place);
    shape->hide();
    m_shapes.push_back(shape);
    return shape;
}

void tst_GallowsPicture::init() {
    m_board = std::make_unique<QWidget>();
    m_board->resize(300, 200);
    m_shapes.clear();
    // Steps of 10 across and 5 down keep the 9-wide shapes apart: shape 0 lies at (40, 30) and
    // shape 13 at (170, 95).
    for (int i = 0; i < 14; ++i)
        shape(QRect(40 + 10 * i, 30 + 5 * i, 9, 41));
    m_board->show();
}

// Relies on init() having made all fourteen shapes, since their order in m_shapes alone decides
// which role each one gets.
std::unique_ptr<GallowsPicture> tst_GallowsPicture::picture() {
    const auto &s = m_shapes;
    return std::make_unique<GallowsPicture>(
        nullptr, GallowsShapes{.figure = {s[0], s[1], s[2], s[3], s[4], s[5]},
                               .falling = {s[6], s[7], s[8], s[9], s[10], s[11]},
                               .collapsed = s[12],
                               .medal = s[13],
                               .all = {s.begin(), s.end()}});
}

void tst_GallowsPicture::itIsNamedByWhatShows_data() {
    QTest::addColumn<QList<int>>("shown"); // indexes into m_shapes
    QTest::addColumn<QString>("name");
    QTest::newRow("nothing") << QList<int>{} << "The empty gallows.";
    QTest::newRow("one part") << QList<int>{0} << "The gallows with head.";
    QTest::newRow("two parts") << QList<int>{0, 1} << "The gallows with head and body.";
    QTest::newRow("the whole figure")
        << QList<int>{0, 1, 2, 3, 4, 5}
        << "The gallows with head, body, left arm, right arm, left leg and right leg.";
    // Index 9 is a falling shape, and one such shape outweighs the five figure parts shown with
    // it.
    QTest::newRow("a part falling") << QList<int>{0, 1, 2, 3, 4, 9} << "The gallows is collapsing.";
    QTest::newRow("the post fallen") << QList<int>{0, 11} << "The gallows is collapsing.";
    // Index 12, the fallen beam, decides the name even with all six falling shapes in view.
    QTest::newRow("the beam fallen")
        << QList<int>{0, 6, 7, 8, 9, 10, 11, 12} << "The gallows lies collapsed on the figure.";
    QTest::newRow("the medal") << QList<int>{0, 1, 2, 3, 4, 5, 13}
                               << "The figure stands freed, with its medal.";
}

void tst_GallowsPicture::itIsNamedByWhatShows() {
    QFETCH(QList<int>, shown);
    QFETCH(QString, name);
    for (int i : shown)
        m_shapes[size_t(i)]->show();
    QCOMPARE(picture()->description(), name);
}

void tst_GallowsPicture::itLiesAroundItsShapesAndHidesBeneathAPanel() {
    const auto gallows = picture();
    // The first and last shapes span the whole row: 139 by 106 pixels from (40, 30). Every shape
    // is still hidden here, so the area and isSeen() must not depend on which shapes show.
    const QRect around = QRect(40, 30, 9, 41).united(QRect(170, 95, 9, 41));
    QCOMPARE(gallows->screenArea(), QRect(m_board->mapToGlobal(around.topLeft()), around.size()));
    QVERIFY(gallows->isSeen());

    // A later child of the same parent is stacked on top, so the panel covers the shapes without
    // being raised.
    ui::Panel panel(m_board.get()); // above every shape
    panel.setGeometry(m_board->rect());
    panel.show();
    QVERIFY(!gallows->isSeen());
    panel.hide();
    QVERIFY(gallows->isSeen());
    // Hiding the board hides its children too, so the picture must go with it though no panel
    // covers it.
    m_board->hide();
    QVERIFY(!gallows->isSeen());
}

QTEST_MAIN(tst_GallowsPicture)
#include "tst_gallowspicture.moc"
