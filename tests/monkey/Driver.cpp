#include "monkey/Driver.h"

#include "form/FormDescription.h"
#include "form/GameState.h"
#include "monkey/Game.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace Unit1;

namespace monkey {

namespace {

void print(const QString &text) {
    std::fputs(qPrintable(text + '\n'), stderr);
    std::fflush(stderr);
}

const ComponentRow *rowNamed(const char *name) {
    for (const ComponentRow &row : formDescription()) {
        if (qstrcmp(row.name, name) == 0)
            return &row;
    }
    return nullptr;
}

// The capital letters of the current word.
QByteArray lettersOfTheWord() {
    QByteArray letters;
    for (int i = 1; i <= WordLen && i <= kLetterCells; ++i) {
        if (Letters[i] >= 'A' && Letters[i] <= 'Z')
            letters += Letters[i];
    }
    return letters;
}

} // namespace

// The mix: clicks and keys most, enough beats to see every loss through,
// a box answered now and then, and a list swapped now and then.
Event EventSource::next() {
    Event event;
    event.draw = below(12);
    const int roll = below(1000);
    if (roll < 330) {
        event.action = Action::Click;
        event.at = below(2) ? onComponent() : anywhere();
    } else if (roll < 410) {
        event.action = Action::DoubleClick;
        event.at = below(4) ? onComponent() : anywhere();
    } else if (roll < 660) {
        event.action = Action::Key;
        event.key = anyKey();
    } else if (roll < 910) {
        event.action = Action::Tick;
    } else if (roll < 950) {
        event.action = Action::Answer;
    } else {
        event.action = Action::Swap;
        event.list = 1 + below(5);
        // Half of the swaps mend a list, so rounds go on being played.
        event.variant = below(2) ? Variant::Good : Variant(1 + below(kVariants - 1));
    }
    return event;
}

QPoint EventSource::anywhere() {
    return {below(kClientWidth), below(kClientHeight)};
}

// A point on a component: a letter key most often, and then the word's own
// letters more often than chance, so rounds are won as well as lost.
QPoint EventSource::onComponent() {
    const int roll = below(100);
    if (roll < 55) {
        const QByteArray word = lettersOfTheWord();
        const char letter = !word.isEmpty() && below(5) < 2 ? word.at(below(int(word.size())))
                                                            : char('A' + below(26));
        return inside(qPrintable(QStringLiteral("Button%1").arg(letter - 'A' + 1)));
    }
    if (roll < 67)
        return inside("Next");
    if (roll < 77)
        return inside("Menu");
    if (roll < 92)
        return inside(qPrintable(QStringLiteral("Button%1").arg(27 + below(5))));
    const auto rows = formDescription();
    const ComponentRow &row = rows[std::size_t(below(int(rows.size())))];
    return row.kind == Kind::Timer ? anywhere() : inside(row.name);
}

// A point within the component's design place, on the window. The panel
// stands at the window's corner, so its children's places are the window's.
QPoint EventSource::inside(const char *name) {
    const ComponentRow *row = rowNamed(name);
    const Bounds &b = row->bounds;
    const QPoint at(b.left + below(qMax(1, b.width)), b.top + below(qMax(1, b.height)));
    return {qBound(0, at.x(), kClientWidth - 1), qBound(0, at.y(), kClientHeight - 1)};
}

int EventSource::anyKey() {
    const int roll = below(100);
    if (roll < 20)
        return Qt::Key_Tab;
    if (roll < 30)
        return Qt::Key_Backtab;
    if (roll < 50) {
        constexpr int arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        return arrows[below(4)];
    }
    if (roll < 70)
        return Qt::Key_Space;
    if (roll < 90)
        return Qt::Key_Return;
    return Qt::Key_A + below(26);
}

Play::Play()
    : m_game(std::make_unique<Game>()) {
    m_state = stateOf(*m_game);
}

Play::~Play() = default;

bool Play::ready() const {
    return m_game->ready();
}

std::optional<Failure> Play::step(const Event &event) {
    const int drawsBefore = m_game->draws();
    m_game->apply(event);
    State after = stateOf(*m_game);
    const bool drew = m_game->draws() > drawsBefore;
    std::optional<Load> expected;
    if (drew) {
        expected = Theme >= 1 && Theme <= kThemes
                       ? expectedLoad(Theme, m_game->variant(Theme), WordNo)
                       : Load{{}, QStringLiteral("(no list without a theme)")};
    }
    m_drew.push_back(drew);
    ++m_tally.events;
    m_tally.wins += Wins == m_state.wins + 1;
    m_tally.losses += Losses == m_state.losses + 1;
    if (expected)
        ++(expected->report.isEmpty() ? m_tally.rounds : m_tally.failedLoads);

    const Step step{event, m_state, after, *m_game, drawsBefore, expected};
    std::optional<Failure> failure;
    for (const NamedInvariant &invariant : invariants()) {
        if (const QString what = invariant.broken(step); !what.isEmpty()) {
            failure = Failure{std::size_t(m_tally.events - 1), invariant.name, what};
            break;
        }
    }
    m_state = std::move(after);
    return failure;
}

std::optional<Failure> replay(const Events &events, std::vector<bool> *drew) {
    Play play;
    if (!play.ready())
        return Failure{0, QStringLiteral("ready"), QStringLiteral("the window never showed")};
    std::optional<Failure> failure;
    for (const Event &event : events) {
        if ((failure = play.step(event)))
            break;
    }
    if (drew)
        *drew = play.drew();
    return failure;
}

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
        candidate.resize(found->index + 1);
        return true;
    };

    Events best(events.begin(), events.begin() + std::ptrdiff_t(failure.index + 1));
    // Most faults need only the last few events: the shortest tail that fails alone.
    for (std::size_t length = 8; length < best.size() && !timeUp(); length *= 2) {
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
        const std::size_t piece = (size + pieces - 1) / pieces;
        bool cut = false;
        for (std::size_t start = 0; start < size && !cut && !timeUp(); start += piece) {
            Events rest(best.begin(), best.begin() + std::ptrdiff_t(start));
            rest.insert(rest.end(), best.begin() + std::ptrdiff_t(std::min(size, start + piece)),
                        best.end());
            if (!rest.empty() && failsAlike(rest)) {
                best = std::move(rest);
                pieces = std::max<std::size_t>(pieces - 1, 2);
                cut = true;
            }
        }
        if (!cut) {
            if (pieces >= size)
                break;
            pieces = std::min(pieces * 2, size);
        }
    }
    return best;
}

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
    {
        EventSource source(seed);
        Play play;
        if (!play.ready()) {
            result.failure = Failure{0, QStringLiteral("ready"), QStringLiteral("no window")};
            return result;
        }
        for (std::int64_t i = 0; i < count && !result.failure; ++i) {
            events.push_back(source.next());
            result.failure = play.step(events.back());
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
    print(QStringLiteral("The last events up to it:"));
    const std::size_t first = failure.index >= 50 ? failure.index - 49 : 0;
    for (std::size_t i = first; i <= failure.index; ++i)
        print(QStringLiteral("  %1  %2").arg(i + 1, 8).arg(toText(events[i], true)));
    print(QStringLiteral("Shrinking it (at most %1 s)...").arg(shrinkSeconds));
    result.reproducer = shrink(events, failure, shrinkSeconds);
    const auto again = replay(result.reproducer);
    print(QStringLiteral("A reproducer of %1 events, which breaks %2 again: %3")
              .arg(result.reproducer.size())
              .arg(failure.invariant)
              .arg(again ? again->what : QStringLiteral("(it does not)")));
    print(reproducerRow(result.reproducer, failure));
    return result;
}

} // namespace monkey
