// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the game with the monkey for as long as asked:
//   ternolax_monkey [events] [seed]
// It prints the seed first, a progress line as it goes, and the figures at
// the end; on a broken invariant it prints the last events and a reproducer
// and exits with 1 (with 2 when the window froze). A list of events, as the
// monkey prints them, plays again on a fresh form with
//   ternolax_monkey --replay "click 230,240 draw 1; key Tab; ..."

#include "app/Application.h"
#include "monkey/Driver.h"

#include <QElapsedTimer>

#include <cstdio>
#include <random>
#include <unistd.h>

using namespace monkey;

namespace {

void printFigures(const Tally &tally, double seconds, const char *end) {
    std::fprintf(stderr,
                 "%lld events in %.0f s (%.0f per second): %lld rounds won, %lld lost, "
                 "%lld failed loads%s",
                 static_cast<long long>(tally.events), seconds,
                 seconds > 0 ? double(tally.events) / seconds : 0.0,
                 static_cast<long long>(tally.wins), static_cast<long long>(tally.losses),
                 static_cast<long long>(tally.failedLoads), end);
    std::fflush(stderr);
}

int replayEvents(const QString &text) {
    const auto events = eventsFromText(text);
    if (!events) {
        std::fprintf(stderr, "Not a list of events: %s\n", qPrintable(text));
        return 64;
    }
    const auto failure = replay(*events);
    if (!failure) {
        std::fprintf(stderr, "%zu events: every invariant held\n", events->size());
        return 0;
    }
    std::fprintf(stderr, "%s broke after event %zu of %zu: %s\n", qPrintable(failure->invariant),
                 failure->index + 1, events->size(), qPrintable(failure->what));
    return 1;
}

} // namespace

int main(int argc, char *argv[]) {
    Application app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--replay") == 0)
        return replayEvents(QString::fromLocal8Bit(argv[2]));
    const long long events = argc > 1 ? std::atoll(argv[1]) : 100000;
    const std::uint64_t seed =
        argc > 2 ? std::strtoull(argv[2], nullptr, 10) : std::random_device()();
    std::fprintf(stderr, "Seed %llu, %lld events\n", static_cast<unsigned long long>(seed), events);

    QElapsedTimer clock;
    clock.start();
    qint64 shownAt = 0;
    // On a terminal the line is redrawn; in a log, a line every ten seconds.
    const bool terminal = ::isatty(STDERR_FILENO);
    const qint64 every = terminal ? 1000 : 10000;
    const auto progress = [&](const Tally &tally) {
        if (clock.elapsed() - shownAt < every)
            return;
        shownAt = clock.elapsed();
        printFigures(tally, double(shownAt) / 1000, terminal ? "   \r" : "\n");
    };
    const RunResult result = run(seed, events, 600, progress);
    printFigures(result.tally, double(clock.elapsed()) / 1000, "\n");
    std::fprintf(stderr, "Seed %llu: %s\n", static_cast<unsigned long long>(seed),
                 result.failure ? "an invariant broke" : "every invariant held");
    return result.failure ? 1 : 0;
}
