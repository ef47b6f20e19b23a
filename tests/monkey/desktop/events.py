# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the desktop monkey does, as text and drawn from a seed.

An event is one of
  click X,Y            a left click at design point (X, Y) of the window
  dclick X,Y GAP       two clicks there, GAP ms from the first release to the second press
                       (a double-click where GAP is well inside the double-click interval)
  tclick X,Y GAP       three clicks there, GAP ms apart
  key NAME             a key pressed and released: Tab, Backtab (Shift+Tab), Left,
                       Right, Up, Down, space, Return, KP_Enter or a letter A..Z
  hold NAME MS         a key held down for MS ms, while the server repeats it
  wait MS              nothing done for MS ms, while the game's timer runs
  swap FILE good|missing   a word list written afresh or taken away
and a run is its events joined by "; ". Where a click lands and which key
is pressed lean on what the window last showed, but the event holds the
point or key itself, so a list replays without the seed."""

import random
from dataclasses import dataclass

KEYS = ("Tab", "Backtab", "Left", "Right", "Up", "Down", "space", "Return", "KP_Enter")
HELD = ("Return", "KP_Enter", "space", "Tab", "Right")
LISTS = ("Animals.txt", "Body.txt", "Clothes.txt", "Comp.txt", "Nature.txt")
WIDTH, HEIGHT = 634, 448
# Design places of what the monkey aims at: left, top, width, height.
NEXT = (33, 144, 105, 41)
MENU = (165, 144, 73, 41)
THEME_TOPS = (137, 184, 231, 278, 325)


@dataclass(frozen=True)
class Event:
    verb: str
    x: int = 0
    y: int = 0
    key: str = ""
    ms: int = 0
    list: str = ""
    good: bool = True

    def __str__(self):
        if self.verb == "click":
            return "click %d,%d" % (self.x, self.y)
        if self.verb in ("dclick", "tclick"):
            return "%s %d,%d %d" % (self.verb, self.x, self.y, self.ms)
        if self.verb == "key":
            return "key " + self.key
        if self.verb == "hold":
            return "hold %s %d" % (self.key, self.ms)
        if self.verb == "wait":
            return "wait %d" % self.ms
        return "swap %s %s" % (self.list, "good" if self.good else "missing")


def parse(text):
    """The event a text names; ValueError when it names none."""
    words = text.split()
    verb = words[0] if words else ""
    try:
        if verb in ("click", "dclick", "tclick"):
            x, y = (int(n) for n in words[1].split(","))
            gap = int(words[2]) if verb != "click" else 0
            if len(words) != (2 if verb == "click" else 3):
                raise ValueError
            return Event(verb, x=x, y=y, ms=gap)
        if verb == "key" and len(words) == 2 and (words[1] in KEYS or
                                                  (len(words[1]) == 1 and words[1].isupper())):
            return Event("key", key=words[1])
        if verb == "hold" and len(words) == 3 and words[1] in HELD:
            return Event("hold", key=words[1], ms=int(words[2]))
        if verb == "wait" and len(words) == 2:
            return Event("wait", ms=int(words[1]))
        if verb == "swap" and len(words) == 3 and words[1] in LISTS and \
                words[2] in ("good", "missing"):
            return Event("swap", list=words[1], good=words[2] == "good")
    except (IndexError, ValueError):
        pass
    raise ValueError("not an event: " + text)


def parse_all(text):
    return [parse(part.strip()) for part in text.split(";") if part.strip()]


def text_of(events):
    return "; ".join(str(event) for event in events)


class Source:
    """Events drawn from a seed, leaning on the last look at the window."""

    def __init__(self, seed):
        self.random = random.Random(seed)

    def inside(self, box):
        left, top, width, height = box
        return (left + self.random.randrange(width), top + self.random.randrange(height))

    def aim(self, look, word):
        """A point on something worth pressing now, or anywhere."""
        r = self.random
        if look is not None and look.panel_shown():
            return self.inside((201, r.choice(THEME_TOPS), 177, 41))
        if look is not None and ("Next Word" in look.showing or look.picture and
                                 "collapsing" in look.picture):
            return self.inside(r.choice((NEXT, MENU)))
        if r.random() < 0.2:
            return self.inside(r.choice((NEXT, MENU)))
        letter = r.choice(word) if word and r.random() < 0.45 else r.choice(
            "ABCDEFGHIJKLMNOPQRSTUVWXYZ")
        n = ord(letter) - ord("A")
        return self.inside((48 + 40 * (n % 13), 328 if n < 13 else 368, 41, 41))

    def next(self, look, word):
        r = self.random
        roll = r.random()
        anywhere = (r.randrange(WIDTH), r.randrange(HEIGHT))
        if roll < 0.36:
            x, y = self.aim(look, word) if r.random() < 0.7 else anywhere
            return Event("click", x=x, y=y)
        if roll < 0.50:
            x, y = self.aim(look, word) if r.random() < 0.7 else anywhere
            return Event("dclick", x=x, y=y, ms=r.randrange(20, 340))
        if roll < 0.54:
            x, y = self.aim(look, word)
            return Event("tclick", x=x, y=y, ms=r.randrange(20, 250))
        if roll < 0.78:
            key = r.choice(KEYS) if r.random() < 0.9 else r.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
            return Event("key", key=key)
        if roll < 0.83:
            return Event("hold", key=r.choice(HELD), ms=r.randrange(700, 1600))
        if roll < 0.97:
            return Event("wait", ms=r.randrange(100, 1200))
        return Event("swap", list=r.choice(LISTS), good=r.random() < 0.5)
