#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fuzzes the word-list reader for the given number of seconds (default 600).
# Installs what is missing, builds the fuzz target with clang into build-fuzz/
# and runs it on one core. Inputs it finds new paths with go to
# build-fuzz/corpus; an input that breaks a rule is saved in
# build-fuzz/findings/ (add it to fuzz/corpus once fixed).
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-600}"
./scripts/setup.sh fuzz
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz --parallel "$(nproc)"
mkdir -p build-fuzz/corpus build-fuzz/findings
exec ./build-fuzz/fuzz_wordlist -max_total_time="$seconds" -max_len=8192 -timeout=5 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/findings/ build-fuzz/corpus fuzz/corpus
