#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The real program, closed the ways a player closes it in the middle of a game, ends with
# exit code 0 and says nothing on stderr. Built with the sanitizers, that is also the check
# that start-up, play and shutdown of the real program touch no freed memory and leak nothing.
# usage: clean_exit.sh PATH/TO/zolvenda
. "$(dirname "$0")/lib/harness.sh"
e2e_begin "$@"
xsession_start 1024x768 || exit 1


# play_and_close HOW: starts the game, starts a game and enters a guess with the mouse, takes the
# last digit back, then closes the window by HOW (alt+F4 or the close button).
play_and_close() {
    local how=$1
    GAME_STDERR=$XS_TMP/stderr.$how
    game_start_located || fail "$how: the game did not come up"
    game_click btnStart
    game_wait_for result_line_has_text || fail "$how: Start did not start a game"
    game_click btn1
    game_click btn2
    game_click btn3
    game_wait_for guess_panel_has_digit 3 || fail "$how: the digit keys did not fill the guess"
    game_click btnModoru
    game_wait_for guess_panel_empty 3 || fail "$how: Back did not take the last digit back"
    case $how in
        alt+F4) xsession_close_by_keys "$GAME" "$WIN" alt+F4 ;;
        close-button) game_click BitBtn1 ;;
    esac
    xsession_exit_code "$GAME"
    [ "$XS_EXIT" = running ] && fail "$how: the program is still running"
    [ "$XS_EXIT" = 0 ] || { cat "$GAME_STDERR" >&2; fail "$how: exit code $XS_EXIT"; }
    # Qt's own notes go to stderr as well; a sanitizer report is what must not appear.
    if grep -E -q 'Sanitizer|runtime error:' "$GAME_STDERR"; then
        cat "$GAME_STDERR" >&2
        fail "$how: sanitizer report"
    fi
}

play_and_close alt+F4
play_and_close close-button
e2e_end "closed by Alt+F4 and by the close button, exit code 0, no sanitizer report"
