#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds, and starts the game in the folder that
# holds the word lists (the game reads them from its working directory).
set -eu
cd "$(dirname "$0")/.."
./scripts/build.sh play -DBUILD_TESTING=OFF
cd data
exec ../build/app/ternolax
