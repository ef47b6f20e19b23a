// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey/Driver.h"
#include "support/TestMain.h"

#include <QCryptographicHash>

using namespace monkey;

namespace {

constexpr std::uint64_t kSeed = 14;
constexpr std::int64_t kShortRun = 20000;
constexpr double kShrinkSeconds = 60;

// What the game showed and held after each event, one digest per event.
QList<QByteArray> trace(Play &play, const Events &events) {
    QList<QByteArray> digests;
    for (const Event &event : events) {
        if (const auto failure = play.step(event))
            digests << failure->invariant.toUtf8();
        digests << QCryptographicHash::hash(play.state().board.join('\n').toUtf8(),
                                            QCryptographicHash::Sha1);
    }
    return digests;
}

} // namespace

// The monkey: random clicks, keys, timer beats, error boxes answered and
// word lists swapped, with the game's invariants checked after every event.
class tst_Monkey : public QObject {
    Q_OBJECT

private slots:
    void shortRunKeepsEveryInvariant();
    void aListOfEventsReplaysItsRun();
    void reproducers_data();
    void reproducers();
};

void tst_Monkey::shortRunKeepsEveryInvariant() {
    const RunResult result = run(kSeed, kShortRun, kShrinkSeconds);
    QVERIFY2(!result.failure,
             qPrintable(result.failure ? result.failure->invariant + ": " + result.failure->what +
                                             "; reproducer: " + toText(result.reproducer)
                                       : QString()));
    QCOMPARE(result.tally.events, kShortRun);
    // The run went where the invariants speak: rounds won, lost and refused.
    QVERIFY(result.tally.wins > 0);
    QVERIFY(result.tally.losses > 0);
    QVERIFY(result.tally.failedLoads > 0);
}

// A run is its list of events: played from the seed, or from the list's
// printed text on a fresh form, the game goes through the same states.
void tst_Monkey::aListOfEventsReplaysItsRun() {
    EventSource source(kSeed + 1);
    Events events;
    QList<QByteArray> fromSeed;
    {
        Play play;
        QVERIFY(play.ready());
        for (int i = 0; i < 1500; ++i) {
            events.push_back(source.next());
            fromSeed << trace(play, {events.back()});
        }
    }
    const auto printed = eventsFromText(toText(events, std::vector<bool>(events.size(), true)));
    QVERIFY(printed);
    QCOMPARE(*printed, events);
    Play play;
    QVERIFY(play.ready());
    QCOMPARE(trace(play, *printed), fromSeed);
}

// Every fault the monkey found, as the shrunk events that showed it. Each
// row broke an invariant (or froze the window) on the game as it stood
// before the mends that fixed it.
void tst_Monkey::reproducers_data() {
    QTest::addColumn<QString>("events");

    // Six wrong letters on "CAT", then the timer beat on after step 12.
    QTest::newRow("the timer beat on after the loss")
        << QStringLiteral("key Space draw 1; click 67,377; click 515,334; click 224,386; "
                          "key Backtab; key Return; click 509,386; dclick 121,402; tick; tick; "
                          "tick; tick; tick; tick; tick; tick; tick; tick; tick; tick");
    // A lost round, the list taken away, "Next Word": the keys took guesses
    // on no word, and the first one won.
    QTest::newRow("a free round after a failed load")
        << QStringLiteral("key Space draw 7; click 354,343; dclick 198,349; click 549,385; "
                          "dclick 474,335; click 262,384; dclick 330,400; tick; tick; tick; "
                          "tick; tick; tick; tick; tick; tick; tick; tick; tick; "
                          "swap Animals.txt missing; click 127,162 draw 2");
    QTest::newRow("an empty list gave a round")
        << QStringLiteral("swap Animals.txt empty; dclick 210,154 draw 11");
    // The second press of a double-click on "Nature" guessed the letter the
    // panel had covered.
    QTest::newRow("a double-click on a theme guessed a letter")
        << QStringLiteral("dclick 340,355 draw 0");
    // The list was opened as a file and waited for a writer for ever.
    QTest::newRow("a named pipe froze the window")
        << QStringLiteral("swap Clothes.txt fifo; click 230,240 draw 1");
    QTest::newRow("CR CR LF read as two lines")
        << QStringLiteral("swap Animals.txt cr-cr-lf; click 210,154 draw 1");
    QTest::newRow("a long line before the word drawn refused it")
        << QStringLiteral("swap Body.txt 14-letters; click 210,190 draw 2");
}

void tst_Monkey::reproducers() {
    QFETCH(QString, events);
    const auto parsed = eventsFromText(events);
    QVERIFY2(parsed, "not a list of events");
    const auto failure = replay(*parsed);
    QVERIFY2(!failure, qPrintable(failure ? QStringLiteral("%1 after event %2: %3")
                                                .arg(failure->invariant)
                                                .arg(failure->index + 1)
                                                .arg(failure->what)
                                          : QString()));
}

TERNOLAX_TEST_MAIN(tst_Monkey)
#include "tst_monkey.moc"
