#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the Debian packages one or more purposes need, skipping those
# already present. Run as root (or with sudo available).
#   ./scripts/setup.sh play            build tools and what the game runs on
#   ./scripts/setup.sh test            play, plus every tool the test suite uses
#   ./scripts/setup.sh package         build tools and the Debian packaging tools
#   ./scripts/setup.sh fuzz            clang and libFuzzer
#   ./scripts/setup.sh bench           play, plus a private X display, input,
#                                      callgrind and fontconfig's tools
set -eu

# Building the game; librsvg2-bin renders the icon's PNG sizes.
build="g++ cmake make qt6-base-dev librsvg2-bin"
# What the game needs at run time: Qt's X11 and Wayland platforms, and the
# fonts that stand in for the window's designed typefaces.
runtime="qt6-qpa-plugins qt6-wayland fonts-dejavu-core fonts-comic-neue fonts-rufscript"
# dpkg-shlibdeps (dpkg-dev) and file find the package's library dependencies;
# hardening-check (devscripts, without its recommends) checks the game's
# hardening.
package="dpkg-dev file lintian devscripts"
# Real windows under X11 (Xvfb, xdotool; openbox as the window manager, xprop
# from x11-utils to read what a window tells it, xset from x11-xserver-utils for the
# keyboard's repeat) and Wayland (weston); the checkers of the installed menu
# entry, metainfo and man page; a private accessibility bus
# (dbus-run-session, at-spi2-core's registry) read by a small script on
# Debian's python3 and pyatspi, and by the screen reader Orca, whose speech
# speech-dispatcher writes to a file; python3-xlib, through which the
# desktop monkey clicks, types and takes screenshots; the licence and layout
# checks of the tree.
test="xvfb xdotool openbox x11-utils x11-xserver-utils weston desktop-file-utils appstream
  man-db groff-base
  dbus-daemon dbus-bin at-spi2-core xauth python3 python3-pyatspi gir1.2-atspi-2.0
  python3-xlib
  orca speech-dispatcher reuse clang-format"
fuzz="cmake make clang libclang-rt-dev"
# callgrind (valgrind) counts instructions; fc-cache and fc-list (fontconfig)
# prepare and count the font sets the start-up is measured with.
bench="xvfb xdotool valgrind fontconfig"

[ $# -gt 0 ] || { echo "usage: $0 play|test|package|fuzz|bench ..." >&2; exit 2; }
packages=""
for purpose in "$@"; do
  case $purpose in
    play) packages="$packages $build $runtime" ;;
    test) packages="$packages $build $runtime $test $package" ;;
    package) packages="$packages $build $package" ;;
    fuzz) packages="$packages $fuzz" ;;
    bench) packages="$packages $build $runtime $bench" ;;
    *) echo "$0: unknown purpose '$purpose'" >&2; exit 2 ;;
  esac
done

missing=""
for p in $packages; do
  case " $missing " in *" $p "*) continue ;; esac
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
# Other set-up runs may hold apt's locks: installing waits up to 10 minutes
# for dpkg's lock, but apt-get update gives up at once on the lists' lock, so
# it is tried again while that lock is held.
apt_get() { $sudo apt-get -o DPkg::Lock::Timeout=600 "$@"; }
tries=0
until output=$(apt_get update -qq 2>&1); do
  case $output in *"Could not get lock"*) ;; *) echo "$output" >&2; exit 1 ;; esac
  tries=$((tries + 1))
  [ "$tries" -lt 120 ] || { echo "$output" >&2; exit 1; }
  sleep 5
done
# shellcheck disable=SC2086
apt_get install -y -qq --no-install-recommends $missing
