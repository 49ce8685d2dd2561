# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
"""The project's prose reads in a terminal and a review: no line of the READMEs, the docs, NEWS
or the Debian changelog wider than 100 columns (a Japanese character taking two), except in
a fenced block of commands, which is copied, not read; and no line of any text file longer than
the 512 characters at which lintian stops reading a source as one written by hand.
usage: text_width.py SOURCE_DIR"""
import fnmatch
import os
import subprocess
import sys
import unicodedata

PROSE = ["*.md", "NEWS", "debian/changelog", "debian/copyright", "debian/control"]
WIDEST, LONGEST = 100, 512
BINARY = ["*.png", "*.ico", "*.ttf"]


def files(root):
    out = subprocess.run(["git", "-C", root, "ls-files", "-z"], capture_output=True).stdout
    names = [f for f in out.decode().split("\0") if f]
    if names:
        return names
    found = []
    for top, dirs, entries in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(("build", "obj-", ".git"))]
        found += [os.path.relpath(os.path.join(top, e), root) for e in entries]
    return found


def columns(line):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)


def main(root):
    faults = []
    for name in sorted(files(root)):
        path = os.path.join(root, name)
        if any(fnmatch.fnmatch(name, p) for p in BINARY) or not os.path.isfile(path):
            continue
        try:
            lines = open(path, encoding="utf-8").read().splitlines()
        except UnicodeDecodeError:
            continue
        prose = any(fnmatch.fnmatch(name, p) for p in PROSE)
        fenced = False
        for number, line in enumerate(lines, 1):
            if line.lstrip().startswith("```"):
                fenced = not fenced
            if len(line) > LONGEST:
                faults.append(f"{name}:{number}: {len(line)} characters")
            elif prose and not fenced and columns(line) > WIDEST:
                faults.append(f"{name}:{number}: {columns(line)} columns")
    for fault in faults:
        print("FAIL:", fault)
    if faults:
        sys.exit(1)
    print("every line of prose at most", WIDEST, "columns, of any text file", LONGEST, "characters")


main(sys.argv[1])
