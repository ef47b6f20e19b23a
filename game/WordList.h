// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/ListFormat.h"
#include "game/OneBased.h"

#include <string>

namespace game {

class TextFile;

using Letters = OneBased<char, kMaxWordLen>;

// Reads word number k (1..12) of fileName into letters[1..wordLen].
//
// The file is opened afresh through `file` on every call and read line by
// line from its first byte up to line k. A word is every byte of its line up
// to the line's end; a Ctrl-Z or the end of the file ends it early. A line
// ends at an LF, or at a run of CRs together with the LF that may follow it:
// CR LF, a bare LF, CR CR LF and a bare CR each end one line. After a Ctrl-Z
// the rest of its line is passed over; nothing after word k is read.
//
// Each line read stores its first bytes in letters, at most kMaxWordLen of
// them; positions after wordLen keep what an earlier, longer line left
// there. Only line k is judged: a longer line before it is passed over.
//
// Word k must begin within the file's first `readLimit` bytes: where the
// lines before it end no sooner, no more of them is read. A word that begins
// inside the limit is read whole, so a load looks at no more than readLimit +
// kMaxWordLen bytes (fetched in whole buffers). A file with fewer than k
// lines ends where word k would begin; past the limit that too is beyond it.
//
// Throws IoError when the file cannot be opened or read, WordBeyondReadLimit
// when word k begins at or past readLimit, WordTooLong when word k holds more
// than kMaxWordLen bytes, and EmptyWord when it holds none (an empty line,
// or a file with fewer than k lines). After any of them wordLen is 0: a
// failed load leaves no word. The file is closed before returning.
void readWord(TextFile &file, const std::string &fileName, int k, Letters &letters, int &wordLen,
              std::uint64_t readLimit = kReadLimit);

} // namespace game
