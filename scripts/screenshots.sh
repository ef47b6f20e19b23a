#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds, and renders the README's pictures of the
# game into docs/ (offscreen: no display needed).
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh play
QT_QPA_PLATFORM=offscreen ./build/tools/ternolax_screenshots docs
