#!/bin/sh
# Installs what is missing, then configures and builds into build/.
# Extra arguments go to the CMake configure step.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build "$@" >/dev/null
cmake --build build --parallel "$(nproc)"
