#include "game/WordList.h"

#include "game/Errors.h"
#include "game/TextFile.h"

namespace game {

namespace {

bool atEndOfLine(TextFile &file) {
    const int c = file.peek();
    return c == TextFile::kEndOfFile || c == kCR || c == kLF || c == kCtrlZ;
}

// Moves to the start of the next line: past CR LF, a bare LF or a bare CR.
void skipLine(TextFile &file) {
    for (;;) {
        const int c = file.get();
        if (c == TextFile::kEndOfFile || c == kLF)
            return;
        if (c == kCR) {
            if (file.peek() == kLF)
                file.get();
            return;
        }
    }
}

// Closes the file however reading ends, so no descriptor outlives a load.
struct CloseOnExit {
    TextFile &file;
    ~CloseOnExit() { file.close(); }
};

} // namespace

void readWord(TextFile &file, const std::string &fileName, int k, Letters &letters, int &wordLen) {
    file.open(fileName);
    CloseOnExit closer{file};
    for (int line = 1; line <= k; ++line) {
        wordLen = 0;
        while (!atEndOfLine(file)) {
            if (wordLen == kMaxWordLen) {
                wordLen = 0;
                throw WordTooLong(fileName, line);
            }
            letters[wordLen + 1] = static_cast<char>(file.get());
            ++wordLen;
        }
        // Nothing after word k is needed: its line end and the rest stay unread.
        if (line < k)
            skipLine(file);
    }
}

} // namespace game
