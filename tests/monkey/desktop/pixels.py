# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window's pixels as the X server holds them, read at design places."""

import math

WHITE = (255, 255, 255)


class Shot:
    def __init__(self, width, height, data, ratio):
        """`data` holds 32-bit pixels, blue first; `ratio` is device pixels per design pixel."""
        self.width, self.height, self.data, self.ratio = width, height, data, ratio

    def at(self, x, y):
        """The colour of device pixel (x, y) as (red, green, blue)."""
        i = (y * self.width + x) * 4
        return self.data[i + 2], self.data[i + 1], self.data[i]

    def colours(self):
        """How many colours a grid of samples over the window finds."""
        return len({self.at(x, y) for x in range(0, self.width, 7) for y in range(0, self.height, 7)})

    def device_box(self, box):
        left, top, width, height = box
        r = self.ratio
        return (math.floor(left * r), math.floor(top * r),
                math.ceil((left + width) * r), math.ceil((top + height) * r))

    def closed(self, box):
        """Whether an outline encloses the middle of design box `box`: what is
        not dark, filled from the middle, stays within the box and a margin."""
        x0, y0, x1, y1 = self.device_box(box)
        margin = 2 + math.ceil(self.ratio)
        bounds = (max(x0 - margin, 0), max(y0 - margin, 0),
                  min(x1 + margin, self.width), min(y1 + margin, self.height))
        start = ((x0 + x1) // 2, (y0 + y1) // 2)
        seen, todo = {start}, [start]
        while todo:
            x, y = todo.pop()
            if x in (bounds[0], bounds[2] - 1) or y in (bounds[1], bounds[3] - 1):
                return False
            for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if (nx, ny) not in seen and max(self.at(nx, ny)) >= 96:
                    seen.add((nx, ny))
                    todo.append((nx, ny))
        return True

    def is_fill(self, box):
        """Whether the middle of design box `box` is drawn in a shape's white fill."""
        x0, y0, x1, y1 = self.device_box(box)
        cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
        return all(self.at(cx + dx, cy + dy) == WHITE for dx in (-1, 0, 1) for dy in (-1, 0, 1))
