// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/OneBased.h"
#include "game/WordList.h"

namespace game {

class RandomSource;

// Used[k] is 1 once word number k has been drawn. The marks are shared by
// all themes and never cleared while the game runs.
using UsedMarks = OneBased<int, kWordsPerList>;

// The draw for a theme's first word: any number 1..12, marks not consulted.
// Marks the number drawn and returns it.
int firstDraw(UsedMarks &used, RandomSource &random);

struct NextDraw {
    int wordNo;  // the first unmarked number at or after a random start, wrapping 12 -> 1
    int skipped; // marked numbers passed over; 12 when all are used (wordNo is then the start)
};

// The draw for "Next Word". Marks the number drawn.
NextDraw nextDraw(UsedMarks &used, RandomSource &random);

} // namespace game
