#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The monkey on a real desktop: the built game on a private Xvfb display
under openbox, played through the X server (clicks anywhere, double and
triple clicks, keys pressed and held, Tab and the arrows, waits while the
timer runs, word lists taken away and given back), with the accessibility
bridge on and a listener registered on the accessibility bus, and judged
after every event from outside: from the tree, from what the listener was
told, and from the window's pixels.

  desktop_monkey.py GAME [--events N] [--seed S] [--ratios 1,1.5]
  desktop_monkey.py GAME --replay "click 250,150; key Tab; ..." [--ratios 1.75]

Run it on an accessibility bus (tests/support/on-accessibility-bus.sh). It
prints the seed and the figures; on a broken invariant the last events and
a shrunk list of events that breaks it again, and exits with 1. It exits
with 77 where a tool it needs is missing."""

import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import events as ev  # noqa: E402
import invariants  # noqa: E402
import session  # noqa: E402

SKIP = 77
PRESSING_KEYS = ("space", "Return", "KP_Enter")


def out(text):
    print(text, file=sys.stderr, flush=True)


class Play:
    """One game played event by event from a fresh start, at one device ratio."""

    def __init__(self, desktop, binary, ratio):
        import hands
        import observe
        self.observe = observe
        self.folder = tempfile.mkdtemp(prefix="ternolax-monkey-")
        self.game = session.Game(desktop, binary, self.folder, ratio)
        self.hands = hands.Hands(desktop.x)
        self.listener = observe.Listener()
        self.reader = observe.Reader(self.game.process.pid)
        self.origin = self.game.origin()
        self.tally = {"events": 0, "won": 0, "lost": 0, "boxes": 0, "presses": 0}
        self.aimed = None
        deadline = time.monotonic() + session.WAIT_S
        self.look = None
        while self.look is None or not self.look.frame or not self.look.panel_shown():
            if time.monotonic() > deadline:
                raise RuntimeError("the game's window never showed on the accessibility bus")
            self.listener.pump(0.1)
            self.look = self.reader.look()

    def close(self):
        self.hands.release_all()
        self.game.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def word(self):
        return invariants.WORD_OF_LENGTH.get(len(self.look.cells), "")

    def _point(self, x, y):
        r = self.game.scale
        return self.origin[0] + int((x + 0.5) * r), self.origin[1] + int((y + 0.5) * r)

    def _aimed(self, event):
        """The button the event presses, if it is shown and enabled as the event begins."""
        look = self.look
        if event.verb in ("click", "dclick", "tclick"):
            return look.pressable_at(event.x, event.y)
        if event.verb in ("key", "hold") and event.key in PRESSING_KEYS and not look.dialogs:
            item = look.focused
            return item if item and item.showing and item.enabled else None
        return None

    def _do(self, event):
        hands = self.hands
        if event.verb in ("click", "dclick", "tclick"):
            def before_press(_):
                # A button shown meanwhile (by the timer, say) takes the next
                # press, unless the press before did something.
                if self.aimed is None and not self.game.boxes():
                    self.aimed = self.look.pressable_now(event.x, event.y)

            hands.move(*self._point(event.x, event.y))
            hands.clicks({"click": 1, "dclick": 2, "tclick": 3}[event.verb], event.ms / 1000,
                         before_press)
        elif event.verb == "key":
            name = "Tab" if event.key == "Backtab" else event.key
            hands.key(name.lower() if len(name) == 1 else name, shift=event.key == "Backtab")
        elif event.verb == "hold":
            hands.key(event.key, hold_s=event.ms / 1000)
        elif event.verb == "wait":
            self.listener.pump(event.ms / 1000)
        else:
            session.write_list(self.folder, event.list, event.good)

    def step(self, event):
        """Does the event and checks every invariant: the first broken one, or None."""
        import pixels
        before = self.look
        self.aimed = self._aimed(event)
        told, boxes = len(self.listener.told), len(self.game.boxes())
        self._do(event)
        aimed = self.aimed
        self.listener.settle(0.15, 1.0)
        alive = self.game.alive()
        after = self.steady_look() if alive else self.observe.Look()
        step = invariants.Step(event, before, after, self.listener.told[told:],
                               max(0, len(self.game.boxes()) - boxes) if alive else 0,
                               aimed, alive)
        if alive and after.frame:
            width, height, data = self.game.screenshot()
            # Judged only where nothing moved while the picture was taken.
            if self.reader.picture() == after.picture:
                step.shot = pixels.Shot(width, height, data, self.game.scale)
        self.look = after
        self._count(step)
        return invariants.first_broken(step)

    def steady_look(self):
        """A look at the tree that no beat of the timer cut in two: while the
        collapse may run, looked at again until two looks agree."""
        look = self.reader.look()
        for _ in range(5):
            if look.picture not in (invariants.COLLAPSING, invariants.COLLAPSED) and \
                    look.counts.get("mistakes") != "6":
                break
            again = self.reader.look()
            if again.summary() == look.summary():
                break
            look = again
        return look

    def _count(self, step):
        tally = self.tally
        tally["events"] += 1
        tally["boxes"] += step.new_boxes
        tally["presses"] += invariants.presses(step)
        before, after = step.before, step.after
        if after.frame and not after.panel_shown() and not before.panel_shown():
            right = invariants.number(after.counts.get("right"))
            wrong = invariants.number(after.counts.get("wrong"))
            tally["won"] += right is not None and right == invariants.number(
                before.counts.get("right")) + 1
            tally["lost"] += wrong is not None and wrong == invariants.number(
                before.counts.get("wrong")) + 1


def replay(desktop, binary, ratio, events):
    """Plays `events` on a fresh game: (index, invariant, what) of the first failure, or None."""
    play = Play(desktop, binary, ratio)
    try:
        for index, event in enumerate(events):
            broken = play.step(event)
            if broken:
                return (index,) + broken
        return None
    finally:
        play.close()


def shrink(desktop, binary, ratio, events, failure, budget_s):
    """A shorter list that still breaks the same invariant, as far as `budget_s` allows:
    the shortest failing tail, then one piece after another left out."""
    end = time.monotonic() + budget_s

    def fails_alike(candidate):
        found = replay(desktop, binary, ratio, candidate)
        if found and found[1] == failure[1]:
            del candidate[found[0] + 1:]
            return True
        return False

    best = list(events[:failure[0] + 1])
    length = 4
    while length < len(best) and time.monotonic() < end:
        tail = best[-length:]
        if fails_alike(tail):
            best = tail
            break
        length *= 2
    pieces = 2
    while len(best) >= 2 and time.monotonic() < end:
        size = len(best)
        piece = (size + pieces - 1) // pieces
        cut = False
        for start in range(0, size, piece):
            rest = best[:start] + best[start + piece:]
            if time.monotonic() >= end:
                break
            if rest and fails_alike(rest):
                best, pieces, cut = rest, max(pieces - 1, 2), True
                break
        if not cut:
            if pieces >= size:
                break
            pieces = min(pieces * 2, size)
    return best


def run(desktop, binary, ratio, seed, count, shrink_s):
    """Plays `count` events from `seed` at `ratio`: (tally, failure text or None)."""
    source = ev.Source(seed)
    played = []
    play = Play(desktop, binary, ratio)
    failure = None
    shown_at = time.monotonic()
    try:
        for _ in range(count):
            if time.monotonic() - shown_at > 10:
                shown_at = time.monotonic()
                out("  ratio %s: %d events, %d rounds won, %d lost" %
                    (ratio, play.tally["events"], play.tally["won"], play.tally["lost"]))
            played.append(source.next(play.look, play.word()))
            broken = play.step(played[-1])
            if broken:
                failure = (len(played) - 1,) + broken
                break
    finally:
        play.close()
    if failure is None:
        return play.tally, None
    index, name, what = failure
    out("The monkey broke %s at event %d (seed %d, ratio %s): %s" %
        (name, index + 1, seed, ratio, what))
    out("The last events up to it:")
    for i in range(max(0, index - 29), index + 1):
        out("  %6d  %s" % (i + 1, played[i]))
    out("Shrinking it (at most %d s)..." % shrink_s)
    shrunk = shrink(desktop, binary, ratio, played, failure, shrink_s)
    again = replay(desktop, binary, ratio, shrunk)
    out("A reproducer of %d events, which breaks %s again: %s" %
        (len(shrunk), name, again[2] if again and again[1] == name else "(not this time)"))
    text = ev.text_of(shrunk)
    out("Replay: --ratios %s --replay \"%s\"" % (ratio, text))
    return play.tally, "%s at ratio %s: %s; reproducer: %s" % (name, ratio, what, text)


def missing():
    """What this machine lacks to play, or None."""
    tools = session.missing_tools()
    if tools:
        return ", ".join(tools) + " not installed (scripts/setup.sh test installs them)"
    for module, package in (("pyatspi", "python3-pyatspi"), ("Xlib.ext.xtest", "python3-xlib")):
        # Asked of another interpreter: pyatspi joins the bus as it is imported.
        if subprocess.run([sys.executable, "-c", "import " + module],
                          stderr=subprocess.DEVNULL).returncode != 0:
            return "%s is not installed (scripts/setup.sh test installs it)" % package
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("game")
    parser.add_argument("--events", type=int, default=1000, help="per device ratio")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--ratios", default="1,1.5")
    parser.add_argument("--shrink-seconds", type=float, default=600)
    parser.add_argument("--replay", default=None)
    args = parser.parse_args()
    args.game = os.path.abspath(args.game)
    why = missing()
    if why:
        out("SKIP: " + why)
        return SKIP
    ratios = [float(r) for r in args.ratios.split(",")]
    if args.replay is not None:
        listed = ev.parse_all(args.replay)
        status = 0
        for ratio in ratios:
            with session.Desktop() as desktop:
                found = replay(desktop, args.game, ratio, listed)
            if found:
                out("At ratio %s %s broke after event %d of %d: %s" %
                    (ratio, found[1], found[0] + 1, len(listed), found[2]))
                status = 1
            else:
                out("At ratio %s, %d events: every invariant held" % (ratio, len(listed)))
        return status
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(2 ** 31)
    out("Seed %d, %d events at each device ratio of %s" % (seed, args.events, args.ratios))
    failures = []
    for ratio in ratios:
        started = time.monotonic()
        # A desktop of its own for each ratio, as a player's session would be.
        with session.Desktop() as desktop:
            tally, failure = run(desktop, args.game, ratio, seed, args.events, args.shrink_seconds)
        seconds = time.monotonic() - started
        out("Ratio %s: %d events in %.0f s (%.1f per second), %d rounds won, %d lost, "
            "%d error boxes, %d presses told" %
            (ratio, tally["events"], seconds, tally["events"] / max(seconds, 1e-3),
             tally["won"], tally["lost"], tally["boxes"], tally["presses"]))
        if failure:
            failures.append(failure)
    out("Seed %d: %s" % (seed, "; ".join(failures) if failures else "every invariant held"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
