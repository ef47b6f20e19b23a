// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// In-process timings on the offscreen form: a letter click until the window
// is repainted, a whole round of 26 clicks, and the beat of the loss sequence.
// Prints "name value" lines for scripts/bench.sh.

#include "support/FormHarness.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Unit1;

namespace {

constexpr int kRounds = 200;
constexpr int kLosses = 5;

// Counts paints anywhere in the window, so a measured click ends only once
// what it changed has been drawn.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    // Counts the event before its widget handles it; returning false lets the paint go on, or
    // nothing would be drawn.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Sorts its own copy, so the caller's order stays. An even count takes the upper of the middle
// two: 200 values give index 100. Needs at least one value.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The index is p times the size, rounded down: 1000 values at 0.99 give index 990. min() keeps p =
// 1 on the last value. Needs at least one value.
double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * values.size()))];
}

void startRound(TForm1 &form) {
    if (form.Panel1->isVisible()) {
        click(form.Button27);
    } else {
        form.Menu->show(); // a round may end before the keys run out
        click(form.Menu);
        click(form.Button27);
    }
    // Drains the new round's pending events here, so that their paints and time do not fall into
    // the first measured click.
    QCoreApplication::processEvents();
}

void clicks(FormHarness &game) {
    TForm1 &form = *game.form;
    PaintCounter counter;
    for (QObject *component : form.components())
        component->installEventFilter(&counter);

    std::vector<double> perClick, perRound;
    for (int round = 0; round < kRounds; ++round) {
        game.random.push(round % 12);
        startRound(form);
        QElapsedTimer roundClock;
        roundClock.start();
        for (int n = 1; n <= kLetterKeys; ++n) {
            QElapsedTimer clock;
            clock.start();
            const int before = counter.paints;
            click(form.buttonNo(n));
            QCoreApplication::processEvents();
            // A click that painted nothing is left out of the per-click figures, though its time
            // still counts towards the round.
            if (counter.paints > before)
                perClick.push_back(clock.nsecsElapsed() / 1000.0);
        }
        perRound.push_back(roundClock.nsecsElapsed() / 1000.0);
    }
    std::printf("click_repaint_median_us %.1f\n", median(perClick));
    std::printf("click_repaint_p99_us %.1f\n", percentile(perClick, 0.99));
    std::printf("round_26_clicks_median_us %.1f\n", median(perRound));
}

void lossBeat(FormHarness &game) {
    TForm1 &form = *game.form;
    // All twelve lines hold OX, so A to F are wrong whichever line is played.
    QVERIFY(game.writeList("Animals.txt", QByteArray("OX\r\n").repeated(12)));
    std::vector<double> intervals;
    for (int loss = 0; loss < kLosses; ++loss) {
        game.random.push(0);
        startRound(form);
        QElapsedTimer clock;
        std::vector<qint64> stamps;
        // Connected before the clicks so that the first beat is not missed. The lambda refers to
        // this pass's clock and stamps, so it must be disconnected before they go out of scope.
        QMetaObject::Connection beat = QObject::connect(
            form.Timer1, &QTimer::timeout, [&] { stamps.push_back(clock.nsecsElapsed()); });
        for (int n = 1; n <= 6; ++n) { // A..F: six wrong letters
            if (n == 6)
                clock.start();
            click(form.buttonNo(n));
        }
        // Sleeps between events instead of spinning, and ends only once Timer1 has fired 12 times.
        while (stamps.size() < 12)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QObject::disconnect(beat);
        qint64 previous = 0;
        for (qint64 stamp : stamps) {
            // The first interval runs from just before the sixth click: stamps at 200 and 401 ms
            // give 200 and 201.
            intervals.push_back((stamp - previous) / 1e6);
            previous = stamp;
        }
    }
    double worst = 0;
    for (double interval : intervals)
        worst = std::max(worst, std::abs(interval - 200.0));
    std::printf("loss_step_median_ms %.2f\n", median(intervals));
    std::printf("loss_step_worst_deviation_ms %.2f\n", worst);
}

} // namespace

int main(int argc, char *argv[]) {
    // Qt picks its platform while the application object is built, so this must be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    {
        FormHarness game;
        QDir::setCurrent(TERNOLAX_DATA_DIR);
        clicks(game);
    }
    {
        FormHarness game;
        lossBeat(game);
    }
    return 0;
}
