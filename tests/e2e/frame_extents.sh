#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# Frames that cannot be frames. _NET_FRAME_EXTENTS is any X client's to set; sides that take half
# the screen or more, beyond a signed 32-bit number, or negative as a client that counts in
# signed numbers sets them, are taken as no frame, and a wide frame that leaves the window room
# as the frame it says. Whatever the values, the game goes on without a sanitizer's word (the
# end-to-end tests run in the asan build too), its windows stay inside the work area and, at
# scale 1, the main window's inside holds the controls. At scale 1 and 1.5:
#  - under openbox, with the values set on the main window, whose frame the About box takes for
#    its own as it is first centred;
#  - with no window manager, with the values set on the main window before it is first framed,
#    so that the main window is fitted to them.
# usage: frame_extents.sh ZOLVENDA_BINARY
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$@"

# The table: the scale factor and the sides (left, right, top, bottom) a client sets.
ROWS=(
    "1|2147483648,2147483648,2147483648,2147483648"
    "1.5|2147483648,2147483648,2147483648,2147483648"
    "1|100000,100000,100000,100000"
    "1.5|100000,100000,100000,100000"
    "1|-5,-5,-30,-5"
    "1.5|-5,-5,-30,-5"
    "1|0,0,2147483648,0"
    "1|4294967295,1,1,1"
    "1|1000,0,0,0"
    "1.5|1000,0,0,0"
    "1|300,0,0,0"
    "1.5|300,0,0,0"
)

set_extents() { xprop -id "$1" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS "$2"; }
# The work area the window manager tells, or the whole screen where none does.
work_area() {
    grep -q = <<<"$(xprop -root _NET_WORKAREA)" || { echo 0 0 1024 768; return; }
    xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4
}
# inside_area WINDOW: the window manager's frame window (or the window itself, where none frames
# it) lies in the work area.
inside_area() {
    local l t w h al at aw ah
    read -r l t w h < <(outer_of "$1") || return 1
    read -r al at aw ah < <(work_area)
    OUTER="$l $t $w $h"
    [ "$l" -ge "$al" ] && [ "$t" -ge "$at" ] && [ $((l + w)) -le $((al + aw)) ] &&
        [ $((t + h)) -le $((at + ah)) ]
}
outer_of() {
    xwininfo -frame -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                                    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}
# At scale 1 the screen has room for the whole inside, which then holds the controls (681 x 490)
# below the menu bar (18).
holds_controls() {
    local w h
    read -r w h < <(xwininfo -id "$WIN" | awk '/^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print w, h}')
    INSIDE="${w}x$h"
    [ "$1" != 1 ] || { [ "$w" -ge 681 ] && [ "$h" -ge 508 ]; }
}

under_openbox() {
    local scale=$1 sides=$2
    game_start QT_SCALE_FACTOR="$scale" || { fail "the game did not come up: $(game_said)"; return; }
    set_extents "$WIN" "$sides"
    if about_open_by_keys; then
        xs_until "$XS_TIMEOUT" inside_area "$ABOUT" || fail "About box at $OUTER, not in $(work_area)"
        about_close_by_keys Return || fail "Enter did not close the About box"
    else
        fail "the About box did not open"
    fi
    inside_area "$WIN" || fail "main window at $OUTER, not in $(work_area)"
    holds_controls "$scale" || fail "main window's inside $INSIDE"
    xsession_close_by_keys "$GAME" "$WIN" alt+F4 || fail "Alt+F4 did not end the game"
    xsession_exit_code "$GAME"
    [ "$XS_EXIT" = 0 ] || fail "exit code $XS_EXIT; said: $(game_said)"
}

painted() { [ "$(import -window "$WIN" -format %k info: 2>/dev/null)" -gt 1 ] 2>/dev/null; }
# not_at_60 WINDOW: the window's inside does not start at x = 60.
not_at_60() { ! grep -q 'Absolute upper-left X: *60$' <<<"$(xwininfo -id "$1")"; }

# Unmanaged, the window is fitted the first time it moves with a frame told.
unmanaged() {
    local scale=$1 sides=$2
    QT_SCALE_FACTOR=$scale "$GAME_BIN" 2>>"$XS_TMP/game.err" &
    GAME=$!
    XS_PIDS+=("$GAME")
    WIN=$(xsession_wait_window "$GAME" "$GAME_TITLE") || { fail "no window: $(game_said)"; return; }
    # Painted, the window has had its first events: the next is the test's move.
    xs_until "$XS_TIMEOUT" painted || { fail "the window was never painted"; return; }
    sleep 0.2
    set_extents "$WIN" "$sides"
    xdotool windowmove "$WIN" 60 60
    # Fitted or not, the window has moved by then.
    xs_until 5 not_at_60 "$WIN"
    sleep 0.5
    inside_area "$WIN" || fail "main window at $OUTER, not in $(work_area)"
    holds_controls "$scale" || fail "main window's inside $INSIDE"
    kill -0 "$GAME" 2>/dev/null || fail "the game ended: $(game_said)"
    kill "$GAME"
    wait "$GAME" 2>/dev/null
}

xsession_start 1024x768 || exit 1
for way in under_openbox unmanaged; do
    if [ "$way" = unmanaged ]; then
        # Xvfb resets itself whenever its last client leaves, and refuses connections while it
        # does: a client of the test's stays connected in the window manager's stead.
        xprop -root -spy _NET_ACTIVE_WINDOW >/dev/null 2>&1 &
        XS_PIDS+=($!)
        kill "$XS_WM"
        wait "$XS_WM" 2>/dev/null
    fi
    for row in "${ROWS[@]}"; do
        IFS='|' read -r scale sides <<<"$row"
        E2E_CONTEXT="$way, $sides at $scale" before=$E2E_FAILURES
        : >"$XS_TMP/game.err"
        "$way" "$scale" "$sides"
        [ -z "$(game_said)" ] || fail "said: $(said | head -c 600)"
        [ "$E2E_FAILURES" = "$before" ] && echo "ok: $E2E_CONTEXT: main window $OUTER"
    done
done
e2e_end
