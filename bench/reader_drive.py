#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Replays a fixed, seeded script of clicks and keys against the game's
window through the X server's XTEST extension, as a player's mouse and
keyboard would, and times each letter click until the window is repainted
(an X damage event on the window).

Usage: reader_drive.py WINDOW PID SEED COUNT PACE_MS OUT

WINDOW is the game window's X id, PID its process. Writes to OUT one line
per action, "time kind", the time in seconds since the epoch (as
dbus-monitor stamps its messages), then "cpu_ticks N" (the game's user and
system time over the replay, in clock ticks) and "repaint_us N" per timed
letter click.
"""

import ctypes
import os
import random
import sys
import time

WINDOW, PID, SEED, COUNT, PACE_MS, OUT = (int(sys.argv[1], 0), int(sys.argv[2]), int(sys.argv[3]),
                                          int(sys.argv[4]), int(sys.argv[5]), sys.argv[6])

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
xdamage = ctypes.CDLL("libXdamage.so.1")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xdamage.XDamageCreate.restype = ctypes.c_ulong
xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
xdamage.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_int)]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("reader_drive: cannot open the display")
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                      ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]

root = x11.XDefaultRootWindow(display)
origin_x, origin_y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
x11.XTranslateCoordinates(display, WINDOW, root, 0, 0, ctypes.byref(origin_x),
                          ctypes.byref(origin_y), ctypes.byref(child))
damage_base, damage_error = ctypes.c_int(), ctypes.c_int()
if not xdamage.XDamageQueryExtension(display, ctypes.byref(damage_base), ctypes.byref(damage_error)):
    sys.exit("reader_drive: the X server has no DAMAGE extension")
DAMAGE_NOTIFY = damage_base.value
damage = xdamage.XDamageCreate(display, WINDOW, 3)  # XDamageReportNonEmpty
x11.XSync(display, 0)
event = ctypes.create_string_buffer(192)  # an XEvent


def drain():
    """Takes every pending event; true if one was a damage event."""
    damaged = False
    while x11.XPending(display):
        x11.XNextEvent(display, event)
        damaged |= ctypes.cast(event, ctypes.POINTER(ctypes.c_int))[0] == DAMAGE_NOTIFY
    xdamage.XDamageSubtract(display, damage, 0, 0)
    x11.XFlush(display)
    return damaged


def await_damage(timeout):
    """Seconds until the window is damaged, or None within timeout."""
    start = time.perf_counter()
    while time.perf_counter() - start < timeout:
        if drain():
            return time.perf_counter() - start
        time.sleep(0.0001)
    return None


def settle(quiet=0.02, longest=0.2):
    """Waits until the window has not been damaged for `quiet` seconds."""
    start = last = time.perf_counter()
    while time.perf_counter() - last < quiet and time.perf_counter() - start < longest:
        if drain():
            last = time.perf_counter()
        time.sleep(0.001)


def move(x, y):
    xtst.XTestFakeMotionEvent(display, -1, origin_x.value + x, origin_y.value + y, 0)


def button(down):
    xtst.XTestFakeButtonEvent(display, 1, int(down), 0)
    x11.XFlush(display)


KEYS = {name: x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))
        for name in ("Tab", "space", "Return", "Left", "Right", "Shift_L")}


def key(name, shift=False):
    if shift:
        xtst.XTestFakeKeyEvent(display, KEYS["Shift_L"], 1, 0)
    xtst.XTestFakeKeyEvent(display, KEYS[name], 1, 0)
    xtst.XTestFakeKeyEvent(display, KEYS[name], 0, 0)
    if shift:
        xtst.XTestFakeKeyEvent(display, KEYS["Shift_L"], 0, 0)
    x11.XFlush(display)


# Centres of the form's buttons, in the form's own pixels (634 x 448).
LETTERS = [(48 + 40 * (n % 13) + 20, (328 if n < 13 else 368) + 20) for n in range(26)]
THEMES = [(289, 157 + 47 * n) for n in range(5)]
NEXT, MENU = (85, 164), (201, 164)

# The script: (kind, weight). Clicks land where a player's would; keys are
# what a keyboard player uses.
KINDS = [("click letter", 40), ("click theme", 8), ("click Next", 6), ("click Menu", 4),
         ("click elsewhere", 10), ("key Tab", 10), ("key Shift+Tab", 4), ("key arrow", 6),
         ("key Space", 8), ("key Return", 4)]
# ONLY="key Tab" (a kind above) replays that kind of input alone, to tell
# what one of them costs.
if os.environ.get("ONLY"):
    KINDS = [(kind, weight) for kind, weight in KINDS if kind == os.environ["ONLY"]]
    if not KINDS:
        sys.exit(f"reader_drive: no kind of input is called {os.environ['ONLY']!r}")


def script(rng):
    names = [k for k, _ in KINDS]
    weights = [w for _, w in KINDS]
    for _ in range(COUNT):
        kind = rng.choices(names, weights)[0]
        if kind == "click letter":
            yield kind, rng.choice(LETTERS)
        elif kind == "click theme":
            yield kind, rng.choice(THEMES)
        elif kind == "click Next":
            yield kind, NEXT
        elif kind == "click Menu":
            yield kind, MENU
        elif kind == "click elsewhere":
            yield kind, (rng.randrange(634), rng.randrange(448))
        elif kind == "key arrow":
            yield kind, rng.choice(["Left", "Right"])
        else:
            yield kind, None


def cpu_ticks():
    with open(f"/proc/{PID}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def await_idle(longest):
    """Waits until the game has used no CPU for a second (a reader's first
    look at the window, or its answers to the last queries), or `longest` s."""
    last, quiet_since = cpu_ticks(), time.monotonic()
    deadline = time.monotonic() + longest
    while time.monotonic() - quiet_since < 1.0 and time.monotonic() < deadline:
        time.sleep(0.2)
        now = cpu_ticks()
        if now != last:
            last, quiet_since = now, time.monotonic()


def main():
    await_idle(30)
    rng = random.Random(SEED)
    pace = PACE_MS / 1000
    log = []
    repaints = []
    ticks = cpu_ticks()
    for kind, where in script(rng):
        started = time.perf_counter()
        log.append(f"{time.time():.6f} {kind}")
        if kind.startswith("click"):
            move(*where)
            button(True)
            if kind == "click letter":
                settle()  # the key's pressed look
                button(False)
                took = await_damage(0.25)
                if took is not None:
                    repaints.append(took)
            else:
                button(False)
        elif kind == "key Shift+Tab":
            key("Tab", shift=True)
        elif kind == "key Space":
            key("space")
        elif kind == "key arrow":
            key(where)
        else:
            key(kind.split()[1])
        left = pace - (time.perf_counter() - started)
        if left > 0:
            time.sleep(left)
        drain()
    await_idle(60)  # the replay ends once the game has answered every query
    log.append(f"{time.time():.6f} end")
    with open(OUT, "w") as out:
        out.write("\n".join(log) + "\n")
        out.write(f"cpu_ticks {cpu_ticks() - ticks}\n")
        out.write(f"clock_ticks_per_s {os.sysconf('SC_CLK_TCK')}\n")
        out.writelines(f"repaint_us {t * 1e6:.0f}\n" for t in repaints)


main()
