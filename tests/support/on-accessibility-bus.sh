#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command on a private session bus whose accessibility bus is up, as
# on a desktop where a screen reader runs: Qt joins such a bus only once it
# is there. Usage: on-accessibility-bus.sh command [arguments]
set -eu
exec dbus-run-session -- sh -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null
    exec "$@"' sh "$@"
