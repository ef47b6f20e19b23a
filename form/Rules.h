// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/ListFormat.h"

// The game's fixed numbers: how many of each kind the board holds, and the
// steps of the loss sequence that more than the sequence itself watch.
namespace Unit1 {

inline constexpr int kThemes = 5;
inline constexpr int kLetterCells = game::kMaxWordLen; // Label1..Label13
inline constexpr int kLetterKeys = 26;                 // Button1..Button26
inline constexpr int kNumberedLabels = 18;             // cells, then the status labels
inline constexpr int kNumberedShapes = 17;             // Shape1..Shape17
inline constexpr int kFigureParts = 6;                 // head, body, arms, legs
inline constexpr int kMaxMistakes = 6;

// "LOSER!" is shown and the loss counted, then the word is revealed and the
// sequence is over.
inline constexpr int kLossCountedTick = 10;
inline constexpr int kWordRevealedTick = 12;

} // namespace Unit1
