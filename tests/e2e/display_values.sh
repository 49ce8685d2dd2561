#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# What the X server itself hands the game. A screen of 8-bit colour, where Qt paints nothing, is
# refused in one line with exit code 1; one of 16-bit colour is drawn. An X server that dies,
# ended by TERM or KILL, with or without the About box open, ends the game at once with exit
# code 1 and Qt's one line, and no sanitizer report in the sanitizer build.
# usage: display_values.sh ZOLVENDA_BINARY depth|lost
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$@"
TABLE=${2:-}
no_report() {
    ! grep -E -q 'Sanitizer|runtime error:|QPainter' "$GAME_STDERR" || fail "stderr: $(cat "$GAME_STDERR")"
}

depth_refused() {
    E2E_CONTEXT="depth 8"
    xsession_start 1024x768x8 || { fail "no X session"; return; }
    GAME_STDERR=$XS_TMP/depth8.err
    env "$GAME_BIN" 2>"$GAME_STDERR" &
    GAME=$!
    XS_PIDS+=("$GAME")
    xsession_exit_code "$GAME"
    [ "$XS_EXIT" = 1 ] || fail "exit code $XS_EXIT"
    [ "$(cat "$GAME_STDERR")" = "zolvenda: the screen's colour depth 8 is one Qt 6.4 draws nothing in; the game needs a depth of 15 or more" ] ||
        fail "said: $(cat "$GAME_STDERR")"
    [ "$E2E_FAILURES" = 0 ] && echo "ok: depth 8 refused: $(cat "$GAME_STDERR")"
    xsession_stop
}

# At 16 bits the window is drawn: its teal result line, and more than the background's colour.
depth_drawn() {
    local before=$E2E_FAILURES
    E2E_CONTEXT="depth 16"
    xsession_start 1024x768x16 || { fail "no X session"; return; }
    GAME_STDERR=$XS_TMP/depth16.err
    TEAL='#008183'  # teal as 16-bit colour shows it
    game_start_located || { fail "the window was never drawn"; xsession_stop; return; }
    import -window "$WIN" "$XS_TMP/win16.png" 2>/dev/null
    [ "$(identify -format %k "$XS_TMP/win16.png")" -gt 20 ] || fail "the window is bare"
    no_report
    [ "$E2E_FAILURES" = "$before" ] && echo "ok: depth 16 drawn"
    xsession_stop
}

# lost SIGNAL [about]: the X server ended by SIGNAL under the running game.
lost() {
    local before=$E2E_FAILURES
    E2E_CONTEXT="X server ended by $1${2:+, About box open}"
    xsession_start 1024x768 || { fail "no X session"; return; }
    GAME_STDERR=$XS_TMP/lost.err
    game_start_located || { fail "the game did not come up"; xsession_stop; return; }
    [ -z "${2:-}" ] || about_open_by_keys || fail "the About box did not open"
    kill "-$1" "$XS_XVFB"
    xsession_exit_code "$GAME" 10
    [ "$XS_EXIT" = 1 ] || fail "exit code $XS_EXIT"
    grep -q '^The X11 connection broke' "$GAME_STDERR" && [ "$(grep -c . "$GAME_STDERR")" = 1 ] ||
        fail "said: $(cat "$GAME_STDERR")"
    no_report
    [ "$E2E_FAILURES" = "$before" ] && echo "ok: $E2E_CONTEXT: exit code 1, $(cat "$GAME_STDERR")"
    xsession_stop
}

case $TABLE in
    depth) depth_refused; depth_drawn ;;
    lost) lost TERM; lost KILL; lost TERM about; lost KILL about ;;
    *) echo "usage: $0 ZOLVENDA_BINARY depth|lost" >&2; exit 2 ;;
esac
e2e_end
