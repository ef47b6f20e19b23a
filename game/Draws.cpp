// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Draws.h"

#include "game/RandomSource.h"

namespace game {

int firstDraw(UsedMarks &used, RandomSource &random) {
    const int wordNo = 1 + random.below(kWordsPerList);
    used[wordNo] = 1;
    return wordNo;
}

NextDraw nextDraw(UsedMarks &used, RandomSource &random) {
    NextDraw draw{1 + random.below(kWordsPerList), 0};
    // Twelve probes: once an unmarked number is reached the rest change nothing.
    for (int probe = 0; probe < kWordsPerList; ++probe) {
        if (used[draw.wordNo] != 1)
            break;
        ++draw.skipped;
        draw.wordNo = draw.wordNo % kWordsPerList + 1;
    }
    used[draw.wordNo] = 1;
    return draw;
}

} // namespace game
