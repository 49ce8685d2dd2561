#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# Two monitors side by side on one X screen (RandR monitors), the primary one on the right, at
# x = 1024: the main window opens at (55, 50), on the left one. The About box is centred on the
# monitor the main window stands on, also once the player has moved the main window to the
# other; and a scale factor is checked on the monitor the game plays on, not on the primary one.
# usage: two_monitors.sh ZOLVENDA_BINARY
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$@"

# The About box's outer frame under openbox is 300 x 234: centred on a monitor of 1024 x 768,
# its corner is 362 and 267 pixels into the monitor.
too_large='is too large for the screen, which holds the game up to a factor of 3.4'
# The table: a name, the scale factors by monitor, where the main window is moved before the box
# first opens (or "-"), and what must come of it: "centred X Y" (the box's outer corner) or
# "refused TEXT".
ROWS=(
    "on the left monitor||-|centred 362 267"
    "moved to the primary monitor||1100 60|centred 1386 267"
    "5 on the primary, 1 where it plays|5;1|-|centred 362 267"
    "named, 5 on the primary|right=5;left=1|-|centred 362 267"
    "1 on the primary, 5 where it plays|1;5|-|refused the scale factor 5 (QT_SCREEN_SCALE_FACTORS=1;5) $too_large"
    "named, 5 where it plays|left=5;right=1|-|refused the scale factor 5 (QT_SCREEN_SCALE_FACTORS=left=5;right=1) $too_large"
)

# A name marked with "*" is the primary monitor; the right one takes over the X screen's output.
two_monitors() {
    xrandr --setmonitor left 1024/271x768/203+0+0 none >/dev/null &&
        xrandr --setmonitor '*right' 1024/271x768/203+1024+0 screen >/dev/null &&
        [ "$(xrandr --listmonitors | sed -n 's/^ *[0-9]*: [+]*\*\([a-z]*\) .*/\1/p')" = right ]
}

on_the_right() { [ "$(xsession_frame "$1" | cut -d' ' -f1)" -ge 1024 ]; }
corner_at() { [ "$(xsession_frame "$1" | cut -d' ' -f1-2)" = "$2" ]; }

centred() {
    local want=$1
    game_start QT_SCREEN_SCALE_FACTORS="$FACTORS" || { fail "no window; said: $(game_said)"; return; }
    xs_until "$XS_TIMEOUT" corner_at "$WIN" "55 50" || fail "main window at $(xsession_frame "$WIN")"
    if [ "$MOVE" != - ]; then
        xdotool windowmove "$WIN" $MOVE
        xs_until "$XS_TIMEOUT" on_the_right "$WIN" || fail "main window not moved: $(xsession_frame "$WIN")"
        xdotool windowactivate "$WIN" 2>/dev/null
        xsession_wait_active "$WIN"
    fi
    if about_open_by_keys; then
        xs_until "$XS_TIMEOUT" corner_at "$ABOUT" "$want" ||
            fail "About box at $(xsession_frame "$ABOUT"), not at $want"
        about_close_by_keys Return || fail "Enter did not close the About box"
    else
        fail "the About box did not open"
    fi
    xsession_close_by_keys "$GAME" "$WIN" alt+F4 || fail "Alt+F4 did not end the game"
    [ -z "$(game_said)" ] || fail "said: $(game_said)"
}

refused() { game_refused "$1" QT_SCREEN_SCALE_FACTORS="$FACTORS"; }

xsession_start 2048x768 || exit 1
two_monitors || { fail "no two monitors: $(xrandr --listmonitors)"; e2e_end; }
for row in "${ROWS[@]}"; do
    IFS='|' read -r name FACTORS MOVE want <<<"$row"
    E2E_CONTEXT=$name before=$E2E_FAILURES
    : >"$XS_TMP/game.err"
    read -ra words <<<"$want"
    "${words[0]}" "${want#* }"
    [ "$E2E_FAILURES" = "$before" ] && echo "ok: $name: $want"
done
e2e_end
