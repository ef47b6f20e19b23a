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
    QVERIFY2(!result.failure, qPrintable(result.failure ? result.failure->invariant + ": " +
                                                              result.failure->what + "; reproducer: " +
                                                              toText(result.reproducer)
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

// Every fault the monkey found, as the events that showed it.
void tst_Monkey::reproducers_data() {
    QTest::addColumn<QString>("events");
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
