#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what the purpose (see setup.sh) needs, then configures and builds
# into build/. Extra arguments go to the CMake configure step.
#   ./scripts/build.sh PURPOSE [CMAKE-ARGUMENTS...]
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh "$1"
shift
cmake -S . -B build "$@" >/dev/null
cmake --build build --parallel "$(nproc)"
