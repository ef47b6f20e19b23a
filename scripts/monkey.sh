#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Plays the game with random clicks, keys, timer beats, error boxes answered
# and word lists swapped, checking its invariants after every event:
#
#   ./scripts/monkey.sh [events] [seed]     100000 events, a fresh seed if none
#   ./scripts/monkey.sh --replay "EVENTS"   the events a failure printed
#   ./scripts/monkey.sh --desktop [events] [seed]
#   ./scripts/monkey.sh --desktop --replay "EVENTS"
#
# --desktop plays the built game on a private X display under openbox
# instead, through the X server, judged from its accessibility tree and its
# pixels, at each device ratio of RATIOS (1,1.75 unless set): 1000 events at
# each unless told. It needs what the tests need (scripts/setup.sh test).
#
# It prints the seed, a progress line with the events per second, and the
# figures at the end. On a broken invariant it prints the last 50 events and
# a shrunk reproducer, ready to paste into tests/monkey/tst_monkey.cpp, and
# exits with 1 (2 when the window froze). SANITIZE=1 plays the build under
# AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/).
set -eu
cd "$(dirname "$0")/.."

if [ "${1:-}" = --desktop ]; then
  shift
  ./scripts/setup.sh test
  cmake -S . -B build -DBUILD_TESTING=ON >/dev/null
  cmake --build build --parallel "$(nproc)" --target ternolax
  monkey="tests/monkey/desktop/desktop_monkey.py build/app/ternolax --ratios ${RATIOS:-1,1.75}"
  if [ "${1:-}" = --replay ]; then
    # shellcheck disable=SC2086
    exec tests/support/on-accessibility-bus.sh /usr/bin/python3 $monkey --replay "$2"
  fi
  # shellcheck disable=SC2086
  exec tests/support/on-accessibility-bus.sh /usr/bin/python3 $monkey \
    --events "${1:-1000}" ${2:+--seed "$2"}
fi

./scripts/setup.sh play

build=build
options=""
if [ "${SANITIZE:-0}" = 1 ]; then
  build=build-sanitize
  options="-DTERNOLAX_SANITIZE=ON"
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
fi
# shellcheck disable=SC2086
cmake -S . -B "$build" -DBUILD_TESTING=ON $options >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target ternolax_monkey

export QT_QPA_PLATFORM=offscreen
export QT_LOGGING_RULES="qt.qpa.*=false"
exec "$build/tests/monkey/ternolax_monkey" "$@"
