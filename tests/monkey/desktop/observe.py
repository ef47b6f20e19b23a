# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a screen reader finds it on the accessibility bus: a listener
registered for the game's events, which keeps the notifications it was told,
and a look at the window's tree, reduced to what the invariants read."""

import time

import pyatspi
from gi.repository import GLib

SHOWING, ENABLED, FOCUSED, SENSITIVE = (pyatspi.STATE_SHOWING, pyatspi.STATE_ENABLED,
                                        pyatspi.STATE_FOCUSED, pyatspi.STATE_SENSITIVE)
LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
THEMES = ("Animals", "Body", "Clothes", "Computers", "Nature")
# Where the labels the invariants read stand, in design pixels: left, top.
COUNT_PLACES = {"right": (94, 12), "wrong": (310, 12), "mistakes": (188, 56)}
CELL_TOP = 264
DESIGN_WIDTH = 634


class Listener:
    """Registered for the game's events as a reader is; keeps what it is told."""

    def __init__(self):
        self.told = []   # the notifications shown, in order
        self.events = 0  # every event received
        self.last_event = time.monotonic()
        pyatspi.Registry.registerEventListener(self._on_event, "object:", "window:", "focus:")

    def _on_event(self, event):
        self.events += 1
        self.last_event = time.monotonic()
        try:
            if (event.type == "object:state-changed:showing" and event.detail1
                    and event.source.getRole() == pyatspi.ROLE_NOTIFICATION):
                self.told.append(event.source.name)
        except Exception:  # the source may be gone
            pass

    def pump(self, seconds):
        """Takes the bus's events for `seconds`."""
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while True:
            while context.pending():
                context.iteration(False)
            if time.monotonic() >= end:
                return
            time.sleep(0.005)

    def settle(self, quiet_s, most_s):
        """Takes events until none came for `quiet_s`, or for `most_s` at most."""
        end = time.monotonic() + most_s
        self.pump(0.02)
        while time.monotonic() < end and time.monotonic() - self.last_event < quiet_s:
            self.pump(0.02)


def the_game(pid):
    """The game's application on the bus, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        try:
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def walk(accessible):
    yield accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


class Item:
    __slots__ = ("role", "name", "showing", "enabled", "focused", "left", "top", "width",
                 "height", "accessible")

    def contains(self, x, y, margin):
        return (self.left + margin <= x < self.left + self.width - margin
                and self.top + margin <= y < self.top + self.height - margin)


class Look:
    """One look at the game's windows: what the invariants read."""

    def __init__(self):
        self.frame = False
        self.dialogs = 0          # error boxes in the tree
        self.picture = None       # the gallows picture's name
        self.items = []           # every label and button of the frame
        self.counts = {}          # "right", "wrong", "mistakes": caption of a shown count, or None
        self.cells = []           # the shown cells' names, left to right
        self.keys = {}            # letter -> (showing, enabled)
        self.showing = set()      # names of the buttons shown
        self.focused = None       # the item with the focus, if any
        self.message = ""         # the shown message label's text
        self.place_of = None      # an object's place in the window, asked afresh

    def summary(self):
        """What the invariants read, to compare two looks by."""
        return (self.frame, self.dialogs, self.picture, sorted(self.counts.items()), self.cells,
                sorted(self.keys.items()), sorted(self.showing), self.message,
                self.focused and self.focused.name)

    def button(self, name):
        return next((i for i in self.items if i.role == "push button" and i.name == name), None)

    def panel_shown(self):
        return any(theme in self.showing for theme in THEMES)

    def pressable_at(self, x, y, margin=2):
        """The shown, enabled button whose inside (`margin` in) holds design point (x, y)."""
        if self.dialogs:
            return None
        found = [i for i in self.items if i.role == "push button" and i.showing and i.enabled
                 and i.contains(x, y, margin)]
        return found[0] if len(found) == 1 else None

    def pressable_now(self, x, y, margin=2):
        """As pressable_at(), with the buttons' states asked afresh: the game
        answers once it has handled all that came before the question."""
        found = []
        for item in self.items:
            if item.role == "push button" and item.width == 0:  # hidden as it was looked at
                item.left, item.top, item.width, item.height = self.place_of(item.accessible)
            if item.role == "push button" and item.contains(x, y, margin):
                state = item.accessible.getState()
                if state.contains(SHOWING) and state.contains(ENABLED):
                    found.append(item)
        return found[0] if len(found) == 1 else None


class Reader:
    """Reads the game's tree. What never changes is asked once: the window's
    objects, and each one's role, a button's caption, and its place in the
    window, which the bridge gives in the layout's pixels."""

    def __init__(self, pid):
        self.pid = pid
        self.places = {}
        self.roles = {}
        self.captions = {}
        self.nodes = {}
        self.image = None

    def _role(self, accessible):
        if accessible.path not in self.roles:
            self.roles[accessible.path] = accessible.getRole()
        return self.roles[accessible.path]

    def _place(self, accessible, frame_box):
        key = accessible.path
        if key in self.places:
            return self.places[key]
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        s = frame_box.width / DESIGN_WIDTH  # the layout's scale, 1 at the default font
        place = (round((box.x - frame_box.x) / s), round((box.y - frame_box.y) / s),
                 round(box.width / s), round(box.height / s))
        if box.width > 0:  # a hidden object has no place until it is first shown
            self.places[key] = place
        return place

    def look(self):
        look = Look()
        app = the_game(self.pid)
        if app is None:
            return look
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is None:
                continue
            if window.getRole() == pyatspi.ROLE_FRAME and window.name == "Ternolax":
                look.frame = True
                self._read_frame(window, look)
            elif window.getState().contains(SHOWING):
                look.dialogs += 1
        return look

    def picture(self):
        """The gallows picture's name as it is now."""
        return self.image.name if self.image is not None else None

    def _read_frame(self, frame, look):
        cells = []
        frame_box = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        look.place_of = lambda accessible: self._place(accessible, frame_box)
        # A widget's children stay the same for the window's life.
        if frame.path not in self.nodes:
            self.nodes[frame.path] = list(walk(frame))
        for accessible in self.nodes[frame.path]:
            role = self._role(accessible)
            if role == pyatspi.ROLE_IMAGE:
                self.image = accessible
                look.picture = accessible.name
                continue
            if role not in (pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON):
                continue
            state = accessible.getState()
            item = Item()
            item.accessible = accessible
            item.role = "label" if role == pyatspi.ROLE_LABEL else "push button"
            if role == pyatspi.ROLE_PUSH_BUTTON:
                item.name = self.captions.setdefault(accessible.path, accessible.name)
            else:
                item.name = accessible.name
            item.showing = state.contains(SHOWING)
            item.enabled = state.contains(ENABLED) and state.contains(SENSITIVE)
            item.focused = state.contains(FOCUSED)
            item.left, item.top, item.width, item.height = self._place(accessible, frame_box)
            look.items.append(item)
            if item.focused:
                look.focused = item
            if item.role == "push button":
                if item.showing:
                    look.showing.add(item.name)
                if len(item.name) == 1 and item.name in LETTERS:
                    look.keys[item.name] = (item.showing, item.enabled)
                continue
            for count, (left, top) in COUNT_PLACES.items():
                if abs(item.left - left) <= 3 and abs(item.top - top) <= 3:
                    look.counts[count] = item.name if item.showing else None
            if item.showing and abs(item.top - CELL_TOP) <= 3:
                cells.append(item)
            if item.showing and abs(item.left - 8) <= 3 and abs(item.top - 85) <= 3:
                look.message = item.name
        look.cells = [c.name for c in sorted(cells, key=lambda c: c.left)]
