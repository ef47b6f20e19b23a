// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/WordList.h"

#include "game/Errors.h"
#include "game/TextFile.h"

namespace game {

namespace {

bool atEndOfWord(TextFile &file) {
    const int c = file.peek();
    return c == TextFile::kEndOfFile || c == kCR || c == kLF || c == kCtrlZ;
}

// Reads the word at the start of the current line into letters[1..], storing
// at most kMaxWordLen bytes. Returns its length, or kMaxWordLen + 1 for a
// longer word, whose next byte is then left unread.
int readLineWord(TextFile &file, Letters &letters) {
    int length = 0;
    while (!atEndOfWord(file)) {
        if (length == kMaxWordLen)
            return kMaxWordLen + 1;
        letters[++length] = static_cast<char>(file.get());
    }
    return length;
}

// Moves to the start of the next line: past whatever is left of this one (a
// Ctrl-Z and what follows it, or the rest of an over-long line), then past
// one line end. A line end is an LF, or a run of CRs together with the LF
// that may follow it, so CR LF, CR CR LF and CR alone each end one line.
void skipLine(TextFile &file) {
    if (file.skipThrough(kCR, kLF) != kCR)
        return;
    while (file.peek() == kCR)
        file.get();
    if (file.peek() == kLF)
        file.get();
}

// Closes the file however reading ends, so no descriptor outlives a load.
struct CloseOnExit {
    TextFile &file;
    ~CloseOnExit() { file.close(); }
};

} // namespace

void readWord(TextFile &file, const std::string &fileName, int k, Letters &letters, int &wordLen,
              std::uint64_t readLimit) {
    wordLen = 0;
    // Past the limit only a word that begins inside it is wanted, so nothing
    // further is fetched: a file without end reads as if it ended there.
    file.open(fileName, readLimit + kMaxWordLen);
    CloseOnExit closer{file};
    // Only word k is judged: the lines before it are passed over whatever
    // they hold, as far as the limit.
    for (int line = 1; line < k; ++line) {
        readLineWord(file, letters);
        skipLine(file);
    }
    // Word k begins where the lines before it end, or where the file does.
    if (file.consumed() >= readLimit)
        throw WordBeyondReadLimit(fileName, k, readLimit);
    // Nothing after word k is needed: its line end and the rest stay unread.
    const int length = readLineWord(file, letters);
    if (length > kMaxWordLen)
        throw WordTooLong(fileName, k);
    if (length == 0)
        throw EmptyWord(fileName, k);
    wordLen = length;
}

} // namespace game
