// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/DoubleClickGuard.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A board in miniature, each button noting its presses. The keys A and B sit side by side and N
// below A, a later key covering the row or column it shares with an earlier one; a key disables
// itself when pressed. C stays enabled. "Menu" brings the panel back and goes; the panel
// covers the board, "Nature" over the keys and "Animals" where "Menu" is,
// and a theme hides the panel.
class Board : public QWidget {
public:
    Board() {
        resize(300, 200);
        key("A", {20, 100, 41, 41});
        key("B", {60, 100, 41, 41});
        key("N", {20, 140, 41, 41});
        button("C", this, {240, 150, 41, 41});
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

// One click of a burst: where, and how long after the click before it.
struct Click {
    QPoint at;
    int afterMs = 0;
};
using Clicks = QList<Click>;

// `count` clicks on one spot, `gapMs` apart.
Clicks burst(QPoint at, int count, int gapMs = 80) {
    Clicks clicks;
    for (int i = 0; i < count; ++i)
        clicks << Click{at, i == 0 ? 0 : gapMs};
    return clicks;
}

// What shows "Menu" besides the clicks, and when: nothing; the loss
// sequence's timer while the first click's button is down, or once it is up;
// or a call queued behind the first click.
enum class Later { Nothing, TimerWhileHeld, TimerAfterFirstClick, QueuedCallAfterFirstClick };

} // namespace

Q_DECLARE_METATYPE(Clicks)
Q_DECLARE_METATYPE(Later)

class tst_DoubleClick : public QObject {
    Q_OBJECT

private slots:
    void aBurstPressesWhatTheFirstClickLeftThere_data();
    void aBurstPressesWhatTheFirstClickLeftThere();

private:
    // Presses and releases as the window system reports them, stamped with
    // the gaps between the clicks; Qt makes a press a double-click when it
    // comes within the double-click interval and distance of the one before.
    // `later` runs where `when` says.
    void play(QWindow *window, const Clicks &clicks, Later when,
              const std::function<void()> &later);
};

void tst_DoubleClick::play(QWindow *window, const Clicks &clicks, Later when,
                           const std::function<void()> &later) {
    int &time = QTest::lastMouseTimestamp;
    time += 1000; // no double-click with an earlier click
    for (qsizetype i = 0; i < clicks.size(); ++i) {
        const QPoint at = clicks[i].at;
        const QPointF global = window->mapToGlobal(at);
        time += clicks[i].afterMs;
        qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, {}, time);
        if (i == 0 && when == Later::TimerWhileHeld)
            later();
        qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, {}, time);
        if (i == 0 &&
            (when == Later::TimerAfterFirstClick || when == Later::QueuedCallAfterFirstClick))
            later();
    }
    time += 1000;
}

