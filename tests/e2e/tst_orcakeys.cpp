// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Keys typed fast, and keys held, while the screen reader Orca listens. Qt's
// accessibility bridge holds every key until Orca answers, up to 100 ms, so
// keys reach the game late, in bunches, and without their times; a key typed
// again before its release is handled is no repeat, and a key held down
// presses once.

#include "OrcaSession.h"
#include "support/ExecOnXvfb.h"
#include "support/GameOnDisplay.h"
#include "support/HeldKeys.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

XvfbDisplay *display = nullptr;

constexpr int kWaitMs = 20000;
constexpr QRgb kWhite = 0xffffffff;

} // namespace

class tst_OrcaKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keysTypedFastAllCount_data();
    void keysTypedFastAllCount();
    void aHeldKeyPressesOnce_data();
    void aHeldKeyPressesOnce();

private:
    // Starts the game in `dir`, its focus on "Animals", once Orca has seen it.
    void startGame(const QString &dir);

    QTemporaryDir m_dir;
    std::unique_ptr<OrcaSession> m_orca;
};

void tst_OrcaKeys::initTestCase() {
    if (!display->isRunning())
        QSKIP(qPrintable(display->failure()));
    if (const QString missing = OrcaSession::missingProgram(); !missing.isEmpty())
        QSKIP(qPrintable(missing + " is not installed (scripts/setup.sh test installs it)"));
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath("words") && QDir(m_dir.path()).mkpath("none"));
    QVERIFY(writeWordLists(m_dir.filePath("words"), "YZ"));
    m_orca = std::make_unique<OrcaSession>(display->name(), m_dir.filePath("session"));
    QVERIFY2(m_orca->start(), qPrintable(m_orca->failure()));
}

void tst_OrcaKeys::cleanupTestCase() {
    m_orca.reset(); // stops the game, Orca, the speech and the bus
}

void tst_OrcaKeys::startGame(const QString &dir) {
    QVERIFY2(m_orca->startGame(TERNOLAX_BINARY, m_dir.filePath(dir)),
             qPrintable(m_orca->failure()));
    // Orca names the window as it comes; the focus on "Animals" it says too,
    // mostly, but a game started again in the same session may go unsaid.
    QVERIFY2(!m_orca->await("Ternolax").isEmpty(), qPrintable(m_orca->failure()));
}

void tst_OrcaKeys::keysTypedFastAllCount_data() {
    QTest::addColumn<QString>("key");
    for (int run = 1; run <= 5; ++run) {
        for (const char *key : {"space", "Return"})
            QTest::addRow("Tab %s, run %d", key, run) << QString(key);
    }
}

// "Tab Space" or "Tab Return" five times at 50 ms a key, in a round of YZ:
// A to E, five wrong letters, five parts of the figure.
void tst_OrcaKeys::keysTypedFastAllCount() {
    QFETCH(QString, key);
    startGame("words");
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(!m_orca->press("space", "A word of 2 letters").isEmpty(),
             qPrintable(m_orca->failure()));
    GameOnDisplay &game = m_orca->game();
    QVERIFY(QTest::qWaitFor([&] { return game.pixelAt({432, 28}) == kWhite; }, kWaitMs));

    QStringList keys = {"key", "--delay", "50"};
    for (int i = 0; i < 5; ++i)
        keys << "Tab" << key;
    game.xdotool(keys);

    QVERIFY2(QTest::qWaitFor([&] { return game.figureParts() >= 5; }, kWaitMs),
             qPrintable(QString("%1 of 5 letters guessed").arg(game.figureParts())));
    QTest::qWait(1000);
    QCOMPARE(game.figureParts(), 5);
}

void tst_OrcaKeys::aHeldKeyPressesOnce_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("onTheBox"); // else on "Animals", which has the focus at start
    QTest::addColumn<RepeatRate>("rate");
    for (const RepeatRate &rate : kRepeatRates) {
        // Orca takes the keypad's keys, keypad Enter included, for its own
        // commands: the game never gets them.
        for (const char *key : {"Return", "space"}) {
            for (bool onTheBox : {false, true}) {
                QTest::addRow("%s on %s, repeats after %d ms at %d/s", key,
                              onTheBox ? "the box" : "a button of the game", rate.delayMs,
                              rate.perSecond)
                    << QString(key) << onTheBox << rate;
            }
        }
    }
}

// With no word lists, "Animals" opens an error box. Held for 3 s, past the
// keyboard's repeat delay, a key on "Animals" opens one box, and its
// repeats do not answer it; on the box, it answers the box and presses
// nothing beneath it.
void tst_OrcaKeys::aHeldKeyPressesOnce() {
    QFETCH(QString, key);
    QFETCH(bool, onTheBox);
    QFETCH(RepeatRate, rate);
    startGame("none");
    if (QTest::currentTestFailed())
        return;
    GameOnDisplay &game = m_orca->game();
    game.run("xset", {"r", "rate", QString::number(rate.delayMs), QString::number(rate.perSecond)});
    // The box's title is the game's file name; the search ignores case, so
    // it finds the game's window too.
    const auto boxes = [&] {
        int found = 0;
        for (const QString &window :
             game.xdotool({"search", "--onlyvisible", "--name", "^ternolax$"}).split('\n')) {
            found += !window.isEmpty() && game.xdotool({"getwindowname", window}) == "ternolax";
        }
        return found;
    };
    if (onTheBox) {
        QVERIFY2(!m_orca->press("space", "File not found").isEmpty(),
                 qPrintable(m_orca->failure()));
        QCOMPARE(boxes(), 1);
    }

    game.xdotool({"keydown", key});
    QTest::qWait(3000);
    game.xdotool({"keyup", key});
    const int expected = onTheBox ? 0 : 1;
    QVERIFY2(QTest::qWaitFor([&] { return boxes() == expected; }, kWaitMs),
             qPrintable(QString("%1 boxes").arg(boxes())));
    QTest::qWait(2000); // the last repeats have reached the game
    QCOMPARE(boxes(), expected);
}

int main(int argc, char *argv[]) {
    return execOnXvfb<tst_OrcaKeys>(argc, argv, display);
}

#include "tst_orcakeys.moc"
