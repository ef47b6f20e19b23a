#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the game the way a screen-reader user does and records what the
game tells the listener over the accessibility bus.

Usage: listener.py GAME WORKDIR

Starts GAME in WORKDIR (DISPLAY must name an X display and the session bus
must carry the accessibility bus), reads its tree, presses buttons through
their accessibility action "Press" and prints, one JSON object a line:
  {"kind": "tree", "items": [...]}       the window's objects, their parents' roles and states
  {"kind": "step", "name": ...}          an action taken
  {"kind": "event", ...}                 an event the game sent
  {"kind": "error", "message": ...}      what went wrong
"""

import json
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

GAME, WORKDIR = sys.argv[1], sys.argv[2]
START = time.monotonic()
# Presses and waits, in order: a step is (what, argument, seconds to wait after).
SCRIPT = [
    ("activate", None, 0.5),         # as a window manager would on a desktop
    ("tree", None, 0),
    ("press", "A", 0.5),             # covered by the theme panel: must do nothing
    ("tree", None, 0),
    ("press", "Animals", 1.0),       # every word is OX
    ("press", "A", 0.8),             # a mistake
    ("press", "O", 0.8),             # a hit
    ("press", "X", 0.8),             # the win
    ("press", "Next Word", 1.0),
    *[("press", letter, 0.8) for letter in "ABCDEF"],  # six mistakes
    ("await", "The word was", 0),    # the loss sequence: 12 steps of 200 ms
    ("tree", None, 0),
    ("press", "Menu", 0),
    ("await", "Choose the theme:", 0),
]


TOLD = []  # the notifications shown so far


def emit(kind, **fields):
    fields["kind"] = kind
    fields["t"] = round(time.monotonic() - START, 3)
    print(json.dumps(fields), flush=True)


def describe(acc):
    try:
        return {"role": acc.getRoleName(), "name": acc.name, "path": acc.path}
    except Exception:  # the object may be gone
        return {"role": "?", "name": "?", "path": "?"}


def states(acc):
    state = acc.getState()
    return [name for name, value in (("showing", pyatspi.STATE_SHOWING),
                                     ("focusable", pyatspi.STATE_FOCUSABLE),
                                     ("focused", pyatspi.STATE_FOCUSED),
                                     ("enabled", pyatspi.STATE_ENABLED))
            if state.contains(value)]


def on_event(event):
    data = event.any_data
    if not isinstance(data, (str, int, float)) and data is not None:
        data = {"object": describe(data)}
    source = describe(event.source)
    if event.type == "object:state-changed:showing" and event.detail1 \
            and source["role"] == "notification":
        TOLD.append(source["name"])
    emit("event", type=event.type, source=source, detail1=event.detail1, any_data=data)


def the_game():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "ternolax" and app.childCount:
            return app[0]
    return None


def walk(acc):
    yield acc
    for child in acc:
        if child is not None:
            yield from walk(child)


def find_button(window, name):
    for acc in walk(window):
        if acc.getRole() == pyatspi.ROLE_PUSH_BUTTON and acc.name == name:
            return acc
    return None


def tree(window):
    items = []
    for acc in walk(window):
        item = describe(acc)
        item["parent"] = describe(acc.parent)["role"] if acc.parent else ""
        item["states"] = states(acc)
        try:
            action = acc.queryAction()
            item["actions"] = [action.getName(i) for i in range(action.nActions)]
        except NotImplementedError:
            item["actions"] = []
        items.append(item)
    return items


def press(window, name):
    button = find_button(window, name)
    if button is None:
        emit("error", message="no button " + name)
        return
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" in names:
        action.doAction(names.index("Press"))
    else:
        emit("step", name="no Press on " + name)


def main():
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = subprocess.Popen([GAME], cwd=WORKDIR, env=environment)
    pyatspi.Registry.registerEventListener(on_event, "object:", "window:", "focus:")
    steps = list(SCRIPT)
    deadline = time.monotonic() + 60

    def next_step():
        window = the_game()
        if window is None:
            if time.monotonic() > deadline:
                emit("error", message="the game did not appear on the accessibility bus")
                pyatspi.Registry.stop()
                return False
            return True  # look again
        if not steps:
            pyatspi.Registry.stop()
            return False
        what, argument, wait = steps[0]
        if what == "await" and not any(argument in told for told in TOLD):
            if time.monotonic() > deadline:
                emit("error", message="never told: " + argument)
                pyatspi.Registry.stop()
                return False
            return True  # look again
        steps.pop(0)
        emit("step", name=what if argument is None else what + " " + argument)
        if what == "tree":
            emit("tree", items=tree(window))
        elif what == "press":
            press(window, argument)
        elif what == "activate":
            subprocess.run(["xdotool", "search", "--name", "^Ternolax$", "windowfocus"],
                           check=False, stdout=subprocess.DEVNULL)
        GLib.timeout_add(int(wait * 1000) + 1, poll)
        return False

    def poll():
        if next_step():
            GLib.timeout_add(100, poll)
        return False

    GLib.timeout_add(200, poll)
    try:
        pyatspi.Registry.start()
    finally:
        game.terminate()
        game.wait(10)


main()
