// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "monkey/Event.h"
#include "monkey/WordLists.h"

#include <QStringList>

#include <optional>
#include <span>

// What must hold after every event, whatever the events were. Each
// invariant is a function named for what it states; it returns what it saw
// broken, or nothing.
namespace monkey {

class Game;

// The game as an event found or left it.
struct State {
    QStringList board; // FormHarness::board() without the reports: components, game state
    bool panelShown = true;
    int wins = 0;
    int losses = 0;
    QStringList descriptors;
};
State stateOf(const Game &game);

// One event and what it did.
struct Step {
    const Event &event;
    const State &before;
    const State &after;
    const Game &game;             // as the event left it
    int drawsBefore;              // word draws made before the event
    std::optional<Load> expected; // what the word drawn during the event had to give
};

using Invariant = QString (*)(const Step &);
struct NamedInvariant {
    const char *name;
    Invariant broken;
};

// Every invariant, in the order they are checked.
std::span<const NamedInvariant> invariants();

} // namespace monkey
