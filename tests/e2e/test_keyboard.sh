#!/usr/bin/env bash
# The game's keyboard and its ways of closing, on a real X server with a window manager:
# where the focus starts, Tab and Shift+Tab, Enter and Space, the keys that change nothing,
# the C key mid-game, Alt+F4 and the window menu, and the About box keeping C to itself.
# The focus is seen through what the pressed keys do to the game's display.
# usage: test_keyboard.sh PATH_TO_ZOLVENDA
set -uo pipefail
game_bin=$1
. "$(dirname "$0")/xsession.sh"
xsession_start 1024x768

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

SHOT=$XS_TMP/shot.png
TEAL='#008080'

# start_game: runs the program, waits until its window has the focus, finds its client area.
start_game() {
    DBUS_SESSION_BUS_ADDRESS=disabled: "$game_bin" &
    GAME=$!
    XS_PIDS+=("$GAME")
    WIN=$(xsession_wait_window "$GAME" 'ゾルヴェンダ') || { fail "no main window"; return 1; }
    local i
    for i in $(seq 100); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$WIN" ] && break
        sleep 0.05
    done
    sleep 0.3
    locate_client
}

# Sets CX, CY: the screen point of the client area's top-left corner, below the menu bar,
# found from the teal result line whose top edge stands 410 pixels down in it.
locate_client() {
    local info x y row
    info=$(xwininfo -id "$WIN")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    import -window root -crop "1x480+$((x + 400))+$y" +repage -depth 8 txt:- >"$XS_TMP/column"
    row=$(grep -i "$TEAL" "$XS_TMP/column" | head -n1 | sed 's/^0,\([0-9]*\):.*/\1/')
    CX=$x
    CY=$((y + row - 410))
}

screenshot() { import -window root "$SHOT"; }

# pixels_of COLOUR LEFT TOP WIDTH HEIGHT: how many pixels of that colour the client area
# rectangle holds in the last screenshot.
pixels_of() {
    convert "$SHOT" -crop "$4x$5+$((CX + $2))+$((CY + $3))" +repage -depth 8 txt:- |
        grep -ci "$1"
}

# The result line's maroon text, a digit on a guess panel (blue).
result_line_has_text() { [ "$(pixels_of '#800000' 240 412 330 50)" -gt 20 ]; }
guess_panel_has_digit() { [ "$(pixels_of '#0000FF' $((242 + 48 * ($1 - 1))) 330 37 61)" -gt 10 ]; }

keys() {
    xdotool key --delay 40 "$@"
    sleep 0.3
}

# exit_code_within SECONDS: the game's exit code once it has ended, or "running".
exit_code_within() {
    local i
    for i in $(seq $(($1 * 20))); do
        kill -0 "$GAME" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$GAME" 2>/dev/null; then
        echo running
    else
        wait "$GAME"
        echo $?
    fi
}

expect_ended() {  # expect_ended WHAT
    local code
    code=$(exit_code_within 3)
    [ "$code" = 0 ] || fail "$1: the game did not end with exit code 0 (got $code)"
    [ "$code" = running ] && kill "$GAME"
}

# The About box: the game's visible dialog window (menus are popups, not dialogs).
about_box_up() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$GAME" 2>/dev/null); do
        [ "$id" != "$WIN" ] && xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null |
            grep -q _NET_WM_WINDOW_TYPE_DIALOG && return 0
    done
    return 1
}

tab_times() { local n=$1 key=$2 k=(); for ((i = 0; i < n; ++i)); do k+=("$key"); done; keys "${k[@]}"; }

# -- Focus starts on the "１" key: twelve Tabs from it reach Start, which Enter presses.
start_game || exit 1
screenshot
result_line_has_text && fail "the result line shows text before any input"
tab_times 12 Tab
keys Return
screenshot
result_line_has_text || fail "Tab x12 then Enter did not press Start: first focus or Tab order"
# Shift+Tab twelve times is back on "１"; Space presses it into the first guess panel.
tab_times 12 shift+Tab
keys space
screenshot
guess_panel_has_digit 1 || fail "Shift+Tab x12 then Space did not press the one key"
# Tab round the fifteen buttons comes back to "１": Enter presses it again, refused as a
# repeated digit, so the second panel stays empty; "２" by Tab then Enter fills it.
tab_times 15 Tab
keys Return
screenshot
guess_panel_has_digit 2 && fail "fifteen Tabs did not come back to the one key"
keys Tab Return
screenshot
guess_panel_has_digit 2 || fail "Tab then Enter did not press the two key"
# Escape, digits and other letters change nothing.
keys Escape 3 4 a z shift+x
screenshot
guess_panel_has_digit 3 && fail "typed keys reached the keypad"
[ "$(exit_code_within 0)" = running ] || fail "Escape or a letter ended the game"
# C ends the program in the middle of a game.
keys c
expect_ended "C mid-game"

# -- Shift+C and Alt+C end it as well.
for combo in shift+c alt+c; do
    start_game || exit 1
    keys "$combo"
    expect_ended "$combo"
done

# -- Alt+F4 ends the program at once, also mid-game.
start_game || exit 1
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Return
keys alt+F4
expect_ended "Alt+F4 mid-game"

# -- The window menu's Close (its last item) ends the program.
start_game || exit 1
keys alt+space
keys Up Return
expect_ended "Close in the window menu"

# -- While the About box is up, C is not the main window's: the game keeps running.
start_game || exit 1
keys F10 Right Down Return
for i in $(seq 40); do about_box_up && break; sleep 0.05; done
if about_box_up; then
    keys c shift+c alt+c
    [ "$(exit_code_within 0)" = running ] || fail "C in the About box ended the game"
    about_box_up || fail "C closed the About box"
    keys alt+F4
    about_box_up && fail "Alt+F4 did not close the About box"
    [ "$(exit_code_within 0)" = running ] || fail "closing the About box ended the game"
    keys c
    expect_ended "C after the About box closed"
else
    fail "F10, Right, Down, Enter did not open the About box"
    kill "$GAME"
fi

[ "$failures" -eq 0 ] && echo "all keyboard checks passed"
exit $((failures > 0))
