// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/HeldKeyGuard.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <utility>

namespace {

// One key event as the display sends it, with the time it stamps it with. A
// scan code of 0 is a key made up by a program, which carries no time.
struct Step {
    QEvent::Type type;
    Qt::Key key;
    quint32 scanCode;
    quint64 time;
    bool marked = false; // Qt marked it as a repeat
    int window = 0;      // the dialog it goes to
};

using Steps = QList<Step>;

constexpr quint32 kReturnCode = 36;
constexpr quint32 kEnterCode = 104;
constexpr quint32 kSpaceCode = 65;
constexpr quint32 kTabCode = 23;

quint32 scanCodeOf(Qt::Key key) {
    switch (key) {
    case Qt::Key_Return:
        return kReturnCode;
    case Qt::Key_Enter:
        return kEnterCode;
    case Qt::Key_Tab:
        return kTabCode;
    default:
        return kSpaceCode;
    }
}

Step press(Qt::Key key, quint64 time, int window = 0) {
    return {QEvent::KeyPress, key, scanCodeOf(key), time, false, window};
}

Step release(Qt::Key key, quint64 time, int window = 0) {
    return {QEvent::KeyRelease, key, scanCodeOf(key), time, false, window};
}

// A repeat as Qt marks it: a release and a press, both marked.
Steps markedRepeat(Qt::Key key, quint64 time) {
    return {{QEvent::KeyRelease, key, scanCodeOf(key), time, true},
            {QEvent::KeyPress, key, scanCodeOf(key), time, true}};
}

// A repeat on X11 that Qt did not mark: a release and a press at the same
// time, each to the window given.
Steps unmarkedRepeat(Qt::Key key, quint64 time, int releaseWindow = 0, int pressWindow = 0) {
    return {{QEvent::KeyRelease, key, scanCodeOf(key), time, false, releaseWindow},
            {QEvent::KeyPress, key, scanCodeOf(key), time, false, pressWindow}};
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

// How the keys reach the guard: as sent, each with its time, the guard
// hearing nothing of the display (as off X11); with the guard hearing each
// key from the display just before Qt hands it on (the display has sent
// nothing more yet); or as Qt's accessibility bridge hands them on while a
// screen reader listens, without their times, the display's records of them
// heard long before or just before.
enum class Delivery { AsSent, HeardInStep, BridgedHeardAhead, BridgedHeardInStep };

} // namespace

Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(Delivery)

// Dialogs whose default button Return, keypad Enter and Space press, under
// a held-key guard, the keys delivered as the display sent them, in four
// ways.
class tst_HeldKeys : public QObject {
    Q_OBJECT

private slots:
    void aHeldKeyPressesOnce_data();
    void aHeldKeyPressesOnce();
};

void tst_HeldKeys::aHeldKeyPressesOnce_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<Delivery>("delivery");
    QTest::addColumn<int>("pressesInFirst");
    QTest::addColumn<int>("pressesInSecond");
    QTest::addColumn<int>("beforeTheLast"); // presses in both before the last step

    const std::pair<Delivery, const char *> deliveries[] = {
        {Delivery::AsSent, "as sent"},
        {Delivery::HeardInStep, "heard in step"},
        {Delivery::BridgedHeardAhead, "bridged, heard ahead"},
        {Delivery::BridgedHeardInStep, "bridged, heard in step"},
    };
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        const QByteArray name = QMetaEnum::fromType<Qt::Key>().valueToKey(key);
        // Space presses as it comes up, Return and Enter as they go down.
        const int onRelease = key == Qt::Key_Space ? 1 : 0;
        for (const auto &[delivery, how] : deliveries) {
            auto row = [&](const char *what, const Steps &steps, int first, int second = 0) {
                QTest::newRow(name + ", " + how + ": " + what)
                    << steps << delivery << first << second << first + second - onRelease;
            };
            row("held, repeats marked", held(key, 100, 2000, true), 1);
            row("held, repeats unmarked", held(key, 100, 2000, false), 1);
            row("pressed twice",
                {press(key, 100), release(key, 180), press(key, 181), release(key, 260)}, 2);
            // Typed while the game is stopped, or while a screen reader
            // holds the keys: the second press is down before the game
            // handles the first release.
            row("typed between Tabs",
                {press(key, 100), release(key, 160), press(Qt::Key_Tab, 220),
                 release(Qt::Key_Tab, 230), press(key, 280), release(key, 520)},
                2);
            row("typed at 50 ms a key",
                {press(key, 100), release(key, 125), press(key, 150), release(key, 175),
                 press(key, 200), release(key, 225)},
                3);
            // A release the game never saw (it went to another program) does
            // not hold the next press back.
            row("pressed again after a release elsewhere",
                {press(key, 100), press(key, 900), release(key, 980)}, 2 - onRelease);
            // The box opened by the press takes the key's repeats. (Space
            // opens it only as it comes up.)
            if (!onRelease) {
                row("held as another window opens",
                    Steps{press(key, 100)} + unmarkedRepeat(key, 760, 0, 1) +
                        unmarkedRepeat(key, 800, 1, 1) + Steps{release(key, 900, 1)},
                    1);
            }
            if (delivery == Delivery::AsSent) {
                row("pressed twice by a program",
                    madeUp(held(key, 100, 200, false) + held(key, 200, 300, false)), 2);
            }
        }
    }
}

void tst_HeldKeys::aHeldKeyPressesOnce() {
    QFETCH(Steps, steps);
    QFETCH(Delivery, delivery);
    QFETCH(int, pressesInFirst);
    QFETCH(int, pressesInSecond);
    QFETCH(int, beforeTheLast);
    desktop::HeldKeyGuard guard(nullptr);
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

    const bool bridged =
        delivery == Delivery::BridgedHeardAhead || delivery == Delivery::BridgedHeardInStep;
    auto hear = [&](const Step &step) { guard.displaySent(step.type, step.scanCode, step.time); };
    if (delivery == Delivery::BridgedHeardAhead)
        std::ranges::for_each(steps, hear);
    for (const Step &step : steps) {
        if (&step == &steps.back())
            QTRY_COMPARE(presses[0] + presses[1], beforeTheLast);
        if (delivery == Delivery::HeardInStep || delivery == Delivery::BridgedHeardInStep)
            hear(step);
        const Qt::KeyboardModifiers modifiers =
            step.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        const QString text = step.key == Qt::Key_Space ? " "
                             : step.key == Qt::Key_Tab ? "\t"
                                                       : "\r";
        QKeyEvent event(step.type, step.key, modifiers, step.scanCode, 0, 0, text, step.marked);
        event.setTimestamp(bridged ? 0 : step.time);
        QCoreApplication::sendEvent(dialogs[step.window].windowHandle(), &event);
    }

    // A last release may wait a moment for a press that would make it a repeat.
    QTRY_COMPARE(presses[0], pressesInFirst);
    QTRY_COMPARE(presses[1], pressesInSecond);
}

QTEST_MAIN(tst_HeldKeys)
#include "tst_heldkeys.moc"
