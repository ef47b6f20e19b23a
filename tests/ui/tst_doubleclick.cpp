// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/DoubleClickGuard.h"

#include <QPushButton>
#include <QTest>

// Two buttons in one place, "A" above "B", under a double-click guard.
class tst_DoubleClick : public QObject {
    Q_OBJECT

private slots:
    void secondPressCountsOnlyWhereTheFirstLanded_data();
    void secondPressCountsOnlyWhereTheFirstLanded();
};

void tst_DoubleClick::secondPressCountsOnlyWhereTheFirstLanded_data() {
    QTest::addColumn<bool>("clickHidesA");
    QTest::addColumn<int>("clicksOnA");
    QTest::addColumn<int>("clicksOnB");

    QTest::newRow("A stays: both presses are A's") << false << 2 << 0;
    // The first click hides A, so the second press falls where B now lies and must not count as a
    // click on it.
    QTest::newRow("A's click uncovers B: B is not pressed") << true << 1 << 0;
}

void tst_DoubleClick::secondPressCountsOnlyWhereTheFirstLanded() {
    QFETCH(bool, clickHidesA);
    QFETCH(int, clicksOnA);
    QFETCH(int, clicksOnB);
    QWidget window;
    window.resize(200, 100);
    ui::DoubleClickGuard guard(&window);
    // The later sibling is stacked on top, so creating b first puts A above B in their shared
    // rectangle.
    QPushButton b("B", &window), a("A", &window);
    for (QPushButton *button : {&b, &a})
        button->setGeometry(10, 10, 100, 40);
    int onA = 0, onB = 0;
    connect(&a, &QPushButton::clicked, [&] {
        ++onA;
        a.setVisible(!clickHidesA);
    });
    connect(&b, &QPushButton::clicked, [&] { ++onB; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Sent to the window rather than to a button, so the receiver is found by position at each
    // press. The point is the centre of both buttons: 10 + 100/2 = 60 and 10 + 40/2 = 30.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(60, 30));

    QCOMPARE(onA, clicksOnA);
    QCOMPARE(onB, clicksOnB);
}

QTEST_MAIN(tst_DoubleClick)
#include "tst_doubleclick.moc"
