// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/GameState.h"

#include "form/ListFolder.h"

#include "game/RandomSource.h"

#include <stdexcept>

namespace Unit1 {

// Holds the state that the click and timer handlers share, and loads words into it. A theme click
// sets Theme, fills ThemeFiles and draws WordNo through randomSource() before LoadWord runs,
// because LoadWord picks its path by Theme.
int Theme = 0;
game::OneBased<std::string, kThemes> ThemeFiles;
game::TextFile WordFile;
game::Letters Letters;
int WordLen = 0;
game::UsedMarks Used;
int WordNo = 0;
int Mistakes = 0;
int Misses = 0;
int Revealed = 0;
int Tick = 0;
int Skipped = 0;
int Wins = 0;
int Losses = 0;

namespace {

game::ClockSeededRandom clockSeeded;
game::RandomSource *injectedSource = &clockSeeded;

} // namespace

void fillThemeFiles() {
    // Themes count from 1 but the names array from 0, so theme 5 takes entry 4.
    for (int theme = 1; theme <= kThemes; ++theme)
        ThemeFiles[theme] = wordListPath(kWordListNames[theme - 1]);
}

void LoadWord(int k) {
    // Only a theme click sets Theme; a load before any theme has no list to read.
    if (Theme < 1 || Theme > kThemes) {
        // Cleared before the throw, so loops over 1..WordLen find no letters of an earlier word.
        WordLen = 0;
        throw std::runtime_error("No theme has been chosen yet");
    }
    game::readWord(WordFile, ThemeFiles[Theme], k, Letters, WordLen);
}

game::RandomSource &randomSource() {
    return *injectedSource;
}

void setRandomSource(game::RandomSource *source) {
    // Only the pointer is kept, so an injected source must outlive its use here.
    injectedSource = source ? source : &clockSeeded;
}

void resetGameState() {
    Theme = 0;
    ThemeFiles.fill({});
    WordFile.close();
    WordFile.setReadFunction({});
    Letters.fill(0);
    WordLen = WordNo = Mistakes = Misses = Revealed = Tick = Skipped = Wins = Losses = 0;
    Used.fill(0);
    injectedSource = &clockSeeded;
}

} // namespace Unit1
