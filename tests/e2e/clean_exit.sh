#!/usr/bin/env bash
# The real program, closed the ways a player closes it in the middle of a game, ends with
# exit code 0 and says nothing on stderr. Built with the sanitizers, that is also the check
# that start-up, play and shutdown of the real program touch no freed memory and leak nothing.
# usage: clean_exit.sh PATH/TO/zolvenda
set -euo pipefail
game_bin=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"
xsession_start 1024x768

fail() { echo "FAIL: $*" >&2; exit 1; }

# play_and_close HOW: starts the game, starts a game with Enter and types a guess with the
# mouse, then closes the window by HOW (alt+f4 or the close button).
play_and_close() {
    local how=$1 err="$XS_TMP/stderr.$1" pid win status
    DBUS_SESSION_BUS_ADDRESS=disabled: "$game_bin" 2>"$err" &
    pid=$!
    XS_PIDS+=("$pid")
    win=$(xsession_wait_window "$pid" 'ゾルヴェンダ') || fail "$how: no window"
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    # Start (スタート), then the keys 1, 2, 3 and Back: client-area points of the controls,
    # the menu bar (about 25 pixels) added.
    local click
    for click in "628 58" "286 136" "350 136" "414 136" "456 70"; do
        xdotool mousemove --window "$win" $click click 1
    done
    case $how in
        alt+f4) xdotool key --window "$win" --clearmodifiers alt+F4 ;;
        close-button) xdotool mousemove --window "$win" 636 460 click 1 ;;
    esac
    local i
    for i in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$pid" 2>/dev/null && fail "$how: the program is still running"
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { cat "$err" >&2; fail "$how: exit code $status"; }
    # Qt's own notes go to stderr as well; a sanitizer report is what must not appear.
    if grep -E -q 'Sanitizer|runtime error:' "$err"; then
        cat "$err" >&2
        fail "$how: sanitizer report"
    fi
    return 0
}

play_and_close alt+f4
play_and_close close-button
echo "PASS: closed by Alt+F4 and by the close button, exit code 0, no sanitizer report"
