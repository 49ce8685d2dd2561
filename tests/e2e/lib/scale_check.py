# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
"""Compares the main window at scale factor 2 with factor 1: every checked control at twice its
place and size, its key colours where they belong, the close glyph pixel-doubled, not blurred.
The controls' places come from the window description.
usage: scale_check.py SHOT_AT_1.png SHOT_AT_2.png bbclose.xpm [main.ui]"""
import os
import re
import subprocess
import sys

from uiplaces import places

HERE = os.path.dirname(os.path.abspath(__file__))
PLACE = places(sys.argv[4] if len(sys.argv) > 4 else os.path.join(HERE, "../../../src/main.ui"))

TEAL, YELLOW, BLUE, MAROON = (0, 128, 128), (255, 255, 0), (0, 0, 255), (128, 0, 0)
FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAIL:", what, file=sys.stderr)


class Shot:
    def __init__(self, path):
        size = subprocess.check_output(["identify", "-format", "%w %h", path], text=True)
        self.width, self.height = map(int, size.split())
        self.rgb = subprocess.check_output(["convert", path, "-depth", "8", "rgb:-"])

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])

    def where(self, colour, box=None):
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        return [(x, y) for y in range(y0, y1) for x in range(x0, x1) if self.at(x, y) == colour]


def bounds(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def palette_of(xpm_path):
    colours = re.findall(r'"\S+ c #([0-9A-Fa-f]{6})"', open(xpm_path).read())
    return {tuple(int(c[i:i + 2], 16) for i in (0, 2, 4)) for c in colours}


def client_origin(shot, scale):
    # lblKekka is the leftmost teal, lblLevel the topmost.
    left, top, _, _ = bounds(shot.where(TEAL))
    return left - PLACE["lblKekka"][0] * scale, top - PLACE["lblLevel"][1] * scale


def design_box(origin, scale, name):
    x, y, w, h = PLACE[name]
    return (origin[0] + x * scale, origin[1] + y * scale,
            origin[0] + (x + w) * scale, origin[1] + (y + h) * scale)


def check_layout(shot, scale):
    origin = client_origin(shot, scale)
    teal = bounds(shot.where(TEAL))
    # The teal reaches to lblLevel's right edge and lblKekka's bottom edge.
    level = design_box(origin, scale, "lblLevel")
    result = design_box(origin, scale, "lblKekka")
    check(teal[2] + 1 == level[2], f"x{scale}: lblLevel right edge {teal}")
    check(teal[3] + 1 == result[3], f"x{scale}: lblKekka bottom edge {teal}")
    check(shot.at(level[0], level[1]) == TEAL and shot.at(level[2] - 1, level[3] - 1) == TEAL,
          f"x{scale}: lblLevel box corners teal")
    check(len(shot.where(YELLOW, level)) > 20 * scale * scale, f"x{scale}: yellow level text")
    for position in (5, 6, 7):
        panel = design_box(origin, scale, f"pnl{position}")
        check(len(shot.where(BLUE, panel)) > 10 * scale * scale, f"x{scale}: blue × {position}")
    check(len(shot.where(MAROON, design_box(origin, scale, "btn1"))) > 30 * scale,
          f"x{scale}: maroon １")
    return origin


def glyph(shot, origin, scale, palette):
    button = design_box(origin, scale, "BitBtn1")
    points = [(x, y) for y in range(button[1], button[3]) for x in range(button[0], button[2])
              if shot.at(x, y) in palette - {(0, 0, 0), (255, 255, 255), (192, 192, 192),
                                             (128, 128, 128)}]
    check(points, f"x{scale}: close glyph found")
    return bounds(points) if points else (0, 0, 0, 0)


def check_glyph(one, origin1, two, origin2, palette):
    g1, g2 = glyph(one, origin1, 1, palette), glyph(two, origin2, 2, palette)
    check(g2[2] - g2[0] + 1 == 2 * (g1[2] - g1[0] + 1) and g2[3] - g2[1] + 1 == 2 * (g1[3] - g1[1] + 1),
          f"close glyph doubled: {g1} -> {g2}")
    # Each of the glyph's own pixels becomes a 2 x 2 block of exactly its colour.
    blurred = 0
    for y in range(g1[1], g1[3] + 1):
        for x in range(g1[0], g1[2] + 1):
            colour = one.at(x, y)
            if colour not in palette:
                continue
            x2, y2 = g2[0] + 2 * (x - g1[0]), g2[1] + 2 * (y - g1[1])
            block = {two.at(x2 + dx, y2 + dy) for dx in (0, 1) for dy in (0, 1)}
            blurred += block != {colour}
    check(blurred == 0, f"close glyph pixels not doubled exactly: {blurred}")


def main():
    one, two = Shot(sys.argv[1]), Shot(sys.argv[2])
    palette = palette_of(sys.argv[3])
    origin1, origin2 = check_layout(one, 1), check_layout(two, 2)
    check_glyph(one, origin1, two, origin2, palette)
    if FAILURES:
        raise SystemExit(1)
    print("factor 2 is factor 1 doubled")


main()
