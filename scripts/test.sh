#!/bin/sh
# Installs what is missing, builds, and runs every test.
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh -DBUILD_TESTING=ON
cd build
ctest --output-on-failure --parallel "$(nproc)"
