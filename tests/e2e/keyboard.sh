#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The game's keyboard and its ways of closing, on a real X server with a window manager, typed on
# the real keyboard: where the focus starts, Tab and Shift+Tab, Enter and Space, the keys that
# change nothing, the C key mid-game, Alt+F4 and the window menu, and the About box keeping C to
# itself. The focus is seen on the screen: the focused button wears the focus frame.
# usage: keyboard.sh PATH_TO_ZOLVENDA
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$@"
xsession_start 1024x768 || exit 1


expect_focus() {  # expect_focus BUTTON WHAT
    game_wait_for button_focused "$1" || fail "$2: the focus is not on $1"
}

expect_ended() {  # expect_ended WHAT
    xsession_exit_code "$GAME"
    [ "$XS_EXIT" = 0 ] || fail "$1: the game did not end with exit code 0 (got $XS_EXIT)"
    [ "$XS_EXIT" = running ] && kill "$GAME"
}

expect_running() { kill -0 "$GAME" 2>/dev/null || fail "$1 ended the game"; }

times() { local n=$1 k=(); for ((i = 0; i < n; ++i)); do k+=("$2"); done; game_keys "${k[@]}"; }

# -- Focus starts on the "１" key; twelve Tabs from it reach Start, which Enter presses.
game_start_located || exit 1
game_shot
result_line_has_text && fail "the result line shows text before any input"
expect_focus btn1 "at start-up"
times 12 Tab
expect_focus btnStart "twelve Tabs"
game_keys Return
game_wait_for result_line_has_text || fail "Enter on Start did not start a game"
# Shift+Tab twelve times is back on "１"; Space presses it into the first guess panel.
times 12 shift+Tab
expect_focus btn1 "twelve Shift+Tabs"
game_keys space
game_wait_for guess_panel_has_digit 1 || fail "Space did not press the one key"
# Tab round the fifteen buttons comes back to "１"; Enter presses it again, refused as a repeated
# digit: once the Tab after it has moved the focus on, the second panel is still empty. Enter
# on "２" then fills it.
times 15 Tab
expect_focus btn1 "fifteen Tabs"
game_keys Return Tab
expect_focus btn2 "Tab after Enter"
guess_panel_empty 2 || fail "Enter on the one key entered a repeated digit"
game_keys Return
game_wait_for guess_panel_has_digit 2 || fail "Enter did not press the two key"
# Escape, digits and other letters change nothing: by the time the Tab typed after them has
# moved the focus, neither the third nor the fourth panel shows a digit.
game_keys Escape 3 4 a z shift+x Tab
expect_focus btn3 "Tab after the keys that do nothing"
guess_panel_empty 3 && guess_panel_empty 4 || fail "typed keys reached the keypad"
expect_running "Escape or a letter"
# C ends the program in the middle of a game.
game_keys c
expect_ended "C mid-game"

# -- Shift+C and Alt+C end it as well.
for combo in shift+c alt+c; do
    game_start_located || exit 1
    expect_focus btn1 "$combo: at start-up"
    game_keys "$combo"
    expect_ended "$combo"
done

# -- Alt+F4 ends the program at once, also mid-game.
game_start_located || exit 1
times 12 Tab
game_keys Return
game_wait_for result_line_has_text || fail "Alt+F4: no game started"
xsession_close_by_keys "$GAME" "$WIN" alt+F4 || fail "Alt+F4 did not close the window"
expect_ended "Alt+F4 mid-game"

# -- The window menu's Close (its last item) ends the program.
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
more_windows_than() { [ "$(visible_windows)" -gt "$1" ]; }
game_start_located || exit 1
before=$(visible_windows)
for _ in 1 2 3; do
    game_keys alt+space
    xs_until 3 more_windows_than "$before" && break
done
if more_windows_than "$before"; then
    game_keys Up Return
    expect_ended "Close in the window menu"
else
    fail "Alt+Space did not open the window menu"
    kill "$GAME"
fi

# -- While the About box is up, C is not the main window's: the game keeps running.
game_start_located || exit 1
if about_open_by_keys; then
    game_keys c shift+c alt+c
    # Space held on OK shows the box has handled the letters, and is still up.
    about_hold_space || fail "the About box did not take Space after C"
    expect_running "C in the About box"
    xdotool keyup space
    xs_until "$XS_TIMEOUT" xs_gone "$ABOUT" || fail "Space on OK did not close the About box"
    about_open_by_keys || fail "the About box did not open again"
    about_close_by_keys alt+F4 || fail "Alt+F4 did not close the About box"
    expect_running "closing the About box"
    xsession_wait_active "$WIN" || fail "the main window is not active after the About box"
    game_keys c
    expect_ended "C after the About box closed"
else
    fail "F10, Right, Down, Enter did not open the About box"
    kill "$GAME"
fi

e2e_end "all keyboard checks passed"
