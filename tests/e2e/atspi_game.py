"""Plays a short game over the desktop's accessibility bus, as a screen reader's user would:
buttons pressed through their accessible actions, the display cells read back as text, and the
news heard as the notifications shown. usage: atspi_game.py GAME_BINARY"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

HEARD = []
FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAIL:", what, file=sys.stderr)


def find_application(pid):
    for _ in range(200):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.05)
    raise SystemExit("the game never appeared on the accessibility bus")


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

    def press(name):
        button(name).queryAction().doAction(0)
        yield 0.3

    yield from press("スタート")
    check(text_of(cell("結果")).strip() == "ＳＴＡＲＴ ! !", "result line after start")
    check(text_of(cell("試行回数")) == "Count : 1", "attempt counter after start")
    check(text_of(cell("5桁目")) == "×", "fifth guess panel out of level")

    for key in "１２３４":
        yield from press(key)
    shown = [text_of(cell(f"{position}桁目")) for position in range(1, 5)]
    check(shown == ["1", "2", "3", "4"], f"guess panels show the guess: {shown}")

    HEARD.clear()
    yield from press("GO!!")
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
        result = text_of(cell("結果"))
        hidden = result.removeprefix("残念!! ")
        check(len(hidden) == 4 and len(set(hidden)) == 4, f"hidden number shown: {result!r}")
        check(HEARD[-1:] == [f"結果 {result}"], f"give-up heard: {HEARD}")

    yield from press("閉じる(C)")
    try:
        check(game.wait(timeout=5) == 0, "the game ends with exit code 0")
    except subprocess.TimeoutExpired:
        check(False, "the close button ends the game")


def main():
    game = subprocess.Popen([sys.argv[1]])
    try:
        app = find_application(game.pid)
        time.sleep(0.5)
        controls = controls_by_name(app)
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
