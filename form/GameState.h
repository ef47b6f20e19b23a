// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form/Rules.h"
#include "game/Draws.h"
#include "game/OneBased.h"
#include "game/TextFile.h"
#include "game/WordList.h"

#include <string>

// The game state the handlers share. It lives at namespace scope for the
// whole run, starts zeroed and is never saved.
namespace Unit1 {

extern int Theme; // 1..5, the Tag of the theme button clicked
extern game::OneBased<std::string, kThemes> ThemeFiles;
extern game::TextFile WordFile; // the word list being read
extern game::Letters Letters;   // the current word, Letters[1..WordLen]
extern int WordLen;
extern game::UsedMarks Used; // Used[k] = 1 once word k was drawn
extern int WordNo;           // the current word's line, 1..12
extern int Mistakes;         // wrong guesses this round
extern int Misses;           // scratch: positions a guess did not match
extern int Revealed;         // positions revealed this round
extern int Tick;             // step of the loss sequence
extern int Skipped;          // marked numbers the last next draw passed
extern int Wins;             // rounds won since the theme was chosen
extern int Losses;           // rounds lost since the theme was chosen

// Puts each theme's word-list path into ThemeFiles: its file name, in the
// installed list folder where the current folder holds none (ListFolder.h).
void fillThemeFiles();

// Reads word number k of the chosen theme's list into Letters and WordLen.
// Throws game::IoError, game::WordTooLong or game::EmptyWord (see
// game::readWord), and std::runtime_error when no theme has been chosen yet;
// WordLen is then 0.
void LoadWord(int k);

// The source of the word draws: clock-seeded unless a test injects one.
game::RandomSource &randomSource();
// Makes the draws use `source` (not owned); nullptr restores the clock.
void setRandomSource(game::RandomSource *source);

// Every variable back to its start-of-program zero; the random source too.
void resetGameState();

} // namespace Unit1
