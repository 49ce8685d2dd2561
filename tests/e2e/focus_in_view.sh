#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# In a window made smaller than its controls, the control that Tab or an arrow key moves the
# focus to is scrolled into view: its focus frame is seen whole inside the visible part.
# usage: focus_in_view.sh ZOLVENDA_BINARY
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$@"
xsession_start 1024x768 || exit 1

game_start_located || exit 1
xdotool windowsize --sync "$WIN" 400 300
small() { [ "$(xwininfo -id "$WIN" | awk '/^ *Width:/ {print $NF}')" = 400 ]; }
xs_until "$XS_TIMEOUT" small || { fail "the window did not get smaller"; e2e_end; }

# The box around the focus frame in the window ("WIDTHxHEIGHT+LEFT+TOP"), and the visible part
# of the controls: the window's inside below the menu bar, less the scroll bars.
focus_box() {
    import -window "$WIN" "$XS_TMP/win.png" 2>/dev/null &&
        convert "$XS_TMP/win.png" -alpha off -fill black +opaque "$FOCUS_FRAME" -format "%@" info: 2>/dev/null
}
menu_height=$((CY - $(xwininfo -id "$WIN" | awk '/Absolute upper-left Y/ {print $NF}')))
scroll_bar=14  # Fusion's

# shows_focus_of NAME: the focus frame is as big as the control and wholly in the visible part.
shows_focus_of() {
    local box w h x y _ cw ch
    box=$(focus_box) || return 1
    IFS='x+' read -r w h x y <<<"$box"
    read -r _ _ cw ch <<<"${PLACE[$1]}"
    SEEN="$box for a ${cw}x$ch control"
    [ $((w - cw)) -ge -2 ] && [ $((w - cw)) -le 2 ] && [ $((h - ch)) -ge -2 ] && [ $((h - ch)) -le 2 ] &&
        [ "$x" -ge 0 ] && [ "$y" -ge "$menu_height" ] &&
        [ $((x + w)) -le $((400 - scroll_bar)) ] && [ $((y + h)) -le $((300 - scroll_bar)) ]
}

# step KEY... NAME: the keys, then the focus on NAME, in view.
step() {
    local name=${*: -1}
    [ $# -gt 1 ] && game_keys "${@:1:$#-1}"
    if xs_until "$XS_TIMEOUT" shows_focus_of "$name"; then echo "ok: $name in view"
    else fail "after ${*:1:$#-1}: the focus frame of $name not in view: $SEEN (menu bar $menu_height)"; fi
}

step btn1
step Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab btnStart
step Tab BitBtn1
step Right btnGO
step shift+Tab BitBtn1
step Left btnStart
step Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up btn1

e2e_end
