# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
"""Where a window description puts its controls, so that tests click and look where the window
really has them instead of at numbers copied by hand.
usage: uiplaces.py FILE.ui   prints one line "name x y width height" per placed control, in
                             pixels of the client area (below the menu bar), parents' offsets added
"""
import sys
import xml.etree.ElementTree as ET


def places(path):
    found = {}

    def walk(widget, left, top):
        for child in widget.findall("widget"):
            rect = child.find("property[@name='geometry']/rect")
            x = y = 0
            if rect is not None:
                x, y, width, height = (int(rect.findtext(k)) for k in ("x", "y", "width", "height"))
                if child.get("name"):
                    found[child.get("name")] = (left + x, top + y, width, height)
            walk(child, left + x, top + y)

    # The form itself is the root widget; its controls sit in the client area below it.
    walk(ET.parse(path).getroot().find("widget"), 0, 0)
    return found


if __name__ == "__main__":
    for name, (x, y, width, height) in places(sys.argv[1]).items():
        print(name, x, y, width, height)
