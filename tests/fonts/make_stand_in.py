#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
"""Makes a stand-in for an installed "ＭＳ Ｐゴシック": the program's own font under the
names the real one has (English and Japanese), for the test that an installed one is preferred.

usage: make_stand_in.py OWN_FONT.ttf OUT.ttf"""

import os
import sys

from fontTools.ttLib import TTFont

ENGLISH, JAPANESE = "MS PGothic", "ＭＳ Ｐゴシック"


def main(own, output):
    font = TTFont(own, recalcTimestamp=False)
    names = font["name"]
    names.names = [n for n in names.names if n.nameID not in (1, 3, 4, 6, 16, 17)]
    for name_id, value in ((1, ENGLISH), (3, ENGLISH), (4, ENGLISH), (6, "MS-PGothic")):
        names.setName(value, name_id, 3, 1, 0x409)
    for name_id in (1, 4):
        names.setName(JAPANESE, name_id, 3, 1, 0x411)
    # A new file, not one written over: fontconfig rereads a folder only when its entries change.
    if os.path.exists(output):
        os.remove(output)
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