void tst_DoubleClick::aBurstPressesWhatTheFirstClickLeftThere_data() {
    QTest::addColumn<QString>("shown"); // "panel", "Menu" or nothing besides the keys
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<Later>("later");      // what else shows "Menu", and when
    QTest::addColumn<int>("doubleClicks"); // how many presses Qt makes double-clicks
    QTest::addColumn<QStringList>("pressed");

    const auto pair = [](QPoint first, QPoint second, int gapMs) {
        return Clicks{{first}, {second, gapMs}};
    };
    const QStringList nature{"Nature"};

    // Quick clicks where nothing was shown or hidden: each presses what lies there.
    // A's last column is 59 (B covers 60), its last row 139 (N covers 140).
    QTest::newRow("right edge of A, left edge of B 4 px away")
        << "" << pair({58, 120}, {62, 120}, 80) << Later::Nothing << 1 << QStringList{"A", "B"};
    QTest::newRow("bottom edge of A, top edge of N 5 px away")
        << "" << pair({40, 137}, {40, 142}, 80) << Later::Nothing << 1 << QStringList{"A", "N"};
    QTest::newRow("just left of A, then A 5 px away")
        << "" << pair({17, 120}, {22, 120}, 80) << Later::Nothing << 1 << QStringList{"A"};
    QTest::newRow("just above Animals on the panel, then Animals")
        << "panel" << pair({190, 87}, {190, 92}, 80) << Later::Nothing << 1
        << QStringList{"Animals"};
    QTest::newRow("A and B 40 px apart")
        << "" << pair({40, 120}, {80, 120}, 80) << Later::Nothing << 0 << QStringList{"A", "B"};
    QTest::newRow("A and B 4 px apart, 600 ms apart")
        << "" << pair({58, 120}, {62, 120}, 600) << Later::Nothing << 0 << QStringList{"A", "B"};
    // The first press disables the key: the second finds it disabled.
    QTest::newRow("double-click on A: one guess")
        << "" << burst({40, 120}, 2) << Later::Nothing << 1 << QStringList{"A"};
    QTest::newRow("triple click on C: three presses")
        << "" << burst({260, 170}, 3) << Later::Nothing << 1 << QStringList(3, "C");
    QTest::newRow("four clicks on C: four presses")
        << "" << burst({260, 170}, 4) << Later::Nothing << 2 << QStringList(4, "C");

    // The first press hides the panel: no further press of the burst lands on A beneath.
    QTest::newRow("double-click on Nature: no key beneath")
        << "panel" << burst({40, 120}, 2) << Later::Nothing << 1 << nature;
    QTest::newRow("triple click on Nature: no key beneath")
        << "panel" << burst({40, 120}, 3) << Later::Nothing << 1 << nature;
    QTest::newRow("four clicks on Nature: no key beneath")
        << "panel" << burst({40, 120}, 4) << Later::Nothing << 2 << nature;
    // Each click within the distance of the one before, the last 12 px from the first.
    QTest::newRow("clicks creeping off Nature 4 px at a time: no key beneath")
        << "panel" << Clicks{{{40, 120}}, {{44, 120}, 80}, {{48, 120}, 80}, {{52, 120}, 80}}
        << Later::Nothing << 2 << nature;
    // The first press brings the panel back: no further press lands on Animals.
    QTest::newRow("double-click on Menu: no theme")
        << "Menu" << burst({180, 120}, 2) << Later::Nothing << 1 << QStringList{"Menu"};
    QTest::newRow("triple click on Menu: no theme")
        << "Menu" << burst({180, 120}, 3) << Later::Nothing << 1 << QStringList{"Menu"};
    // A click too far from, or too long after, the one before starts a burst of its own.
    QTest::newRow("double-click on Nature, a third click 6 px away: A")
        << "panel" << Clicks{{{40, 120}}, {{40, 120}, 80}, {{46, 120}, 80}} << Later::Nothing << 1
        << QStringList{"Nature", "A"};
    QTest::newRow("double-click on Nature, a third click 600 ms later: A")
        << "panel" << Clicks{{{40, 120}}, {{40, 120}, 80}, {{40, 120}, 600}} << Later::Nothing << 1
        << QStringList{"Nature", "A"};
    QTest::newRow("Nature, then a click 6 px away: A")
        << "panel" << pair({40, 120}, {46, 120}, 80) << Later::Nothing << 0
        << QStringList{"Nature", "A"};

    // Menu shown where the first click landed, but not by its handler: the second click presses it.
    QTest::newRow("Menu shown by the timer between the clicks")
        << "" << burst({180, 120}, 2) << Later::TimerAfterFirstClick << 1 << QStringList{"Menu"};
    QTest::newRow("Menu shown by the timer while the first click is held")
        << "" << burst({180, 120}, 2) << Later::TimerWhileHeld << 1 << QStringList{"Menu"};
    QTest::newRow("Menu shown by a call queued behind the first click")
        << "" << burst({180, 120}, 2) << Later::QueuedCallAfterFirstClick << 1
        << QStringList{"Menu"};
}

// A burst of quick clicks on one spot presses what lay under the pointer at
// its first click: a further press of the burst is dropped where the first
// click's own handler showed or hid something, and is an ordinary press
// anywhere else.
void tst_DoubleClick::aBurstPressesWhatTheFirstClickLeftThere() {
    QFETCH(QString, shown);
    QFETCH(Clicks, clicks);
    QFETCH(Later, later);
    QFETCH(int, doubleClicks);
    QFETCH(QStringList, pressed);

    Board board;
    desktop::DoubleClickGuard guard(&board);
    board.panel.setVisible(shown == "panel");
    auto *menu = board.findChild<QWidget *>("Menu");
    menu->setVisible(shown == "Menu");
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    DoubleClickCounter counter;

    // The timer beats as the event loop would have it beat, before the loop
    // gets to anything posted; a queued call comes with the posted events.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, menu, &QWidget::show);
    play(board.windowHandle(), clicks, later, [&] {
        if (later == Later::QueuedCallAfterFirstClick) {
            QMetaObject::invokeMethod(menu, &QWidget::show, Qt::QueuedConnection);
            QCoreApplication::sendPostedEvents();
        } else {
            timer.start(60000);
            QTimerEvent beat(timer.timerId());
            QCoreApplication::sendEvent(&timer, &beat);
            timer.stop();
        }
        QVERIFY(menu->isVisible());
    });

    QCOMPARE(counter.count, doubleClicks);
    QCOMPARE(board.presses, pressed);
}

QTEST_MAIN(tst_DoubleClick)
#include "tst_doubleclick.moc"
