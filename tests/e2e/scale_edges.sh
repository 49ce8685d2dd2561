#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# usage: scale_edges.sh GAME_BINARY
# At every scale from 1 to 3 in steps of a quarter, the window is painted to its last pixel:
# its rightmost column and its bottom row, where nothing but the window's face stands, are the
# face from end to end. At a factor where the window's size in the X server's pixels is no whole
# number of its own, Qt paints only the whole ones; whatever it leaves stays as the X server had
# it, black on Xvfb. Beside the menu bar, the rightmost column is painted as the one before it.
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$@"
# Room for the window three times its size where it is designed to open.
xsession_start 2400x1800 || exit 1
FACE='#EFEFEF'  # the button face of Qt's own light scheme, which the sealed session shows

shot() { import -window "$WIN" "$1" 2>/dev/null; }
settled() {
    shot "$XS_TMP/next.png" || return 1
    local same
    same=$(compare -metric AE "$XS_TMP/last.png" "$XS_TMP/next.png" null: 2>&1)
    mv "$XS_TMP/next.png" "$XS_TMP/last.png"
    [ "$same" = 0 ] && [ "$(convert "$XS_TMP/last.png" -fill black +opaque "$TEAL" -format %k info:)" -gt 1 ]
}
# below_menu_bar FACTOR: the first row of the client area below the menu bar, a pixel inside: the
# top of the teal result line less its place in the client area.
below_menu_bar() {
    local x teal
    read -r x teal _ _ <<<"${PLACE[lblKekka]}"
    teal=$(convert "$XS_TMP/last.png" -crop "1x+$(awk -v x="$x" -v f="$1" 'BEGIN { printf "%d", (x + 10) * f }')+0" \
        +repage -depth 8 txt:- | grep -i "$TEAL" | head -n1 | sed 's/^0,\([0-9]*\):.*/\1/')
    awk -v t="$teal" -v y="$(cut -d' ' -f2 <<<"${PLACE[lblKekka]}")" -v f="$1" 'BEGIN { printf "%d", t - y * f + f + 1 }'
}
# column X TOP HEIGHT: the colours of that stretch of a column of the last shot, one a line.
column() {
    convert "$XS_TMP/last.png" -crop "1x$3+$1+$2" +repage -depth 8 txt:- | tail -n +2 | awk '{print $3}'
}
# not_face GEOMETRY: how many pixels of that strip of the last shot are not the face.
not_face() {
    convert "$XS_TMP/last.png" -crop "$1" +repage -depth 8 txt:- | tail -n +2 | grep -vci "$FACE"
}

for factor in 1 1.25 1.5 1.75 2 2.25 2.5 2.75 3; do
    E2E_CONTEXT="scale $factor"
    game_start QT_SCALE_FACTOR="$factor" || { fail "the game did not come up"; continue; }
    shot "$XS_TMP/last.png"
    if xs_until "$XS_TIMEOUT" settled; then
        read -r width height < <(identify -format '%w %h' "$XS_TMP/last.png")
        top=$(below_menu_bar "$factor")
        column=$(not_face "1x$((height - top))+$((width - 1))+$top")
        row=$(not_face "${width}x1+0+$((height - 1))")
        [ "$(column $((width - 1)) 0 "$top")" = "$(column $((width - 2)) 0 "$top")" ] ||
            fail "the rightmost column beside the menu bar is not painted as the one before it"
        [ "$column" = 0 ] || fail "$column pixels of the rightmost column ($width x $height) are not the face"
        [ "$row" = 0 ] || fail "$row pixels of the bottom row ($width x $height) are not the face"
        [ "$column$row" = 00 ] && echo "ok: $width x $height painted to its edges"
        [ -n "${SCALE_EDGES_KEEP:-}" ] && cp "$XS_TMP/last.png" "$SCALE_EDGES_KEEP/at$factor.png"
    else
        fail "the window never settled"
    fi
    kill "$GAME"
    wait "$GAME" 2>/dev/null
done
E2E_CONTEXT=
e2e_end
