#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The game under each window manager it is tried with, and under a title bar taller than
# GNOME's: the main window opens with its outer corner at (55, 50) and an inside that holds every
# control, so no scroll bar at start, grown by as much as the frame takes beyond the designed
# 705 x 542; from the moment it is mapped it has that one size, watched through the X server's
# events (window_sizes_probe); and the About box keeps its size and its place whatever of the
# window manager's full-screen and maximise reaches it (its own keys, a double click on the title
# bar, a pager's request), also at its next showing.
# usage: window_managers.sh ZOLVENDA_BINARY WINDOW_SIZES_PROBE
SIZES_PROBE=$2
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$1"

rc=$(mktemp -d)
trap 'xsession_stop; rm -rf "$rc"' EXIT
# Fluxbox's default style sets a background through a helper that, missing here, says so in a
# window of its own, which can take the keyboard from the game.
echo 'background: none' >"$rc/overlay"
echo "session.styleOverlay: $rc/overlay" >"$rc/fluxbox"
# Openbox with its window titles in a 20-point font: a title bar of 40 pixels (GNOME's and
# metacity's are 37).
sed 's#<size>8</size>#<size>20</size>#' /etc/xdg/openbox/rc.xml >"$rc/openbox-tall.xml"

# The table: a name, the ways of making a window full-screen or maximised that the window
# manager has (keys it binds, "title" for a double click on the title bar, which maximises), and
# the window manager's command. Every row also gets a pager's requests (wmctrl).
ROWS=(
    "openbox|title|openbox --sm-disable"
    "icewm|alt+F11 alt+F10 title|icewm"
    "metacity|alt+F10 title|metacity"
    "fluxbox|alt+F11 alt+F10|fluxbox -rc $rc/fluxbox"
    "openbox-tall|title|openbox --sm-disable --config-file $rc/openbox-tall.xml"
)

extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,; }
frame_is() { FRAME=$(xsession_frame "$1") && [ "$FRAME" = "$2" ]; }

# The frame the main window must have: its designed corner, and its designed size or, where the
# frame and the menu bar take more than the design left them, that much larger.
wanted_frame() {
    local l r t b menu
    read -r l r t b < <(extents "$WIN")
    read -r _ inner_y _ _ < <(inside_of "$WIN")
    menu=$((CY - inner_y))
    echo "55 50 $(max 705 $((681 + l + r))) $(max 542 $((490 + menu + t + b)))"
}
max() { echo $(($1 > $2 ? $1 : $2)); }
inside_of() {  # left top width height of the window's inside
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                             /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}

# No scroll bar: the client area's right column, and its bottom row right of the controls (which
# reach 681 pixels across and 490 down), show the window's face alone.
no_scroll_bars() {
    local x y w h
    read -r x y w h < <(inside_of "$WIN")
    import -window "$WIN" "$XS_TMP/win.png" 2>/dev/null || return 1
    [ "$(convert "$XS_TMP/win.png" -crop "$((w - 682))x1+682+$((h - 1))" +repage -format %k info:)" = 1 ] &&
        [ "$(convert "$XS_TMP/win.png" -crop "1x$((h - CY + y - 1))+$((w - 1))+$((CY - y))" \
            +repage -format %k info:)" = 1 ]
}

# Every size the probe saw the main window at, once mapped: "mapped W H" and then none other.
sizes_seen() { awk -v pid="$GAME" -v win="$WIN" '$1 == pid && $2 == win {print $3, $4, $5}' "$XS_TMP/sizes"; }

check_main_window() {
    local want seen w h
    xs_until "$XS_TIMEOUT" frame_is "$WIN" "$(wanted_frame)" ||
        fail "main window at $FRAME, not $(wanted_frame) (frame $(extents "$WIN"))"
    xs_until "$XS_TIMEOUT" no_scroll_bars || fail "scroll bars at start (frame $(extents "$WIN"))"
    # A first frame at another size is put right within a few tens of milliseconds.
    sleep 0.5
    read -r _ _ w h < <(inside_of "$WIN")
    seen=$(sizes_seen | tr '\n' ';')
    [ "$seen" = "mapped $w $h;" ] || fail "the main window's sizes once mapped: $seen now $w $h"
}

box_state() { xprop -id "$ABOUT" _NET_WM_STATE | grep -o '_NET_WM_STATE_\(FULLSCREEN\|MAXIMIZED_[A-Z]*\)' | tr '\n' ' '; }
box_moved() { [ "$(xsession_frame "$ABOUT")" != "$BOX" ] || [ -n "$(box_state)" ]; }
box_back() { [ "$(xsession_frame "$ABOUT")" = "$BOX" ] && [ -z "$(box_state)" ]; }

enlarge_box() {
    local l t w top _
    case $1 in
    title)
        read -r l t w _ < <(xsession_frame "$ABOUT")
        read -r _ _ top _ < <(extents "$ABOUT")
        xdotool mousemove $((l + w / 3)) $((t + top / 2)) click --repeat 2 --delay 80 1
        ;;
    pager-*) wmctrl -i -r "$ABOUT" -b "add,${1#pager-}" ;;
    *) xdotool key "$1" ;;
    esac
}

check_about_box() {
    local way
    about_open_by_keys || { fail "the About box did not open"; return; }
    BOX=$(xsession_frame "$ABOUT")
    for way in $1 pager-fullscreen pager-maximized_vert,maximized_horz; do
        xs_active_is "$ABOUT" || xdotool windowactivate "$ABOUT" 2>/dev/null
        enlarge_box "$way"
        # The window manager may not take it up at all; where it does, it acts within a second.
        xs_until 1 box_moved
        xs_until "$XS_TIMEOUT" box_back ||
            fail "after $way: the About box at $(xsession_frame "$ABOUT") $(box_state), not $BOX"
    done
    about_close_by_keys Return || { fail "Enter did not close the About box"; return; }
    about_open_by_keys || { fail "the About box did not open again"; return; }
    xs_until "$XS_TIMEOUT" box_back ||
        fail "shown again: the About box at $(xsession_frame "$ABOUT") $(box_state), not $BOX"
    about_close_by_keys Return || fail "Enter did not close the About box shown again"
}

for row in "${ROWS[@]}"; do
    IFS='|' read -r name ways command <<<"$row"
    E2E_CONTEXT=$name before=$E2E_FAILURES
    # Under load fluxbox now and then leaves a new window without the keyboard, where a player
    # would click it: the test asks for it.
    GAME_ASK_ACTIVE=
    [ "$name" = fluxbox ] && GAME_ASK_ACTIVE=1
    read -ra wm <<<"$command"
    xsession_start 1024x768 "${wm[@]}" || { fail "no X session"; continue; }
    trap 'xsession_stop; rm -rf "$rc"' EXIT  # xsession_start set its own
    "$SIZES_PROBE" >"$XS_TMP/sizes" 2>&1 &
    XS_PIDS+=($!)
    if ! xs_until "$XS_TIMEOUT" grep -q '^ready$' "$XS_TMP/sizes"; then
        fail "the sizes probe did not start: $(cat "$XS_TMP/sizes")"
    elif game_start_located; then
        check_main_window
        check_about_box "$ways"
        [ "$E2E_FAILURES" = "$before" ] &&
            echo "ok: $name: main window $(xsession_frame "$WIN") in a frame of $(extents "$WIN"), About box $BOX"
    else
        fail "the game did not come up"
    fi
    xsession_stop
done
e2e_end
