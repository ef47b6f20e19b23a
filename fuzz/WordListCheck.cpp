// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/WordListCheck.h"

#include "game/Errors.h"
#include "game/TextFile.h"
#include "game/WordList.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>

namespace fuzz {

namespace {

using game::kMaxWordLen;
using game::Letters;

constexpr std::size_t kMaxStored = kMaxWordLen;

// The read limits each input is loaded with: the game's, which small inputs
// never reach, and one that they do, so the limit's rule is checked too.
constexpr std::uint64_t kReadLimits[] = {game::kReadLimit, 16};

// The load the rules ask for, worked out from the whole file in memory and
// independently of the reader: the file is cut into lines at each line end
// (an LF, or a run of CRs with the LF that may follow it), and a line's word
// is its bytes before the first Ctrl-Z. Word k begins where line k does, or
// at the end of a file with fewer lines; only word k is judged, and only when
// it begins before the read limit. Nothing past the limit and the 13 bytes
// of a word that begins just inside it is read.
struct ExpectedLoad {
    Letters letters;                    // what Letters holds afterwards
    int wordLen = 0;                    // 0 when the load is refused
    std::optional<std::string> refusal; // the message when word k is refused
    std::uint64_t consumed = 0;         // bytes up to the end of word k (or its 14th letter)
};

struct Line {
    std::size_t begin; // first byte of the line
    std::size_t end;   // just past its line end
    std::size_t wordLen;
};

Line lineAt(std::span<const unsigned char> bytes, std::size_t begin) {
    std::size_t pos = begin;
    std::optional<std::size_t> wordLen;
    while (pos < bytes.size() && bytes[pos] != '\r' && bytes[pos] != '\n') {
        if (bytes[pos] == 26 && !wordLen)
            wordLen = pos - begin;
        ++pos;
    }
    const std::size_t lineLen = pos - begin;
    if (pos < bytes.size() && bytes[pos] == '\n') {
        ++pos;
    } else if (pos < bytes.size()) {
        while (pos < bytes.size() && bytes[pos] == '\r')
            ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n')
            ++pos;
    }
    return {begin, pos, wordLen.value_or(lineLen)};
}

// Stores the first bytes of a line's word as the reader does: at most 13,
// and none past `readEnd`, where the reader's view of the file ends.
void store(Letters &letters, std::span<const unsigned char> bytes, const Line &line,
           std::uint64_t readEnd) {
    const std::size_t seen = line.begin < readEnd ? std::size_t(readEnd - line.begin) : 0;
    const std::size_t stored = std::min({line.wordLen, kMaxStored, seen});
    for (std::size_t i = 0; i < stored; ++i)
        letters[static_cast<int>(i) + 1] = static_cast<char>(bytes[line.begin + i]);
}

ExpectedLoad expectedLoad(std::span<const unsigned char> bytes, int k, const Letters &before,
                          const std::string &path, std::uint64_t readLimit) {
    ExpectedLoad expected;
    expected.letters = before;
    const std::uint64_t readEnd = readLimit + kMaxWordLen;
    Line line{0, 0, 0};
    for (int lineNo = 1; lineNo <= k; ++lineNo) {
        line = lineAt(bytes, line.end);
        if (lineNo < k)
            store(expected.letters, bytes, line, readEnd);
    }
    // Lines before k were passed over, however long, as far as the limit.
    const std::string word = "Word " + std::to_string(k) + " in " + path;
    if (line.begin >= readLimit) {
        expected.refusal =
            word + " does not begin within the file's first " + game::byteCountText(readLimit);
        expected.consumed = std::min<std::uint64_t>(line.begin, readEnd);
        return expected;
    }
    // Word k is judged.
    store(expected.letters, bytes, line, readEnd);
    if (line.wordLen > kMaxStored) {
        expected.refusal = word + " is longer than 13 letters";
        expected.consumed = line.begin + kMaxWordLen;
    } else if (line.wordLen == 0) {
        expected.refusal = word + " is empty";
        expected.consumed = line.begin;
    } else {
        expected.wordLen = static_cast<int>(line.wordLen);
        expected.consumed = line.begin + line.wordLen;
    }
    return expected;
}

// Letters with a guard behind it: a reader storing past position 13 would
// overwrite the guard.
struct GuardedLetters {
    Letters letters;
    std::array<unsigned char, 16> guard;
};

constexpr unsigned char kGuardByte = 0xA5;

Letters startingLetters() {
    Letters letters;
    for (int i = 1; i <= kMaxWordLen; ++i)
        letters[i] = static_cast<char>('a' + i); // never a word byte of our own choosing
    return letters;
}

std::string describeLoad(int k, std::uint64_t readLimit, const std::string &what) {
    std::ostringstream text;
    text << "word " << k << " within " << game::byteCountText(readLimit) << ": " << what;
    return text.str();
}

std::string checkLoad(std::span<const unsigned char> bytes, const std::string &path, int k,
                      std::uint64_t readLimit) {
    GuardedLetters target{startingLetters(), {}};
    target.guard.fill(kGuardByte);
    const ExpectedLoad expected = expectedLoad(bytes, k, target.letters, path, readLimit);
    const auto describe = [k, readLimit](const std::string &what) {
        return describeLoad(k, readLimit, what);
    };

    game::TextFile file;
    int wordLen = -1;
    std::optional<std::string> refusal;
    try {
        game::readWord(file, path, k, target.letters, wordLen, readLimit);
    } catch (const game::WordTooLong &error) {
        refusal = error.what();
    } catch (const game::EmptyWord &error) {
        refusal = error.what();
    } catch (const game::WordBeyondReadLimit &error) {
        refusal = error.what();
    } catch (const game::IoError &error) {
        return describe(std::string("unexpected I/O error: ") + error.what());
    }

    for (unsigned char byte : target.guard) {
        if (byte != kGuardByte)
            return describe("a byte was stored past Letters[13]");
    }
    if (wordLen < 0 || wordLen > kMaxWordLen)
        return describe("WordLen " + std::to_string(wordLen) + " is outside 0..13");
    if (file.isOpen())
        return describe("the file was left open");
    if (refusal != expected.refusal)
        return describe("refused with \"" + refusal.value_or("nothing") + "\", expected \"" +
                        expected.refusal.value_or("nothing") + "\"");
    if (wordLen != expected.wordLen)
        return describe("WordLen " + std::to_string(wordLen) + ", expected " +
                        std::to_string(expected.wordLen));
    for (int i = 1; i <= kMaxWordLen; ++i) {
        if (target.letters[i] != expected.letters[i])
            return describe("Letters[" + std::to_string(i) + "] differs");
    }
    if (file.consumed() != expected.consumed)
        return describe("consumed " + std::to_string(file.consumed()) + " bytes, expected " +
                        std::to_string(expected.consumed));
    // The buffer is refilled only to peek at the byte after those consumed,
    // and never once it holds the limit and a word.
    const std::uint64_t buffers =
        std::min(expected.consumed, readLimit + kMaxWordLen - 1) / game::TextFile::kBufferSize + 1;
    if (file.fetched() > buffers * game::TextFile::kBufferSize)
        return describe("fetched " + std::to_string(file.fetched()) + " bytes from the file");
    return {};
}

} // namespace

ExpectedWord expectedWord(std::span<const unsigned char> bytes, int k,
                          const std::string &fileName) {
    const ExpectedLoad load = expectedLoad(bytes, k, Letters(), fileName, game::kReadLimit);
    ExpectedWord expected{{}, load.refusal};
    for (int i = 1; i <= load.wordLen; ++i)
        expected.word += load.letters[i];
    return expected;
}

std::string checkWordList(std::span<const unsigned char> bytes, const std::string &path) {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out)
            return "could not write " + path;
    }
    for (const std::uint64_t readLimit : kReadLimits) {
        for (int k = 1; k <= game::kWordsPerList; ++k) {
            std::string failure = checkLoad(bytes, path, k, readLimit);
            if (!failure.empty())
                return failure;
        }
    }
    return {};
}

} // namespace fuzz
