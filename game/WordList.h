#pragma once

#include "game/OneBased.h"

#include <string>

namespace game {

class TextFile;

constexpr int kMaxWordLen = 13;   // one letter cell per character
constexpr int kWordsPerList = 12; // lines 1..12 of a word list are words

constexpr char kCR = 13;
constexpr char kLF = 10;
constexpr char kCtrlZ = 26;

using Letters = OneBased<char, kMaxWordLen>;

// Reads word number k (1..12) of fileName into letters[1..wordLen].
//
// The file is opened afresh through `file` on every call and read line by
// line from its first byte up to line k. A word is every byte of its line
// up to its end: CR LF, a bare LF or a bare CR ends a line, and a Ctrl-Z or
// the end of the file ends the word early. After each word before k, reading
// moves past the next line end (a Ctrl-Z in between is skipped like any other
// byte); nothing after word k is read.
// Lines missing at the end of the file read as empty words. Positions after
// wordLen keep what an earlier, longer word left there.
//
// Throws IoError when the file cannot be opened or read (wordLen keeps its
// value on a failed open and counts the bytes read on a failed read), and
// WordTooLong when a line up to k holds more than kMaxWordLen bytes (wordLen
// is then 0 and nothing is stored beyond letters[kMaxWordLen]). The file is
// closed before returning.
void readWord(TextFile &file, const std::string &fileName, int k, Letters &letters, int &wordLen);

} // namespace game
