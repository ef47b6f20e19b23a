// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "monkey/Event.h"
#include "monkey/EventSource.h"
#include "monkey/Invariants.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// Plays the game with random events and checks every invariant after each
// one; shrinks a failing run to a short reproducer.
namespace monkey {

class Game;

// What the first broken invariant saw, after which event.
struct Failure {
    std::size_t index = 0; // of the event after which it broke
    QString invariant;
    QString what;
};

// What a run has played so far.
struct Tally {
    std::int64_t events = 0;
    std::int64_t wins = 0;        // rounds won
    std::int64_t losses = 0;      // rounds lost
    std::int64_t failedLoads = 0; // loads that reported an error
};

// One game played event by event from a fresh form.
class Play {
public:
    Play();
    ~Play();
    [[nodiscard]] bool ready() const;

    // Does the event and checks every invariant; the first broken one.
    std::optional<Failure> step(const Event &event);

    const Tally &tally() const { return m_tally; }
    // The game as the last event left it.
    const State &state() const { return m_state; }
    // Whether each event played made a word draw.
    const std::vector<bool> &drew() const { return m_drew; }

private:
    std::unique_ptr<Game> m_game;
    State m_state;
    Tally m_tally;
    std::vector<bool> m_drew;
};

// Plays `events` from a fresh form; the first failure, if any.
std::optional<Failure> replay(const Events &events, std::vector<bool> *drew = nullptr);

// A shorter list that still breaks the same invariant: the events up to the
// failure, then the shortest tail that fails alone, then delta debugging
// over the events, replaying each candidate from a fresh form. Stops early,
// with the shortest list found, once `budgetSeconds` have passed.
Events shrink(const Events &events, const Failure &failure, double budgetSeconds);

// A row for the table of reproducers, ready to paste.
QString reproducerRow(const Events &events, const Failure &failure);

// Plays `count` events from `seed`. On a failure it prints the seed, the
// last 50 events and a shrunk reproducer to `out`, and returns it.
// `progress` is called after each event.
struct RunResult {
    Tally tally;
    std::optional<Failure> failure;
    Events reproducer;
};
RunResult run(std::uint64_t seed, std::int64_t count, double shrinkSeconds,
              const std::function<void(const Tally &)> &progress = {});

} // namespace monkey
