#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# Screens that Qt reports as empty, and work areas that cannot be the screen's. After the X
# screen has been made smaller and larger again, RandR lists no monitor and Qt knows its one
# screen as 0 x 0; a work area left from another size of the screen (_NET_WORKAREA, which the
# window manager sets once) may lie outside the screen or be empty. In each case the game takes
# the X screen's own size: it plays where a plain Qt window opens, its windows inside the screen,
# or it refuses a scale the screen's own size cannot hold, naming the factor that would fit.
# usage: screen_failures.sh ZOLVENDA_BINARY
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$@"

# The table: a name, the change made to the X server, the game's scale factor, and what must
# come of it: "plays FRAME" (the main window's outer frame) or "refused TEXT" (its one line).
too_large='is too large for the screen, which holds the game up to a factor of'
ROWS=(
    "no monitor|monitors_emptied|1|plays 55 50 705 542"
    "no monitor at 2|monitors_emptied|2|plays inside"
    "no monitor at 4|monitors_emptied|4|refused the scale factor 4 (QT_SCALE_FACTOR=4) $too_large 3.4"
    "work area off the screen|work_area 2000,2000,300,300|1|plays 55 50 705 542"
    "work area past a corner|work_area 1000,700,300,300|1|plays 55 50 705 542"
    "empty work area|work_area 0,0,0,0|1|plays 55 50 705 542"
)

# RandR drops its monitor when the screen is made too small for it, and does not bring it back.
monitors_emptied() {
    xrandr --fb 640x480 2>/dev/null
    xrandr --fb 1024x768 2>/dev/null
    grep -q '^Monitors: 0$' <<<"$(xrandr --listmonitors)"
}
work_area() { xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$1"; }

# inside WINDOW: the window's outer frame lies on the X screen.
inside() {
    local l t w h
    read -r l t w h < <(xsession_frame "$1") || return 1
    [ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ $((l + w)) -le 1024 ] && [ $((t + h)) -le 768 ]
}
frame_is() { [ "$(xsession_frame "$1")" = "$2" ]; }

plays() {
    local want=$1
    game_start QT_SCALE_FACTOR="$SCALE" || { fail "no window; said: $(game_said)"; return; }
    if [ "$want" = inside ]; then
        xs_until "$XS_TIMEOUT" inside "$WIN" || fail "main window at $(xsession_frame "$WIN"), off the screen"
    else
        xs_until "$XS_TIMEOUT" frame_is "$WIN" "$want" ||
            fail "main window at $(xsession_frame "$WIN"), not $want"
    fi
    if about_open_by_keys; then
        xs_until "$XS_TIMEOUT" inside "$ABOUT" || fail "About box at $(xsession_frame "$ABOUT"), off the screen"
        about_close_by_keys Return || fail "Enter did not close the About box"
    else
        fail "the About box did not open"
    fi
    xsession_close_by_keys "$GAME" "$WIN" alt+F4 || fail "Alt+F4 did not end the game"
    xsession_exit_code "$GAME"
    [ "$XS_EXIT" = 0 ] || fail "exit code $XS_EXIT"
    [ -z "$(game_said)" ] || fail "said: $(game_said)"
}

refused() { game_refused "$1" QT_SCALE_FACTOR="$SCALE"; }

for row in "${ROWS[@]}"; do
    IFS='|' read -r name setup SCALE want <<<"$row"
    E2E_CONTEXT=$name before=$E2E_FAILURES
    xsession_start 1024x768 || { fail "no X session"; continue; }
    if $setup; then
        "${want%% *}" "${want#* }"
        [ "$E2E_FAILURES" = "$before" ] && echo "ok: $name, scale $SCALE: $want"
    else
        fail "the X server could not be brought to it ($setup)"
    fi
    xsession_stop
done
e2e_end
