#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package twice from one commit, as two packagers would:
# each from its own copy of the sources, under a different path and a
# different umask, and checks that the two packages are the same bytes.
# Prints both checksums; fails, with the files that differ, when they are
# not the same.
#   ./scripts/reproducible.sh [COMMIT]        (the last commit if left out)
# Two release builds take some minutes; the test suite checks the cheap
# part of this every run (tst_package).
set -eu
cd "$(dirname "$0")/.."
commit=${1:-HEAD}
./scripts/setup.sh package
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build() { # folder umask; prints the package's path
  mkdir -p "$1"
  git archive "$commit" | tar -x -C "$1"
  if ! (umask "$2" && cd "$1" && ./scripts/package.sh --no-install build-package) \
       >"$1.log" 2>&1; then
    tail -n 30 "$1.log" >&2
    echo "$0: the build in $1 failed" >&2
    exit 1
  fi
  echo "$1/$(tail -n 1 "$1.log")" # package.sh names it from the copy's folder
}
first=$(build "$work/first" 022)
second=$(build "$work/second/sources" 077)

sha256sum "$first" "$second"
if ! cmp -s "$first" "$second"; then
  echo "$0: the two packages differ" >&2
  for package in "$first" "$second"; do
    mkdir -p "$package.contents"
    dpkg-deb --raw-extract "$package" "$package.contents"
  done
  diff -r "$first.contents" "$second.contents" >&2 || true
  exit 1
fi
echo "The two packages are the same bytes."
