#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A bare AT-SPI listener: registers for every event any application sends
and does nothing with them, the least a reader costs the game. Runs until
it is terminated."""

import signal

import pyatspi

signal.signal(signal.SIGTERM, lambda *_: pyatspi.Registry.stop())
pyatspi.Registry.registerEventListener(lambda event: None, "object:", "window:", "focus:",
                                       "document:", "mouse:")
pyatspi.Registry.start()
