// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "monkey/Event.h"

#include <QByteArray>
#include <QString>

// The word lists the monkey plays on, the variants a swap puts in their
// place, and what loading word k of each must give. The expected outcome of
// a list's bytes comes from the word-list model the fuzz target checks the
// reader against (fuzz/WordListCheck), not from the game's reader, so the
// game is checked against an oracle of its own.
namespace monkey {

// The twelve words of theme 1..5. Between them the lists hold words of 1 to
// 13 letters, and words with a letter more than once.
const QList<QByteArray> &goodWords(int theme);

// Replaces the list of `theme` in `dir` by `variant`. False when the file
// system refused.
bool writeVariant(const QString &dir, int theme, Variant variant);

// What loading word k (1..12) of the variant of theme's list gives: either
// the word, or the report the player reads.
struct Load {
    QByteArray word;
    QString report;
};
Load expectedLoad(int theme, Variant variant, int k);

} // namespace monkey
