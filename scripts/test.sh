#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds, and runs every test; then builds again
# under AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/)
# and runs every test once more there.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh test -DBUILD_TESTING=ON
(cd build && ctest --output-on-failure --parallel "$(nproc)")

cmake -S . -B build-sanitize -DBUILD_TESTING=ON -DTERNOLAX_SANITIZE=ON >/dev/null
cmake --build build-sanitize --parallel "$(nproc)"
cd build-sanitize
ctest --output-on-failure --parallel "$(nproc)"
