#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sums up one replay of reader_drive.py, with what dbus-monitor --profile
saw on the accessibility bus meanwhile, if anything.

Usage: reader_report.py SETTING DRIVE_LOG [MONITOR_LOG]

Prints, as "key value" lines: the game's CPU seconds, the letter clicks'
repaint times (median and p99, microseconds), the events the game sent per
action of each kind (mean and most), and the calls readers made to the
game by method, most first.
"""

import collections
import statistics
import sys

setting, drive_log = sys.argv[1], sys.argv[2]
monitor_log = sys.argv[3] if len(sys.argv) > 3 else None

actions, repaints = [], []
cpu = tick = 0
for line in open(drive_log):
    first, rest = line.split(" ", 1)
    rest = rest.strip()
    if first == "cpu_ticks":
        cpu = int(rest)
    elif first == "clock_ticks_per_s":
        tick = int(rest)
    elif first == "repaint_us":
        repaints.append(int(rest))
    else:
        actions.append((float(first), rest))


def percentile(values, p):
    values = sorted(values)
    return values[min(len(values) - 1, int(round(p / 100 * (len(values) - 1))))] if values else 0


print(f"{setting} cpu_s {cpu / tick:.2f}")
print(f"{setting} repaint_median_us {statistics.median(repaints) if repaints else 0:.0f}")
print(f"{setting} repaint_p99_us {percentile(repaints, 99)}")
print(f"{setting} repaints_timed {len(repaints)}")

if monitor_log:
    messages = []  # (time, type, sender, destination, member)
    for line in open(monitor_log):
        fields = line.rstrip("\n").split("\t")
        if len(fields) < 8 or fields[0] not in ("sig", "mc"):
            continue
        messages.append((float(fields[1]), fields[0], fields[3], fields[4],
                         fields[6] + "." + fields[7]))
    # The game is the connection that sends the most events of its objects
    # (the registry sends the mouse's, one for each press and release).
    senders = collections.Counter(m[2] for m in messages if m[1] == "sig" and m[4].startswith(
        ("org.a11y.atspi.Event.Object.", "org.a11y.atspi.Event.Focus.")))
    game = senders.most_common(1)[0][0] if senders else None
    start, end = actions[0][0], actions[-1][0]
    events = [m for m in messages if m[1] == "sig" and m[2] == game and start <= m[0] <= end]
    calls = [m for m in messages if m[1] == "mc" and m[3] == game and start <= m[0] <= end]
    def per_kind(messages):
        """Each message goes to the action last taken before it."""
        per_action = [0] * (len(actions) - 1)
        at = 0
        for when, *_ in messages:
            while at + 1 < len(actions) - 1 and actions[at + 1][0] <= when:
                at += 1
            per_action[at] += 1
        by_kind = collections.defaultdict(list)
        for (_, kind), count in zip(actions, per_action):
            by_kind[kind].append(count)
        return sorted(by_kind.items())

    print(f"{setting} events {len(events)}")
    for kind, counts in per_kind(events):
        print(f"{setting} events_per '{kind}' mean {statistics.mean(counts):.1f} "
              f"most {max(counts)} n {len(counts)}")
    print(f"{setting} calls {len(calls)}")
    if calls:
        for kind, counts in per_kind(calls):
            print(f"{setting} calls_per '{kind}' mean {statistics.mean(counts):.1f}")
    for member, count in collections.Counter(m[4] for m in calls).most_common(8):
        print(f"{setting} calls_to {member} {count}")
