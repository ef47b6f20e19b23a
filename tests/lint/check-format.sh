#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fails when a C++ file of the tree is not laid out as .clang-format says,
# and names the files. Usage: check-format.sh SOURCE-DIR
set -eu
cd "$1"
command -v clang-format >/dev/null ||
    { echo "clang-format is missing: scripts/setup.sh test installs it"; exit 77; }
if [ -d .git ] && command -v git >/dev/null; then
    files=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    files=$(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
# One run over every file; each line it reports starts with the file's name.
# shellcheck disable=SC2086
report=$(clang-format --dry-run -Werror $files 2>&1) && exit 0
echo "Not formatted as .clang-format says (clang-format -i fixes them):"
printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/  \1/p' | sort -u
exit 1
