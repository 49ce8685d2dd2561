#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# Screens too small for the window. Where the screen's work area holds the designed frame, the
# window opens there; where it does not, the window opens inside the work area, smaller only as
# far as it must be, with scroll bars. The About box always opens wholly inside the work area.
# At every scale factor the whole frame stays inside, to the pixel of the screen, and the frame
# stands where its design puts it, also where that is not a whole number of the window's pixels.
# usage: small_screen.sh ZOLVENDA_BINARY
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$@"

# openbox keeping free the strips that panels would take, above and below.
panels=$(mktemp)
trap 'xsession_stop; rm -f "$panels" "$thin_panels"' EXIT
sed 's#<top>0</top>#<top>40</top>#; s#<bottom>0</bottom>#<bottom>400</bottom>#' \
    /etc/xdg/openbox/rc.xml >"$panels"
# Thinner ones, leaving a work area 884 pixels high: at factor 3, 294⅔ of the window's pixels.
thin_panels=$(mktemp)
sed 's#<top>0</top>#<top>40</top>#; s#<bottom>0</bottom>#<bottom>100</bottom>#' \
    /etc/xdg/openbox/rc.xml >"$thin_panels"

# The work area as "left top width height", from the window manager.
work_area() { xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4; }

work_area_top_is() { [ "$(work_area | cut -d' ' -f2)" = "${1:-0}" ]; }
frame_is() { FRAME=$(xsession_frame "$1") && [ "$FRAME" = "$2" ]; }
# inside WINDOW: the window's outer frame lies in the work area, to the pixel, also where a
# scale factor leaves the work area's edge between two of the window's pixels.
inside() {
    local l t w h al at aw ah
    FRAME=$(xsession_frame "$1") || return 1
    read -r l t w h <<<"$FRAME"
    read -r al at aw ah < <(work_area)
    [ "$l" -ge "$al" ] && [ "$t" -ge "$at" ] && [ $((l + w)) -le $((al + aw)) ] &&
        [ $((t + h)) -le $((at + ah)) ]
}
# corner_at WINDOW "LEFT TOP": the outer top-left corner of the window's frame.
corner_at() { FRAME=$(xsession_frame "$1") && [ "$(cut -d' ' -f1-2 <<<"$FRAME")" = "$2" ]; }
# Scroll bars, along the bottom and the right of the window's inside: through the middle of
# where Fusion's would be (14 pixels at scale 1), more than the background's one colour.
scroll_bars() {
    local w h middle
    middle=$(awk -v f="$2" 'BEGIN { printf "%d", 7 * f }')
    import -window "$WIN" "$XS_TMP/win.png" 2>/dev/null || return 1
    read -r w h < <(identify -format '%w %h' "$XS_TMP/win.png")
    SCROLL_BARS=no
    [ "$(convert "$XS_TMP/win.png" -crop "$((w - 2 * middle))x1+0+$((h - middle))" +repage -format %k info:)" -gt 1 ] &&
        [ "$(convert "$XS_TMP/win.png" -crop "1x$((h - 2 * middle))+$((w - middle))+0" +repage -format %k info:)" -gt 1 ] &&
        SCROLL_BARS=yes
    [ "$SCROLL_BARS" = "$1" ]
}

# check SIZE FACTOR FRAME SCROLL_BARS [openbox ARGS...]: FRAME is the main window's outer frame,
# where "top" and "height" stand for the work area's, "inside" for anywhere wholly in it, or
# "at LEFT TOP" for its outer top-left corner.
check() {
    local size=$1 factor=$2 want=$3 bars=$4 top height before=$E2E_FAILURES
    E2E_CONTEXT="$size at $factor${5:+, with panels}"
    xsession_start "$size" openbox --sm-disable "${@:5}" || { fail "no X session"; return; }
    trap 'xsession_stop; rm -f "$panels" "$thin_panels"' EXIT  # xsession_start set its own
    # The game reads the work area as it starts: the panels' strips must be known by then.
    xs_until "$XS_TIMEOUT" work_area_top_is "${5:+40}" || { fail "no work area"; xsession_stop; return; }
    game_start QT_SCALE_FACTOR="$factor" || { fail "the game did not come up"; xsession_stop; return; }
    if [ "$want" = inside ]; then
        xs_until "$XS_TIMEOUT" inside "$WIN" || fail "main window at $FRAME, not in $(work_area)"
    elif [ "${want%% *}" = at ]; then
        xs_until "$XS_TIMEOUT" corner_at "$WIN" "${want#at }" || fail "main window at $FRAME, not $want"
        inside "$WIN" || fail "main window at $FRAME, not in $(work_area)"
    else
        read -r _ top _ height < <(work_area)
        want=${want/top/$top} want=${want/height/$height}
        xs_until "$XS_TIMEOUT" frame_is "$WIN" "$want" || fail "main window at $FRAME, not $want"
    fi
    xs_until "$XS_TIMEOUT" scroll_bars "$bars" "$factor" || fail "scroll bars: $SCROLL_BARS, want $bars"
    if about_open_by_keys; then
        xs_until "$XS_TIMEOUT" inside "$ABOUT" || fail "About box at $FRAME, not in $(work_area)"
    else
        fail "the About box did not open"
    fi
    [ "$E2E_FAILURES" = "$before" ] && echo "ok: $E2E_CONTEXT: main window $(xsession_frame "$WIN"), About box $(xsession_frame "$ABOUT")," \
        "work area $(work_area)"
    xsession_stop
}

check 760x592 1 "55 50 705 542" no      # just large enough
check 759x592 1 "54 50 705 542" no      # one pixel too narrow: moved, not made smaller
check 640x480 1 "0 0 640 480" yes
check 1024x768 1 "55 top 705 height" yes --config-file "$panels"
check 1280x1024 3 inside yes
check 1280x1024 3 inside yes --config-file "$thin_panels"
check 1280x1024 1.75 inside no                          # moved left, not made smaller
check 1280x1024 2 inside yes
check 1600x1200 2 "at 110 100" no
check 1600x1200 1.5 "at 83 75" no                     # (82.5, 75), the half rounded up

e2e_end
