#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package in Debian's games layout and checks it with
# lintian. Installs what is missing, configures a release build of its own
# (never a sanitizer build, whose game would need the sanitizer runtimes),
# and prints the package's path last.
#   ./scripts/package.sh [--no-install] [BUILD-DIR [CMAKE-ARGUMENTS...]]
# BUILD-DIR is build-package unless given; the CMake arguments go to the
# configure step, e.g. -DTERNOLAX_PACKAGE_MAINTAINER="Name <mail>".
# --no-install leaves out the set-up step, for callers that have installed
# the packaging tools already (the test suite).
set -eu
cd "$(dirname "$0")/.."
install=yes
if [ "${1:-}" = --no-install ]; then install=no; shift; fi
build=${1:-build-package}
[ $# -eq 0 ] || shift

[ "$install" = no ] || ./scripts/setup.sh package
# Every time the package records (its files' times, those the resource
# compiler builds into the game) is the last commit's, so one commit builds
# the same bytes every time; outside a git checkout, the release day's.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) ||
    SOURCE_DATE_EPOCH=$(date -u -d "$(sed -n 's/^set(TERNOLAX_RELEASE_DATE \(.*\))$/\1/p' CMakeLists.txt)" +%s)
fi
export SOURCE_DATE_EPOCH
# The modes of what CPack makes (the archive's members, the folders it
# stages) come from the umask: a fixed one, as dpkg-buildpackage sets, keeps
# a packager's umask of 077 out of the package.
umask 022
# Debian's hardening and reproducibility flags, as its own packages get
# them (CMake reads no CPPFLAGS, so they join the compiler's flags).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
      -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
      -DTERNOLAX_SANITIZE=OFF -DTERNOLAX_BUILD_BENCH=OFF \
      -DCMAKE_INSTALL_PREFIX=/usr -DTERNOLAX_INSTALL_BINDIR=games \
      -DTERNOLAX_INSTALL_LISTDIR=share/games/ternolax "$@" >/dev/null
# The resource compiler builds the time into the game, but a new time alone
# makes nothing rebuild: the icons are rendered afresh when it changed.
stamp=$build/source-date-epoch
[ "$(cat "$stamp" 2>/dev/null)" = "$SOURCE_DATE_EPOCH" ] || rm -f "$build"/app/icons/*.png
cmake --build "$build" --parallel "$(nproc)"
echo "$SOURCE_DATE_EPOCH" >"$stamp"
rm -f "$build"/ternolax_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
package=$(find "$build" -maxdepth 1 -name 'ternolax_*.deb' | head -n 1)
[ -n "$package" ] || { echo "$0: cpack made no package" >&2; exit 1; }
lintian --fail-on error "$package" >&2
echo "$package"
