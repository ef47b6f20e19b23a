// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/HeldKeyGuard.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QPushButton>
#include <QTest>

#include <set>

namespace {

// One key event as a display delivers it. A scan code of 0 is a key made up
// by a program, which carries no display time either.
struct Step {
    QEvent::Type type;
    Qt::Key key;
    quint32 scanCode;
    quint64 time;
    bool marked = false; // Qt marked it as a repeat
    bool down = false;   // the key is still down on the keyboard as it arrives
    int window = 0;      // the dialog it goes to
};

using Steps = QList<Step>;

constexpr quint32 kReturnCode = 36;
constexpr quint32 kEnterCode = 104;
constexpr quint32 kSpaceCode = 65;

quint32 scanCodeOf(Qt::Key key) {
    return key == Qt::Key_Return ? kReturnCode : key == Qt::Key_Enter ? kEnterCode : kSpaceCode;
}

Step press(Qt::Key key, quint64 time, int window = 0) {
    return {QEvent::KeyPress, key, scanCodeOf(key), time, false, true, window};
}

Step release(Qt::Key key, quint64 time, int window = 0) {
    return {QEvent::KeyRelease, key, scanCodeOf(key), time, false, false, window};
}

// A repeat as Qt marks it: a release and a press, both marked.
Steps markedRepeat(Qt::Key key, quint64 time) {
    return {{QEvent::KeyRelease, key, scanCodeOf(key), time, true, true},
            {QEvent::KeyPress, key, scanCodeOf(key), time, true, true}};
}

// A repeat on X11 that Qt did not mark: a release while the key is still
// down, and a press at the same time, each window as given.
Steps unmarkedRepeat(Qt::Key key, quint64 time, int releaseWindow = 0, int pressWindow = 0) {
    return {{QEvent::KeyRelease, key, scanCodeOf(key), time, false, true, releaseWindow},
            {QEvent::KeyPress, key, scanCodeOf(key), time, false, true, pressWindow}};
}

// A key held from `from` with repeats every 40 ms from 660 ms on, up at `until`.
Steps held(Qt::Key key, quint64 from, quint64 until, bool marked) {
    Steps steps{press(key, from)};
    for (quint64 time = from + 660; time < until; time += 40)
        steps << (marked ? markedRepeat(key, time) : unmarkedRepeat(key, time));
    steps << release(key, until);
    return steps;
}

// The same keys as a program makes them: no scan code, no time.
Steps madeUp(Steps steps) {
    for (Step &step : steps)
        step.scanCode = 0, step.time = 0;
    return steps;
}

// The same keys as Qt's accessibility bridge hands them on while a screen
// reader listens: the display's scan codes, but no time.
Steps timeless(Steps steps) {
    for (Step &step : steps)
        step.time = 0;
    return steps;
}

} // namespace

Q_DECLARE_METATYPE(Steps)

// Dialogs whose default button Return, keypad Enter and Space press, under
// a held-key guard that is told which keys are down.
class tst_HeldKeys : public QObject {
    Q_OBJECT

private slots:
    void aHeldKeyPressesOnce_data();
    void aHeldKeyPressesOnce();
};

void tst_HeldKeys::aHeldKeyPressesOnce_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("pressesInFirst");
    QTest::addColumn<int>("pressesInSecond");
    QTest::addColumn<int>("beforeTheLast"); // presses in both before the last step

    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        const QByteArray name = QMetaEnum::fromType<Qt::Key>().valueToKey(key);
        // Space presses as it comes up, Return and Enter as they go down.
        const int onRelease = key == Qt::Key_Space ? 1 : 0;
        auto row = [&](const char *what, const Steps &steps, int first, int second = 0) {
            QTest::newRow(name + ": " + what)
                << steps << first << second << first + second - onRelease;
        };
        row("held, repeats marked", held(key, 100, 2000, true), 1);
        row("held, repeats unmarked", held(key, 100, 2000, false), 1);
        row("pressed twice",
            {press(key, 100), release(key, 180), press(key, 181), release(key, 260)}, 2);
        row("held under a screen reader", timeless(held(key, 100, 2000, false)), 1);
        row("pressed twice under a screen reader",
            timeless({press(key, 100), release(key, 180), press(key, 400), release(key, 480)}), 2);
        row("pressed twice by a program",
            madeUp(held(key, 100, 200, false) + held(key, 200, 300, false)), 2);
        // A release the game never saw (it went to another program) does
        // not hold the next press back.
        row("pressed again after a release elsewhere",
            {press(key, 100), press(key, 900), release(key, 980)}, 2 - onRelease);
        // The box opened by the press takes the key's repeats. (Space opens
        // it only as it comes up.)
        if (!onRelease) {
            row("held as another window opens",
                Steps{press(key, 100)} + unmarkedRepeat(key, 760, 0, 1) +
                    unmarkedRepeat(key, 800, 1, 1) + Steps{release(key, 900, 1)},
                1);
        }
    }
}

void tst_HeldKeys::aHeldKeyPressesOnce() {
    QFETCH(Steps, steps);
    QFETCH(int, pressesInFirst);
    QFETCH(int, pressesInSecond);
    QFETCH(int, beforeTheLast);
    std::set<quint32> down;
    desktop::HeldKeyGuard guard(nullptr, [&down](quint32 code) { return down.count(code) > 0; });
    QDialog dialogs[2];
    int presses[2] = {0, 0};
    for (int i : {0, 1}) {
        auto *button = new QPushButton("OK", &dialogs[i]);
        button->setDefault(true);
        connect(button, &QPushButton::clicked, [&presses, i] { ++presses[i]; });
        dialogs[i].show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogs[i]));
        button->setFocus();
    }

    for (const Step &step : steps) {
        if (&step == &steps.back())
            QCOMPARE(presses[0] + presses[1], beforeTheLast);
        if (step.down)
            down.insert(step.scanCode);
        else
            down.erase(step.scanCode);
        const Qt::KeyboardModifiers modifiers =
            step.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        const QString text = step.key == Qt::Key_Space ? " " : "\r";
        QKeyEvent event(step.type, step.key, modifiers, step.scanCode, 0, 0, text, step.marked);
        event.setTimestamp(step.time);
        QCoreApplication::sendEvent(dialogs[step.window].windowHandle(), &event);
    }

    QCOMPARE(presses[0], pressesInFirst);
    QCOMPARE(presses[1], pressesInSecond);
}

QTEST_MAIN(tst_HeldKeys)
#include "tst_heldkeys.moc"
