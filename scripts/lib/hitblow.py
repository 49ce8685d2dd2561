# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
"""Plays the game's reasoning as a player does: reads the score of a guess where the window shows
it, and finds the next guess that agrees with every score so far.

usage: hitblow.py score PID ATTEMPT   prints "HITS BLOWS" of guess number ATTEMPT, read from the
                                      hit and blow cells over the desktop's accessibility bus
                                      (as a screen reader reads them) once the window has scored it
       hitblow.py next LEVEL [GUESS:HITS:BLOWS...]
                                      prints the first number of LEVEL distinct digits that would
                                      have scored as each guess did"""
import itertools
import sys
import time

TIMEOUT = 30  # seconds; reached only when something is wrong


def score(guess, hidden):
    hits = sum(g == h for g, h in zip(guess, hidden))
    return hits, len(set(guess) & set(hidden)) - hits


def next_guess(level, history):
    for digits in itertools.permutations("0123456789", level):
        candidate = "".join(digits)
        if all(score(guess, candidate) == result for guess, result in history):
            return candidate
    raise SystemExit("no number agrees with every score: a score was misread")


def cells(pid):
    import pyatspi

    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                found = {}

                def walk(node):
                    for child in node:
                        if child is not None:
                            found.setdefault(child.name, child)
                            walk(child)

                walk(app)
                if {"ヒット", "ブロー", "試行回数", "結果"} <= found.keys():
                    return found
        time.sleep(0.1)
    raise SystemExit("the game's cells never showed on the accessibility bus")


def text_of(cell):
    text = cell.queryText()
    return text.getText(0, text.characterCount)


# A guess is scored once the counter has moved past it, or the result line tells of the win.
def read_score(pid, attempt):
    found = cells(pid)
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        won = text_of(found["結果"]).startswith("正解")
        if won or text_of(found["試行回数"]) == f"Count : {attempt + 1}":
            return text_of(found["ヒット"]), text_of(found["ブロー"])
        time.sleep(0.05)
    raise SystemExit(f"guess {attempt} was never scored")


def main(args):
    if args[:1] == ["score"]:
        print(*read_score(int(args[1]), int(args[2])))
    elif args[:1] == ["next"]:
        history = []
        for entry in args[2:]:
            guess, hits, blows = entry.split(":")
            history.append((guess, (int(hits), int(blows))))
        print(next_guess(int(args[1]), history))
    else:
        raise SystemExit(__doc__)


main(sys.argv[1:])
