#!/bin/sh
# Installs the Debian packages the game, its tests and benchmarks need,
# skipping those already present. Run as root (or with sudo available).
set -eu

packages="
  g++ cmake make
  qt6-base-dev qt6-qpa-plugins
  fonts-comic-neue fonts-rufscript fonts-dejavu-core
  xvfb xdotool x11-apps
  clang libclang-rt-dev
  desktop-file-utils
"

# Tests: the accessibility end-to-end test reads the real window over a
# private accessibility bus (dbus-run-session, at-spi2-core's registry) with
# a small script on Debian's python3 and pyatspi.
packages="$packages
  dbus-daemon dbus-bin at-spi2-core xauth python3 python3-pyatspi gir1.2-atspi-2.0
"

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $missing
