// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Draws.h"
#include "game/FixedRandom.h"
#include "game/RandomSource.h"

#include <QTest>

using game::UsedMarks;

// The data table below has a UsedMarks column, and QTest keeps column values by metatype. The
// macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(game::UsedMarks)

namespace {

UsedMarks marks(std::initializer_list<int> numbers) {
    UsedMarks used;
    // The word number is the index itself, so word 1 is used[1] and word 12 is used[12].
    for (int k : numbers)
        used[k] = 1;
    return used;
}

} // namespace

class tst_Draws : public QObject {
    Q_OBJECT

private slots:
    void firstDrawIgnoresMarks();
    void nextDrawTakesFirstUnmarkedFromStart_data();
    void nextDrawTakesFirstUnmarkedFromStart();
    void clockSeededDrawsCoverEveryNumber();
    void seedsTicksApartDrawEvenly_data();
    void seedsTicksApartDrawEvenly();
};

void tst_Draws::firstDrawIgnoresMarks() {
    UsedMarks used = marks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // The source yields 11, then 0, and a draw adds one, so word 12 comes first and word 1 second,
    // though both are already marked.
    game::FixedRandom random{11, 0};
    QCOMPARE(game::firstDraw(used, random), 12);
    QCOMPARE(game::firstDraw(used, random), 1);
    UsedMarks fresh;
    game::FixedRandom four{3};
    QCOMPARE(game::firstDraw(fresh, four), 4);
    // The draw also marks its number in the caller's array.
    QCOMPARE(fresh[4], 1);
}

void tst_Draws::nextDrawTakesFirstUnmarkedFromStart_data() {
    QTest::addColumn<UsedMarks>("used");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("wordNo");
    QTest::addColumn<int>("skipped");

    QTest::newRow("unmarked start") << marks({}) << 3 << 3 << 0;
    // Words 7 to 12 are six marked numbers, passed over before the search wraps to 1. Marks 5 and
    // 6 are never reached.
    QTest::newRow("marks 5-12, start 7 wraps to 1")
        << marks({5, 6, 7, 8, 9, 10, 11, 12}) << 7 << 1 << 6;
    QTest::newRow("wraps from 12") << marks({12}) << 12 << 1 << 1;
    QTest::newRow("all marked stays at start")
        << marks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) << 4 << 4 << 12;
    // From 3 the search passes ten marks up to 12, then word 1, which makes 11 before it finds 2.
    QTest::newRow("one left behind start")
        << marks({1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) << 3 << 2 << 11;
}

void tst_Draws::nextDrawTakesFirstUnmarkedFromStart() {
    QFETCH(UsedMarks, used);
    QFETCH(int, start);
    QFETCH(int, wordNo);
    QFETCH(int, skipped);

    // Word numbers start at 1 but the source counts from 0, so start 7 is scripted as 6.
    game::FixedRandom random{start - 1};
    const game::NextDraw draw = game::nextDraw(used, random);
    QCOMPARE(draw.wordNo, wordNo);
    QCOMPARE(draw.skipped, skipped);
    QCOMPARE(used[wordNo], 1);
}

void tst_Draws::clockSeededDrawsCoverEveryNumber() {
    game::ClockSeededRandom random;
    int counts[12] = {};
    // With 12 equally likely numbers the standard deviation of a count is about 30, so the bounds
    // of 300 either side leave chance failures practically impossible.
    for (int i = 0; i < 12000; ++i) {
        const int n = random.below(12);
        QVERIFY(n >= 0 && n < 12);
        ++counts[n];
    }
    // Uniform: each number near 1000; a stuck or skewed seed would miss by far.
    for (int count : counts)
        QVERIFY2(count > 700 && count < 1300, qPrintable(QString::number(count)));
}

void tst_Draws::seedsTicksApartDrawEvenly_data() {
    QTest::addColumn<quint32>("step");
    // Draws in quick succession read the clock a few nanoseconds apart.
    for (quint32 step : {1u, 2u, 3u, 5u, 8u, 64u, 1000u})
        QTest::addRow("seeds %u ticks apart", step) << step;
}

void tst_Draws::seedsTicksApartDrawEvenly() {
    QFETCH(quint32, step);
    int counts[12] = {};
    // The largest seed, at step 1000, is 1000 + 11999 * 1000 = 12000000, so quint32 does not wrap.
    for (quint32 i = 0; i < 12000; ++i)
        ++counts[game::drawSeeded(1000 + i * step, 12)];
    for (int count : counts)
        QVERIFY2(count > 700 && count < 1300, qPrintable(QString::number(count)));
}

QTEST_GUILESS_MAIN(tst_Draws)
#include "tst_draws.moc"
