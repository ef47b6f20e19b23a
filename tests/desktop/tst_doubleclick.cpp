// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/DoubleClickGuard.h"

#include <QPushButton>
#include <QTest>

namespace {

// A board in miniature, each button noting its presses. The keys A and B sit side by side and N
// below A, a later key covering the row or column it shares with an earlier one; a key disables
// itself when pressed. "Menu" brings the panel back and goes; the panel
// covers the board, "Nature" over the keys and "Animals" where "Menu" is,
// and a theme hides the panel.
class Board : public QWidget {
public:
    Board() {
        resize(300, 200);
        key("A", {20, 100, 41, 41});
        key("B", {60, 100, 41, 41});
        key("N", {20, 140, 41, 41});
        QPushButton *menu = button("Menu", this, {150, 100, 60, 41});
        menu->hide();
        panel.raise(); // above the board
        panel.setGeometry(0, 0, 300, 200);
        panel.setAutoFillBackground(true);
        theme("Animals", {140, 90, 100, 41});
        theme("Nature", {10, 100, 100, 41});
        connect(menu, &QPushButton::clicked, [this, menu] {
            panel.show();
            menu->hide();
        });
    }

    QWidget panel{this};
    QStringList presses; // the names of the buttons pressed, in order

private:
    QPushButton *button(const char *name, QWidget *parent, QRect place) {
        auto *b = new QPushButton(name, parent);
        b->setObjectName(name);
        b->setGeometry(place);
        connect(b, &QPushButton::clicked, [this, name] { presses << name; });
        return b;
    }
    void key(const char *name, QRect place) {
        QPushButton *b = button(name, this, place);
        connect(b, &QPushButton::clicked, [b] { b->setEnabled(false); });
    }
    void theme(const char *name, QRect place) {
        button(name, &panel, place);
        connect(findChild<QPushButton *>(name), &QPushButton::clicked, &panel, &QWidget::hide);
    }
};

// Counts the presses Qt hands to widgets as double-clicks, guarded or not.
class DoubleClickCounter : public QObject {
public:
    DoubleClickCounter() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::MouseButtonDblClick && event->spontaneous() &&
            watched->isWidgetType())
            ++count;
        return false;
    }
};

// Two clicks as the window system reports them, the second `gapMs` after the
// first. Qt makes the second press a double-click when it comes within the
// double-click interval and distance of the first.
void clickTwice(QWindow *window, QPoint first, QPoint second, int gapMs) {
    int &time = QTest::lastMouseTimestamp;
    time += 1000; // no double-click with an earlier click
    for (const auto &[at, when] : {std::pair{first, time}, std::pair{second, time + gapMs}}) {
        const QPointF global = window->mapToGlobal(at);
        qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, {}, when);
        qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, {}, when);
    }
    time += gapMs + 1000;
}

} // namespace

class tst_DoubleClick : public QObject {
    Q_OBJECT

private slots:
    void secondPressCountsUnlessTheFirstChangedWhatLiesThere_data();
    void secondPressCountsUnlessTheFirstChangedWhatLiesThere();
};

void tst_DoubleClick::secondPressCountsUnlessTheFirstChangedWhatLiesThere_data() {
    QTest::addColumn<QString>("shown"); // "panel", "Menu" or nothing besides the keys
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("second");
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<bool>("doubleClick"); // whether Qt makes the second press a double-click
    QTest::addColumn<QStringList>("pressed");

    // A's last column is 59 (B covers 60), its last row 139 (N covers 140).
    QTest::newRow("right edge of A, left edge of B 4 px away")
        << "" << QPoint(58, 120) << QPoint(62, 120) << 80 << true << QStringList{"A", "B"};
    QTest::newRow("bottom edge of A, top edge of N 5 px away")
        << "" << QPoint(40, 137) << QPoint(40, 142) << 80 << true << QStringList{"A", "N"};
    QTest::newRow("just left of A, then A 5 px away")
        << "" << QPoint(17, 120) << QPoint(22, 120) << 80 << true << QStringList{"A"};
    QTest::newRow("just above Animals on the panel, then Animals")
        << "panel" << QPoint(190, 87) << QPoint(190, 92) << 80 << true << QStringList{"Animals"};
    QTest::newRow("A and B 40 px apart")
        << "" << QPoint(40, 120) << QPoint(80, 120) << 80 << false << QStringList{"A", "B"};
    QTest::newRow("A and B 4 px apart, 600 ms apart")
        << "" << QPoint(58, 120) << QPoint(62, 120) << 600 << false << QStringList{"A", "B"};
    // The first press disables the key: the second finds it disabled.
    QTest::newRow("double-click on A: one guess")
        << "" << QPoint(40, 120) << QPoint(40, 120) << 80 << true << QStringList{"A"};
    // The first press hides the panel: the second would land on A beneath.
    QTest::newRow("double-click on Nature: no key beneath")
        << "panel" << QPoint(40, 120) << QPoint(40, 120) << 80 << true << QStringList{"Nature"};
    // The first press brings the panel back: the second would land on Animals.
    QTest::newRow("double-click on Menu: no theme")
        << "Menu" << QPoint(180, 120) << QPoint(180, 120) << 80 << true << QStringList{"Menu"};
}

// The second press of a double-click is an ordinary press of what lies
// under the pointer, wherever the first landed, unless the first one
// showed, hid or uncovered something there.
void tst_DoubleClick::secondPressCountsUnlessTheFirstChangedWhatLiesThere() {
    QFETCH(QString, shown);
    QFETCH(QPoint, first);
    QFETCH(QPoint, second);
    QFETCH(int, gapMs);
    QFETCH(bool, doubleClick);
    QFETCH(QStringList, pressed);

    Board board;
    desktop::DoubleClickGuard guard(&board);
    board.panel.setVisible(shown == "panel");
    board.findChild<QWidget *>("Menu")->setVisible(shown == "Menu");
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    DoubleClickCounter doubleClicks;

    clickTwice(board.windowHandle(), first, second, gapMs);

    QCOMPARE(doubleClicks.count, doubleClick ? 1 : 0);
    QCOMPARE(board.presses, pressed);
}

QTEST_MAIN(tst_DoubleClick)
#include "tst_doubleclick.moc"
