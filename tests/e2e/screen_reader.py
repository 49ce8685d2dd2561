# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
"""Plays a short game over the desktop's accessibility bus, as a screen reader's user would:
buttons pressed through their accessible actions, the display cells read back as text, and the
news heard as the notifications shown. usage: screen_reader.py GAME_BINARY"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

HEARD = []
FAILURES = []
TIMEOUT = 30  # seconds any one wait may take; reached only when something is wrong


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAIL:", what, file=sys.stderr)


def find_application(pid):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.05)
    raise SystemExit("the game never appeared on the accessibility bus")


# The controls a game needs, once the application shows them all on the bus.
NEEDED = [("push button", name) for name in ("スタート", "１", "２", "３", "４", "GO!!", "降参！！",
                                              "閉じる(C)")] + \
    [("label", name) for name in ("結果", "試行回数", "ヒット", "ブロー", "履歴 1行目")] + \
    [("label", f"{position}桁目") for position in range(1, 6)]


def find_controls(app):
    deadline = time.monotonic() + TIMEOUT
    while True:
        controls = controls_by_name(app)
        missing = [key for key in NEEDED if key not in controls]
        if not missing:
            return controls
        if time.monotonic() > deadline:
            raise SystemExit(f"the game's window never showed {missing} on the accessibility bus")
        time.sleep(0.05)


def controls_by_name(app):
    found = {}

    def walk(node):
        for child in node:
            if child is None:
                continue
            found.setdefault((child.getRoleName(), child.name), child)
            walk(child)

    walk(app)
    return found


def text_of(cell):
    text = cell.queryText()
    return text.getText(0, text.characterCount)


# A reader speaks a notification with its name when it is shown.
def on_shown(event):
    if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        HEARD.append(event.source.name)


def play(game, controls):
    def button(name):
        return controls[("push button", name)]

    def cell(name):
        return controls[("label", name)]

    # Waits, without blocking the reader's event loop, until `holds()` is true.
    def until(holds, what):
        deadline = time.monotonic() + TIMEOUT
        while not holds():
            if time.monotonic() > deadline:
                check(False, f"timed out waiting for {what}")
                return
            yield 0.05

    def press(name):
        button(name).queryAction().doAction(0)
        yield 0

    HEARD.clear()
    yield from press("スタート")
    yield from until(lambda: HEARD, "the start news")
    check(text_of(cell("結果")).strip() == "ＳＴＡＲＴ ! !", "result line after start")
    check(text_of(cell("試行回数")) == "Count : 1", "attempt counter after start")
    check(text_of(cell("5桁目")) == "×", "fifth guess panel out of level")

    for key in "１２３４":
        yield from press(key)
    guess = lambda: [text_of(cell(f"{position}桁目")) for position in range(1, 5)]
    yield from until(lambda: guess() == ["1", "2", "3", "4"], "the guess on the guess panels")
    check(guess() == ["1", "2", "3", "4"], f"guess panels show the guess: {guess()}")

    HEARD.clear()
    yield from press("GO!!")
    yield from until(lambda: HEARD, "the news of the guess")
    hits, blows = text_of(cell("ヒット")), text_of(cell("ブロー"))
    check(hits.isdigit() and blows.isdigit(), f"hit and blow cells: {hits!r} {blows!r}")
    if hits == "4":
        check(HEARD[-1:] == [f"ヒット 4、ブロー 0、結果 正解!! 1234"], f"win heard: {HEARD}")
    else:
        check(text_of(cell("試行回数")) == "Count : 2", "attempt counter after a miss")
        check(text_of(cell("履歴 1行目")).startswith(f"1234  ({hits}-{blows})"), "history row")
        heard = f"ヒット {hits}、ブロー {blows}、試行回数 Count : 2"
        check(HEARD[-1:] == [heard], f"miss heard: {HEARD}")

        HEARD.clear()
        yield from press("降参！！")
        yield from until(lambda: HEARD, "the news of the give-up")
        result = text_of(cell("結果"))
        hidden = result.removeprefix("残念!! ")
        check(len(hidden) == 4 and len(set(hidden)) == 4, f"hidden number shown: {result!r}")
        check(HEARD[-1:] == [f"結果 {result}"], f"give-up heard: {HEARD}")

    yield from press("閉じる(C)")
    try:
        check(game.wait(timeout=TIMEOUT) == 0, "the game ends with exit code 0")
    except subprocess.TimeoutExpired:
        check(False, "the close button ends the game")


def main():
    game = subprocess.Popen([sys.argv[1]])
    try:
        app = find_application(game.pid)
        controls = find_controls(app)
        pyatspi.Registry.registerEventListener(on_shown, "object:state-changed:showing")
        # Listening to name changes, as readers do, keeps the copy of each name up to date.
        pyatspi.Registry.registerEventListener(lambda event: None,
                                               "object:property-change:accessible-name")
        steps = play(game, controls)

        def step():
            try:
                GLib.timeout_add(int(next(steps) * 1000), step)
            except StopIteration:
                pyatspi.Registry.stop()
            except Exception as error:  # a missing control: report it, end the loop
                check(False, f"{type(error).__name__}: {error}")
                pyatspi.Registry.stop()
            return False

        GLib.idle_add(step)
        pyatspi.Registry.start()
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
    if FAILURES:
        raise SystemExit(1)
    print("played a game over AT-SPI")


main()
