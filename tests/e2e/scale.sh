#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# usage: scale.sh GAME_BINARY [OUT_DIR]
# Screenshots of the real game at scale factors 1 and 2, compared by scale_check.py.
out=${2:-}
. "$(dirname "$0")/lib/harness.sh"
e2e_begin "$@"
xsession_start 1600x1200 || exit 1
[ -n "$out" ] || out=$XS_TMP

# The window fitted into its designed outer size times the factor (give or take the rounding of
# the frame at that factor), and painted: two screenshots in a row are alike and show the teal
# result line.
outer_width_within() { [ "$(xsession_frame "$WIN" | cut -d' ' -f3)" -le "$1" ]; }
settled() {
    import -window root "$XS_TMP/next.png" 2>/dev/null || return 1
    local same
    same=$(compare -metric AE "$XS_TMP/last.png" "$XS_TMP/next.png" null: 2>&1)
    mv "$XS_TMP/next.png" "$XS_TMP/last.png"
    [ "$same" = 0 ] && [ "$(convert "$XS_TMP/last.png" -fill black +opaque "$TEAL" -format %k info:)" -gt 1 ]
}

shoot() {
    local factor=$1
    game_start QT_SCALE_FACTOR="$factor" || return 1
    xs_until "$XS_TIMEOUT" outer_width_within $((705 * factor)) ||
        { fail "the window at factor $factor is wider than $((705 * factor))"; return 1; }
    import -window root "$XS_TMP/last.png"
    xs_until "$XS_TIMEOUT" settled || { fail "the window at factor $factor never settled"; return 1; }
    cp "$XS_TMP/last.png" "$out/scale$factor.png"
    kill "$GAME"
    wait "$GAME" 2>/dev/null
    return 0
}

shoot 1 && shoot 2 || exit 1
/usr/bin/python3 "$E2E_LIB/scale_check.py" "$out/scale1.png" "$out/scale2.png" \
    "$E2E_SOURCE/resources/bbclose.xpm" ||
    fail "the window at factor 2 is not the window at factor 1 doubled"
e2e_end
