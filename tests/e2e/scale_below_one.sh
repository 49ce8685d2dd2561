#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# A screen scale below 1, which Qt draws blank or cut off, is refused with one line on stderr and
# the game plays at 1: the same frame and, pixel for pixel, the same window as at scale 1.
# usage: scale_below_one.sh ZOLVENDA_BINARY
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$@"
xsession_start 1024x768 || exit 1

frame_is() { [ "$(xsession_frame "$WIN")" = "$1" ]; }
# The window as painted once it is fitted into its frame: its inside, menu bar and controls.
shot_of_window() { import -window "$WIN" "$1" 2>/dev/null; }
same_as_at_one() {
    shot_of_window "$XS_TMP/now.png" &&
        [ "$(compare -metric AE "$XS_TMP/at1.png" "$XS_TMP/now.png" null: 2>&1)" = 0 ]
}

# The look at scale 1, once it no longer changes.
game_start_located || exit 1
xs_until "$XS_TIMEOUT" frame_is "55 50 705 542" || fail "at 1: frame $(xsession_frame "$WIN")"
shot_of_window "$XS_TMP/at1.png"
settled() { cp "$XS_TMP/at1.png" "$XS_TMP/before.png"; shot_of_window "$XS_TMP/at1.png" &&
    [ "$(compare -metric AE "$XS_TMP/before.png" "$XS_TMP/at1.png" null: 2>&1)" = 0 ]; }
xs_until "$XS_TIMEOUT" settled || fail "the window at scale 1 never settled"
kill "$GAME"; wait "$GAME" 2>/dev/null

for setting in QT_SCALE_FACTOR=0.5 QT_SCALE_FACTOR=0.75 QT_SCALE_FACTOR=0.9 \
    QT_SCREEN_SCALE_FACTORS=0.5; do
    variable=${setting%%=*} factor=${setting#*=}
    GAME_STDERR=$XS_TMP/$setting.err before=$E2E_FAILURES
    game_start_located "$setting" || { fail "$setting: the game did not come up"; continue; }
    xs_until "$XS_TIMEOUT" frame_is "55 50 705 542" ||
        fail "$setting: frame $(xsession_frame "$WIN"), not the one at scale 1"
    xs_until "$XS_TIMEOUT" same_as_at_one ||
        fail "$setting: the window differs from scale 1 in $(compare -metric AE "$XS_TMP/at1.png" "$XS_TMP/now.png" null: 2>&1) pixels"
    said=$(grep -c "^zolvenda: .*$factor ($variable) is below 1.*; playing at 1$" "$GAME_STDERR")
    [ "$said" = 1 ] || fail "$setting: said $said times on stderr: $(cat "$GAME_STDERR")"
    [ "$E2E_FAILURES" = "$before" ] && echo "ok: $setting refused, played at 1"
    kill "$GAME"; wait "$GAME" 2>/dev/null
done
e2e_end
