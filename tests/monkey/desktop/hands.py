# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The player's mouse and keyboard, through the X server's XTest extension:
the server moves the pointer, presses the button and the keys, and repeats
a held key, as it does for a real device."""

import time

from Xlib import X, XK
from Xlib.ext import xtest


class Hands:
    def __init__(self, x_display):
        self.x = x_display

    def _send(self, kind, detail=0, x=0, y=0):
        if kind == X.MotionNotify:
            xtest.fake_input(self.x, kind, x=x, y=y)
        else:
            xtest.fake_input(self.x, kind, detail)
        self.x.sync()

    def keycode(self, name):
        code = self.x.keysym_to_keycode(XK.string_to_keysym(name))
        if not code:
            raise ValueError("no key " + name)
        return code

    def move(self, x, y):
        """The pointer to screen point (x, y)."""
        self._send(X.MotionNotify, x=x, y=y)

    def clicks(self, count, gap_s, before_press=None):
        """`count` left clicks where the pointer is, `gap_s` from one release to
        the next press; `before_press(i)` is called before each press after the first."""
        for i in range(count):
            if i:
                time.sleep(gap_s)
                if before_press:
                    before_press(i)
            self._send(X.ButtonPress, 1)
            time.sleep(0.01)
            self._send(X.ButtonRelease, 1)

    def key(self, name, shift=False, hold_s=0.0):
        """A key pressed and released; held for `hold_s` (the server repeats it)."""
        code = self.keycode(name)
        shift_code = self.keycode("Shift_L") if shift else 0
        if shift:
            self._send(X.KeyPress, shift_code)
        self._send(X.KeyPress, code)
        time.sleep(max(hold_s, 0.01))
        self._send(X.KeyRelease, code)
        if shift:
            self._send(X.KeyRelease, shift_code)

    def release_all(self):
        """Nothing left down, whatever an interrupted event pressed."""
        for name in ("Shift_L", "Return", "space", "Tab"):
            self._send(X.KeyRelease, self.keycode(name))
        self._send(X.ButtonRelease, 1)
