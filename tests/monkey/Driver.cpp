// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey/Driver.h"

#include "form/GameState.h"
#include "monkey/Game.h"
#include "monkey/Watchdog.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <mutex>

using namespace Unit1;

namespace monkey {

namespace {

// Plays events through one game at a time, checks the invariants after each, and cuts a failing
// list down to a short one. run() draws the events from a seeded source and passes each to
// Play::step(). After a failure it first gives up its own game and watchdog, then shrink() and
// replay() start fresh ones. step() reads Theme, WordNo, Wins and Losses straight from Unit1, not
// through the Game object, so they must be read right after the event.
void print(const QString &text) {
    std::fputs(qPrintable(text + '\n'), stderr);
    std::fflush(stderr);
}

// However slow the build, one event takes far less than this.
constexpr std::chrono::seconds kFrozen{30};

// The events up to and including the one at `last`, at most 50, numbered.
QString lastEvents(const Events &events, std::size_t last) {
    QString text = QStringLiteral("The last events up to it:");
    // With last at 120 this lists indexes 71 to 120, shown as 72 to 121. The bound on size() also
    // covers a freeze before the first event, when the caller's size() - 1 wraps round to a huge
    // number: nothing is listed.
    for (std::size_t i = last >= 49 ? last - 49 : 0; i <= last && i < events.size(); ++i)
        text += QStringLiteral("\n  %1  %2").arg(i + 1, 8).arg(toText(events[i], true));
    return text;
}

} // namespace

// The state is taken at once so that the first step() has a "before" to compare with.
Play::Play()
    : m_game(std::make_unique<Game>()) {
    m_state = stateOf(*m_game);
}

// Defaulted here, where Game is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete it.
Play::~Play() = default;

bool Play::ready() const {
    return m_game->ready();
}

std::optional<Failure> Play::step(const Event &event) {
    // Read before apply(), since only a rise in the count tells that this event drew a word.
    const int drawsBefore = m_game->draws();
    m_game->apply(event);
    State after = stateOf(*m_game);
    const bool drew = m_game->draws() > drawsBefore;
    std::optional<Load> expected;
    if (drew) {
        // Worked out from the theme and word number as the event left them. With Theme outside 1
        // to kThemes there is no list to look up, so a fixed text stands in.
        expected = Theme >= 1 && Theme <= kThemes
                       ? expectedLoad(Theme, m_game->variant(Theme), WordNo)
                       : Load{{}, QStringLiteral("(no list without a theme)")};
    }
    m_drew.push_back(drew);
    ++m_tally.events;
    // m_state is still the state before the event. Wins going from 3 to 4 adds one; a reset from 4
    // to 0 adds nothing.
    m_tally.wins += Wins == m_state.wins + 1;
    m_tally.losses += Losses == m_state.losses + 1;
    m_tally.failedLoads += expected && !expected->report.isEmpty();

    const Step step{event, m_state, after, *m_game, drawsBefore, expected};
    std::optional<Failure> failure;
    for (const NamedInvariant &invariant : invariants()) {
        if (const QString what = invariant.broken(step); !what.isEmpty()) {
            // The event is already counted, so the first one gives index 0.
            failure = Failure{std::size_t(m_tally.events - 1), invariant.name, what};
            break;
        }
    }
    // Moved in only now: the tally and the invariants above need the old state. It happens after a
    // failure too.
    m_state = std::move(after);
    return failure;
}

std::optional<Failure> replay(const Events &events, std::vector<bool> *drew) {
    // While an event hangs nobody knows which events drew, so the text gives every one its draw
    // number.
    Watchdog watchdog(kFrozen, [&] {
        return QStringLiteral("The window froze replaying these events:\n") +
               toText(events, std::vector<bool>(events.size(), true));
    });
    Play play;
    if (!play.ready())
        return Failure{0, QStringLiteral("ready"), QStringLiteral("the window never showed")};
    std::optional<Failure> failure;
    for (const Event &event : events) {
        // Stops at the first failure, so `drew` may come back shorter than `events`.
        if ((failure = play.step(event)))
            break;
        watchdog.beat();
    }
    if (drew)
        *drew = play.drew();
    return failure;
}

// `best` is replaced only by a list that replay() has seen break the same invariant. The clock is
// read between replays, so one long replay can overrun the budget.
Events shrink(const Events &events, const Failure &failure, double budgetSeconds) {
    QElapsedTimer clock;
    clock.start();
    const auto timeUp = [&] { return clock.elapsed() > budgetSeconds * 1000; };
    // A candidate fails alike when it breaks the same invariant; it is then
    // cut after the event that broke it.
    const auto failsAlike = [&](Events &candidate) {
        const auto found = replay(candidate);
        if (!found || found->invariant != failure.invariant)
            return false;
        // A candidate of 8 events that breaks at index 3 keeps 4.
        candidate.resize(found->index + 1);
        return true;
    };

    Events best(events.begin(), events.begin() + std::ptrdiff_t(failure.index + 1));
    // Most faults need only the last few events: the shortest tail that fails alone.
    for (std::size_t length = 8; length < best.size() && !timeUp(); length *= 2) {
        // For 20 events the tails tried are 8 and 16 long; doubling keeps the replayed events
        // below twice the list's length.
        Events tail(best.end() - std::ptrdiff_t(length), best.end());
        if (failsAlike(tail)) {
            best = std::move(tail);
            break;
        }
    }
    // Delta debugging: leave out one of n pieces while the rest still fails,
    // with finer pieces whenever none can go; at one event a piece, the list
    // is one-minimal.
    std::size_t pieces = 2;
    while (best.size() >= 2 && !timeUp()) {
        const std::size_t size = best.size();
        // Rounded up, so 10 events in 4 pieces are cut as 3, 3, 3 and 1.
        const std::size_t piece = (size + pieces - 1) / pieces;
        bool cut = false;
        for (std::size_t start = 0; start < size && !cut && !timeUp(); start += piece) {
            Events rest(best.begin(), best.begin() + std::ptrdiff_t(start));
            rest.insert(rest.end(), best.begin() + std::ptrdiff_t(std::min(size, start + piece)),
                        best.end());
            if (!rest.empty() && failsAlike(rest)) {
                best = std::move(rest);
                // One piece is gone, so one fewer keeps the size: 12 events in 4 pieces become 9
                // in 3, still 3 each.
                pieces = std::max<std::size_t>(pieces - 1, 2);
                cut = true;
            }
        }
        if (!cut) {
            // The pieces were single events already and none could go.
            if (pieces >= size)
                break;
            // Capped at one event a piece: 10 events go through 2, 4, 8 and 10 pieces.
            pieces = std::min(pieces * 2, size);
        }
    }
    return best;
}

// Replays the list once more to learn which events drew, so that only those carry a draw number in
// the row.
QString reproducerRow(const Events &events, const Failure &failure) {
    std::vector<bool> drew;
    replay(events, &drew);
    return QStringLiteral("    QTest::newRow(\"%1\") << QStringLiteral(\"%2\");")
        .arg(failure.invariant, toText(events, drew));
}

RunResult run(std::uint64_t seed, std::int64_t count, double shrinkSeconds,
              const std::function<void(const Tally &)> &progress) {
    RunResult result;
    Events events;
    std::mutex eventsInUse; // the watchdog reads them while an event hangs
    {
        Watchdog watchdog(kFrozen, [&] {
            const std::lock_guard lock(eventsInUse);
            return QStringLiteral("The window froze at event %1 of seed %2.\n")
                       .arg(events.size())
                       .arg(seed) +
                   lastEvents(events, events.size() - 1);
        });
        EventSource source(seed);
        Play play;
        if (!play.ready()) {
            result.failure = Failure{0, QStringLiteral("ready"), QStringLiteral("no window")};
            return result;
        }
        for (std::int64_t i = 0; i < count && !result.failure; ++i) {
            {
                // Held only while the list grows, which may move its storage. It must be free
                // again before step(), or the watchdog could not read the list during a hang.
                const std::lock_guard lock(eventsInUse);
                events.push_back(source.next());
            }
            result.failure = play.step(events.back());
            watchdog.beat();
            // Called for the failing event as well, since the loop tests the failure only
            // afterwards.
            if (progress)
                progress(play.tally());
        }
        result.tally = play.tally();
        if (!result.failure)
            return result;
    }

    const Failure &failure = *result.failure;
    print(QStringLiteral("The monkey broke %1 at event %2 of seed %3: %4")
              .arg(failure.invariant)
              .arg(failure.index + 1)
              .arg(seed)
              .arg(failure.what));
    print(lastEvents(events, failure.index));
    print(QStringLiteral("Shrinking it (at most %1 s)...").arg(shrinkSeconds));
    result.reproducer = shrink(events, failure, shrinkSeconds);
    // One last replay, so the report says outright if the shortened list does not fail again.
    const auto again = replay(result.reproducer);
    print(QStringLiteral("A reproducer of %1 events, which breaks %2 again: %3")
              .arg(result.reproducer.size())
              .arg(failure.invariant)
              .arg(again ? again->what : QStringLiteral("(it does not)")));
    print(reproducerRow(result.reproducer, failure));
    return result;
}

} // namespace monkey
