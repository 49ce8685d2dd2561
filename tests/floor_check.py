# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
"""The start-up benchmark's floor program writes the main window out by hand; it must stay the
window the description builds: every label, panel and button at the same place, with the same
font size, colours, default button and underline, and the same fixed captions.
usage: floor_check.py bench/floor/main.cpp src/main.ui"""
import re
import sys
import xml.etree.ElementTree as ET

FIXED = {"clMaroon": 0x800000, "clLime": 0x00FF00, "clYellow": 0xFFFF00, "clAqua": 0x00FFFF,
         "clFuchsia": 0xFF00FF, "clBlue": 0x0000FF, "clNavy": 0x000080, "clRed": 0xFF0000,
         "clTeal": 0x008080}
SCHEME, SCHEME_LIGHT = 0, 1


def colour(name):
    return SCHEME_LIGHT if name == "cl3DLight" else FIXED.get(name, SCHEME)


def described(path):
    cells, keys = [], []

    def prop(widget, name, kind):
        return widget.findtext(f"property[@name='{name}']/{kind}")

    def walk(widget, parent):
        for child in widget.findall("widget"):
            cls = child.get("class")
            rect = child.find("property[@name='geometry']/rect")
            if rect is None:
                walk(child, parent)
                continue
            box = tuple(int(rect.findtext(k)) for k in ("x", "y", "width", "height"))
            font = int(prop(child, "FontHeight", "number") or 12)
            text = colour(prop(child, "FontColor", "enum"))
            if cls in ("TLabel", "TPanel"):
                cells.append((parent, cls == "TPanel", box, font, text,
                              colour(prop(child, "Color", "enum")), prop(child, "Caption", "string")))
                walk(child, len(cells) - 1)
            elif cls in ("TButton", "TBitBtn"):
                caption = "閉じる(&C)" if prop(child, "Kind", "enum") == "bkClose" else \
                    prop(child, "Caption", "string")
                keys.append((box, font, text, caption, prop(child, "default", "bool") == "true",
                             child.findtext("property[@name='font']/font/underline") == "true"))

    walk(ET.parse(path).getroot().find("widget"), -1)
    return cells, keys


def number(text):
    return {"kScheme": SCHEME, "kSchemeLight": SCHEME_LIGHT}.get(text) if text.startswith("k") \
        else int(text, 0)


def floor(path):
    source = open(path, encoding="utf-8").read()
    cells = [(int(p), panel == "true", tuple(map(int, (x, y, w, h))), int(f), number(t), number(b), c)
             for p, panel, x, y, w, h, f, t, b, c in re.findall(
                 r'\{(-?\d+), (true|false), (\d+), (\d+), (\d+), (\d+), (\d+), (\w+), (\w+), u"([^"]*)"\}',
                 source)]
    keys = [(tuple(map(int, (x, y, w, h))), int(f), number(t), c, d == "true", u == "true")
            for x, y, w, h, f, t, c, d, u in re.findall(
                r'\{(\d+), (\d+), (\d+), (\d+), (\d+), (\w+), u"([^"]*)"(?:, (true|false))?(?:, (true|false))?\}',
                source)]
    return cells, keys


def main():
    floor_cells, floor_keys = floor(sys.argv[1])
    cells, keys = described(sys.argv[2])
    failures = []
    if len(floor_cells) != len(cells):
        failures.append(f"{len(floor_cells)} labels and panels in the floor, {len(cells)} described")
    for i, (want, got) in enumerate(zip(cells, floor_cells)):
        # The floor shows the captions that FormCreate writes; only fixed captions must agree.
        if want[:6] != got[:6] or (want[6] is not None and want[6] != got[6]):
            failures.append(f"cell {i}: described {want}, floor {got}")
    if floor_keys != keys:
        failures.append(f"buttons: described {keys}, floor {floor_keys}")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if failures:
        raise SystemExit(1)
    print(f"the floor has the described window: {len(cells)} cells, {len(keys)} buttons")


main()
