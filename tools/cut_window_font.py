#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
"""Cuts the window font that travels inside the game out of a full font file.

usage: cut_window_font.py FONT OUT.ttf FAMILY SOURCE...

The cut holds every character the game can show: every string of the window descriptions
(.ui) but what only screen readers get, every string literal of the C++ sources among SOURCE,
printable ASCII (a lap mark can be any of it; its quotation marks are made straight) and the
half-width katakana (the lap marks of long games). It is renamed to FAMILY, so that an
installed copy of the full font, of whatever version, never stands in for it. The output
depends on nothing but the inputs: building twice gives the same bytes."""

import logging
import re
import sys
import unicodedata
import xml.etree.ElementTree as ET

from fontTools import subset
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

SHOWN_RANGES = [(0x20, 0x7E), (0xFF61, 0xFF9F)]

# The windows name "ＭＳ Ｐゴシック", which draws the ASCII quotation mark and apostrophe straight,
# where Ume curls them like ” and ’; every other ASCII mark Ume draws as that font does (the
# backslash too, as the yen sign). Each pair is (ASCII code, the full-width straight mark whose
# outline stands in for Ume's curly one).
STRAIGHT_MARKS = [(0x22, 0xFF02), (0x27, 0xFF07)]

# FreeType's auto-hinter, which Debian's default "slight" hinting uses, measures these glyphs
# to place its CJK blue zones (its AF_BLUE_STRING_CJK_* and standard characters). Without
# them the hinter would place the game's CJK glyphs a pixel off here and there.
AUTOHINTER_CHARACTERS = (
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊军同已愿既星是景民照现現理用置要"
    "軍那配里開雷露面顾个为人以個大有主些因它想意生當看着者自著裡过还进進過道還田囗"
)

# Qt gives a font one engine per size for all scripts only if fontconfig finds that it covers
# English; else every size used for Japanese text is set up twice at start-up. Fontconfig's
# English takes these accented letters besides ASCII.
FONTCONFIG_ENGLISH = [0xC0, *range(0xC7, 0xCC), 0xCF, 0xD1, 0xD4, 0xD6,
                      0xE0, *range(0xE7, 0xEC), 0xEF, 0xF1, 0xF4, 0xF6]

# Glyphs such as "(" and some kana reach the font's ascent line (0.859 em), and Qt rounds the
# ascent to the nearest pixel: at 27 px (23.2) and 12 px (10.3) it rounds down, and the faint
# top row of such a glyph's antialiasing falls just outside a label drawn from its top edge.
# 2 % more ascent (23.75, 10.55) rounds up at every size the windows use: the text sits
# 0 or 1 px lower, with room left below it in every control.
ASCENT_RAISE_PERMILLE = 20

# What a screen reader says is never painted; every other string of a window description may be.
UNPAINTED = {"accessibleName", "accessibleDescription"}

CPP_TOKEN = re.compile(
    r'//[^\n]*|/\*.*?\*/|\'(?:\\.|[^\\\'\n])*\'|(?:u8|u|U|L)?"((?:\\.|[^\\"\n])*)"', re.S)
CPP_ESCAPE = re.compile(r'\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|x[0-9A-Fa-f]+|.)')


def unescape(literal):
    def one(match):
        code = match.group(1)
        if code[0] in "uU" and len(code) > 1:
            return chr(int(code[1:], 16))
        if code[0] == "x" and len(code) > 1:
            return ""  # a byte, not a character
        return {"n": "\n", "t": "\t"}.get(code, code)

    return CPP_ESCAPE.sub(one, literal)


def texts_of(path):
    if path.endswith(".ui"):
        return [s.text for p in ET.parse(path).iter("property") if p.get("name") not in UNPAINTED
                for s in p.iter("string") if s.text]
    with open(path, encoding="utf-8") as source:
        code = source.read()
    return [unescape(m.group(1)) for m in CPP_TOKEN.finditer(code) if m.group(1) is not None]


def shown_characters(sources):
    characters = {chr(c) for low, high in SHOWN_RANGES for c in range(low, high + 1)}
    for path in sources:
        for text in texts_of(path):
            characters.update(c for c in text if unicodedata.category(c)[0] != "C")
    return characters


def rename(font, family):
    postscript = re.sub(r"[^A-Za-z0-9]", "", family) + "-Regular"
    names = font["name"]
    names.names = [n for n in names.names if n.nameID not in (1, 3, 4, 6, 16, 17)]
    for name_id, value in ((1, family), (3, family + " Regular"), (4, family), (6, postscript)):
        names.setName(value, name_id, 3, 1, 0x409)


def raise_ascent(font, permille):
    ascent = font["hhea"].ascent + round(font["head"].unitsPerEm * permille / 1000)
    font["hhea"].ascent = ascent
    font["OS/2"].sTypoAscender = ascent
    font["OS/2"].usWinAscent = ascent


def straighten(font, ascii_code, full_width_code):
    """Gives the ASCII mark the full-width mark's straight wedges, stretched to the height of
    Ume's own curly ASCII mark and centred in its advance, so that the text around it keeps its
    widths."""
    cmap, glyphs = font.getBestCmap(), font["glyf"]
    name, straight = cmap[ascii_code], glyphs[cmap[full_width_code]]
    curly = glyphs[name]
    curly.recalcBounds(glyphs)
    straight.recalcBounds(glyphs)
    advance, _ = font["hmtx"][name]
    left = (advance - (straight.xMax - straight.xMin)) // 2
    top, height = curly.yMax, curly.yMax - curly.yMin
    scale = height / (straight.yMax - straight.yMin)
    pen = TTGlyphPen(None)
    for contour in contours_of(straight, glyphs):
        pen.moveTo(moved(contour[0], straight, left, top, scale))
        for point in contour[1:]:
            pen.lineTo(moved(point, straight, left, top, scale))
        pen.closePath()
    glyphs[name] = pen.glyph()
    glyphs[name].recalcBounds(glyphs)
    font["hmtx"][name] = (advance, glyphs[name].xMin)


def contours_of(glyph, glyphs):
    coordinates, ends, flags = glyph.getCoordinates(glyphs)
    if not all(flag & 1 for flag in flags):
        sys.exit("a straight mark of the font is no longer drawn with straight lines")
    starts = [0] + [end + 1 for end in ends[:-1]]
    return [list(coordinates[start:end + 1]) for start, end in zip(starts, ends)]


def moved(point, glyph, left, top, scale):
    x, y = point
    return (x - glyph.xMin + left, round(top - (glyph.yMax - y) * scale))


def main(font_file, output, family, *sources):
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # its notes on dropped tables
    options = subset.Options()
    options.layout_features = []  # Qt 6.4 would apply none of the font's features
    options.recalc_timestamp = False  # keep the font's own date: the same bytes every build
    font = TTFont(font_file, recalcTimestamp=False, lazy=True)
    subsetter = subset.Subsetter(options)
    shown = "".join(sorted(shown_characters(sources)))
    straight = [full_width for _, full_width in STRAIGHT_MARKS]
    subsetter.populate(text=shown + AUTOHINTER_CHARACTERS,
                       unicodes=FONTCONFIG_ENGLISH + straight)
    subsetter.subset(font)
    missing = [c for c in shown if ord(c) not in font.getBestCmap()]
    if missing:
        sys.exit(f"{font_file} lacks {''.join(missing)!r}")
    for ascii_code, full_width_code in STRAIGHT_MARKS:
        straighten(font, ascii_code, full_width_code)
    rename(font, family)
    raise_ascent(font, ASCENT_RAISE_PERMILLE)
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
