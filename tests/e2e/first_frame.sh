#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The first frame that the player sees, start after start, read back from the X server the
# moment it is drawn: the "１" key already drawn as the default button, and スタート not. The
# window manager activates a new window only once it is on the screen, so the frame drawn before
# that must already be the start-up look.
# usage: first_frame.sh PATH_TO_ZOLVENDA PATH_TO_FIRST_FRAME_PROBE
PROBE=$2
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$@"
xsession_start 1024x768 || exit 1
STARTS=20

# One start shows where the client area lies in the window and the colour of the window's face,
# read at a point between 戻る and スタート.
game_start_located || exit 1
read -r wx wy < <(xwininfo -id "$WIN" |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
ox=$((CX - wx)) oy=$((CY - wy))
read -r bx _ bw _ <<<"${PLACE[btnModoru]}"
read -r sx sy _ _ <<<"${PLACE[btnStart]}"
fx=$(((bx + bw + sx) / 2)) fy=$((sy + 10))
game_shot
face=$(convert "$XS_TMP/shot.png" -crop "1x1+$((CX + fx))+$((CY + fy))" -depth 8 txt:- |
    grep -o '#[0-9A-Fa-f]\{6\}' | tail -n1)
xsession_close_by_keys "$GAME" "$WIN" alt+F4 || { fail "the measuring start did not close"; e2e_end; }

in_window() {  # in_window NAME: the control's rectangle in window coordinates, as X,Y,W,H
    local x y w h
    read -r x y w h <<<"${PLACE[$1]}"
    echo "$((x + ox)),$((y + oy)),$w,$h"
}

for ((start = 1; start <= STARTS; ++start)); do
    if ! counts=$("$PROBE" "$((fx + ox)),$((fy + oy))" "${face#\#}" "${FOCUS_FRAME#\#}" \
        "$(in_window btn1)" "$(in_window btnStart)" -- "$GAME_BIN" 2>>"$XS_TMP/probe.err"); then
        fail "start $start: $(tail -n1 "$XS_TMP/probe.err")"
        continue
    fi
    read -r one go <<<"$counts"
    # Fusion draws the default button's outline in its focus colour all round; a plain button has
    # none of it.
    if [ "$one" -le 100 ] || [ "$go" -ge 20 ]; then
        fail "start $start: the first frame draws the default frame on the wrong button" \
            "(focus-coloured pixels: １ $one, スタート $go)"
    fi
done

e2e_end "all $STARTS first frames show the start-up look"
