# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What must hold after every event, judged from outside the game: from its
accessibility tree, from what the listener was told, and from the window's
pixels. Each invariant returns what it saw broken, or None."""

from dataclasses import dataclass, field

from session import WORDS

PARTS = ("head", "body", "left arm", "right arm", "left leg", "right leg")
EMPTY = "The empty gallows."
FREED = "The figure stands freed, with its medal."
COLLAPSING = "The gallows is collapsing."
COLLAPSED = "The gallows lies collapsed on the figure."
WORD_OF_LENGTH = {len(word): word for word in WORDS.values()}
LETTER_KEYS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
NOT_PRESSES = ("LOSER!",)  # told by the timer, not by a press
# Qt's double-click interval on a desktop that sets none, from press to press;
# an event's gap runs from a release to the next press, some 10 ms later.
DOUBLE_CLICK_MS = 400
CLICK_MARGIN_MS = 60

# Figure parts and gallows beams with straight outlines, as design boxes.
PART_BOXES = {"left arm": (393, 90, 9, 41), "right arm": (432, 90, 9, 41),
              "left leg": (407, 144, 9, 41), "right leg": (416, 144, 9, 41)}
GALLOWS_BOXES = {"beam": (376, 24, 113, 9), "post": (472, 24, 9, 185),
                 "floor": (376, 208, 169, 9)}


@dataclass
class Step:
    event: object
    before: object         # observe.Look before the event
    after: object          # and after it
    told: list             # notifications shown during the event
    new_boxes: int = 0     # error boxes that came up during it
    pressable: object = None  # the button the event aimed at, pressable as it began
    alive: bool = True
    shot: object = None    # pixels.Shot of the window after it, when steady
    notes: list = field(default_factory=list)


def parts_of(picture):
    """The figure's parts a picture's name lists, or None for the end pictures."""
    if picture == EMPTY:
        return []
    prefix = "The gallows with "
    if not picture or not picture.startswith(prefix):
        return None
    listed = picture[len(prefix):].rstrip(".")
    head, _, last = listed.rpartition(" and ")
    return (head.split(", ") if head else []) + [last]


def number(caption):
    return int(caption) if caption is not None and caption.isdigit() else None


def presses(step):
    return len([t for t in step.told if not t.startswith(NOT_PRESSES)]) + step.new_boxes


def in_round(look):
    """A word is on the board and the round is being played."""
    return (not look.panel_shown() and look.cells and parts_of(look.picture) is not None)


def the_game_runs(step):
    if not step.alive:
        return "the game ended"
    if not step.after.frame:
        return "no window named Ternolax in the accessibility tree"
    return None


def one_press_per_event(step):
    """One press per event; of a double or triple click, one only where its
    presses come within the double-click interval."""
    n = presses(step)
    event = step.event
    if event.verb in ("dclick", "tclick") and event.ms > DOUBLE_CLICK_MS - CLICK_MARGIN_MS:
        return None  # clicks of their own
    if n > 1:
        # The texts are the notification's name when the listener asked, which
        # may already be a later one's.
        return "one %s pressed %d times: told %s" % (step.event.verb, n, step.told)
    return None


def a_press_on_a_shown_button_counts(step):
    target = step.pressable
    if target is not None and presses(step) == 0:
        return "%s on \"%s\", shown and enabled, pressed nothing" % (step.event.verb, target.name)
    return None


def nothing_beneath_the_menu(step):
    look = step.after
    if not look.panel_shown():
        return None
    beneath = [name for name in look.showing if name in LETTER_KEYS or name in
               ("Next Word", "Menu")] + look.cells
    if beneath:
        return "shown beneath the theme menu: %s" % sorted(beneath)
    if step.before.panel_shown() and step.told:
        return "the theme menu stayed, yet the listener was told %s" % step.told
    return None


def the_counts(step):
    before, after = step.before, step.after
    if after.panel_shown():
        return None  # beneath it, the counts are not shown
    right, wrong = number(after.counts.get("right")), number(after.counts.get("wrong"))
    if right is None or wrong is None:
        return "the counts read %s" % after.counts
    chosen = before.panel_shown()
    r0 = 0 if chosen else number(before.counts.get("right"))
    w0 = 0 if chosen else number(before.counts.get("wrong"))
    if right not in (r0, r0 + 1) or wrong not in (w0, w0 + 1):
        return "the counts went from %s/%s to %s/%s" % (r0, w0, right, wrong)
    if right == r0 + 1 and after.picture != FREED:
        return "a win counted under \"%s\"" % after.picture
    if right == r0 + 1 and any(not c.isalpha() or len(c) != 1 for c in after.cells):
        return "a win counted with cells %s" % after.cells
    if wrong == w0 + 1 and after.picture not in (COLLAPSING, COLLAPSED):
        return "a loss counted under \"%s\"" % after.picture
    return None


def the_cells(step):
    look = step.after
    if look.panel_shown() or not look.cells:
        return None
    word = WORD_OF_LENGTH.get(len(look.cells))
    if word is None:
        return "%d cells shown, the length of no list's word" % len(look.cells)
    for cell, letter in zip(look.cells, word):
        if cell not in ("blank", letter):
            return "cells %s for the word %s" % (look.cells, word)
    return None


def the_figure_counts_the_mistakes(step):
    look = step.after
    if look.panel_shown() or not look.cells:
        return None
    parts = parts_of(look.picture)
    mistakes = number(look.counts.get("mistakes"))
    if parts is not None:
        if list(parts) != list(PARTS[:len(parts)]):
            return "the figure's parts out of order: %s" % look.picture
        if mistakes != len(parts):
            return "%s mistakes counted, and \"%s\"" % (look.counts.get("mistakes"), look.picture)
    elif look.picture in (COLLAPSING, COLLAPSED) and mistakes != 6:
        return "%s mistakes counted, and \"%s\"" % (look.counts.get("mistakes"), look.picture)
    return None


def the_keys_tell_the_guesses(step):
    """In a round, the keys pressed are those disabled: the word's own show in
    their cells, the others are the mistakes."""
    look = step.after
    if not in_round(look) or step.after.dialogs:
        return None
    word = WORD_OF_LENGTH.get(len(look.cells))
    if word is None:
        return None
    guessed = {k for k, (showing, enabled) in look.keys.items() if not enabled}
    misses = len(guessed - set(word))
    mistakes = number(look.counts.get("mistakes"))
    if misses != mistakes and not (mistakes == 6 and len(guessed) == 26):
        return "%d wrong letters pressed, %s mistakes counted" % (misses, mistakes)
    for cell, letter in zip(look.cells, word):
        if (cell == letter) != (letter in guessed) and len(guessed) < 26:
            return "cells %s with the keys %s pressed" % (look.cells, "".join(sorted(guessed)))
    return None


def the_way_on_is_shown(step):
    """"Next Word" and "Menu" come together, once the round is over."""
    look = step.after
    if look.panel_shown():
        return None
    over = look.picture == FREED or (look.picture == COLLAPSED and
                                     all(len(c) == 1 for c in look.cells)) or not look.cells
    shown = ("Next Word" in look.showing, "Menu" in look.showing)
    if shown[0] != shown[1]:
        return "\"Next Word\" and \"Menu\" shown apart: %s" % (shown,)
    if look.picture == FREED and not shown[0]:
        return "the round is won and \"Next Word\" is not shown"
    if shown[0] and not over:
        return "\"Next Word\" shown in a round still played (%s)" % look.picture
    if not look.cells and any(enabled for _, enabled in look.keys.values()):
        return "a letter key can be pressed with no word on the board"
    return None


def the_focus_rests_on_what_can_be_pressed(step):
    item = step.after.focused
    if item is None:
        return None
    if not item.showing or not item.enabled:
        return "the focus on %s \"%s\", %s" % (item.role, item.name,
                                                "hidden" if not item.showing else "disabled")
    return None


def the_picture_is_drawn(step):
    """The window is drawn, and the figure's straight outlines are closed where
    the picture's name says a part is shown, and absent where it says not."""
    shot, look = step.shot, step.after
    if shot is None:
        return None
    if shot.colours() < 3:
        return "the window is blank (%d colours)" % shot.colours()
    parts = parts_of(look.picture)
    # At the sixth part the collapse begins, and the floor drops at once.
    if look.panel_shown() or look.dialogs or parts is None or len(parts) == len(PARTS):
        return None
    for name, box in GALLOWS_BOXES.items():
        if not shot.closed(box):
            return "the %s's outline is open" % name
    for name, box in PART_BOXES.items():
        if name in parts and not shot.closed(box):
            return "the %s's outline is open" % name
        if name not in parts and shot.is_fill(box):
            return "the %s is drawn under \"%s\"" % (name, look.picture)
    return None


INVARIANTS = [the_game_runs, one_press_per_event, a_press_on_a_shown_button_counts,
              nothing_beneath_the_menu, the_counts, the_cells, the_figure_counts_the_mistakes,
              the_keys_tell_the_guesses, the_way_on_is_shown,
              the_focus_rests_on_what_can_be_pressed, the_picture_is_drawn]


def first_broken(step):
    """(invariant's name, what it saw) of the first broken one, or None."""
    for invariant in INVARIANTS:
        if invariant is not the_game_runs and not (step.alive and step.after.frame):
            break
        what = invariant(step)
        if what:
            return invariant.__name__, what
    return None
