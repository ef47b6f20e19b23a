// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// libFuzzer entry: every input is a word-list file, loaded at each word
// number and checked against the word-list rules.

#include "fuzz/WordListCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path scratchDir;

void removeScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(scratchDir, ignored);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ternolax-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    scratchDir = pattern;
    std::atexit(removeScratchDir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const std::string path = (scratchDir / "Animals.txt").string();
    const std::string failure = fuzz::checkWordList({data, size}, path);
    if (!failure.empty()) {
        std::fprintf(stderr, "word-list rule broken: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
