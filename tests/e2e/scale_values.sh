#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# Every value the desktop hands the game for its scale gets one answer. Either the game plays:
# its window lies inside the work area at the scale the value asks for (or at 1, said in one line,
# for a factor below 1), a guess can be played with the real pointer, and the window closes with
# exit code 0. Or it is refused: one line on stderr naming the variable and the value, exit
# code 1, no window. In every case the game stays under 100 MB of resident memory.
# usage: scale_values.sh ZOLVENDA_BINARY refused|played-1|played-2
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$@"
TABLE=${2:-}
MOST_KB=$((100 * 1024))
AQUA='#00FFFF'

# The X server's resources as a desktop sets them (xrdb writes this property).
set_resources() { xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$1"; }
clear_resources() { xprop -root -remove RESOURCE_MANAGER; }

# ---- Refused: run to the end, with the peak resident memory of the run from wait4.

# run_to_end [VAR=VALUE...]: runs the game (argv[0] is $GAME_ARGV0 where set) and sets CODE,
# ERR (its stderr) and PEAK_KB.
run_to_end() {
    env "$@" python3 -c '
import os, sys
argv0 = os.environ.pop("GAME_ARGV0", sys.argv[1])
pid = os.fork()
if pid == 0:
    os.execv(sys.argv[1], [argv0])
_, status, usage = os.wait4(pid, 0)
print(usage.ru_maxrss, file=sys.stderr)
sys.exit(os.waitstatus_to_exitcode(status) if os.WIFEXITED(status) else 128)
' "$GAME_BIN" >"$XS_TMP/out" 2>"$XS_TMP/err" &
    local pid=$!
    XS_PIDS+=("$pid")
    xsession_exit_code "$pid"
    CODE=$XS_EXIT
    PEAK_KB=$(tail -n1 "$XS_TMP/err")
    ERR=$(head -n -1 "$XS_TMP/err")
}

# refused WANT VAR=VALUE...: exit code 1 and exactly one line, "zolvenda: ..." holding WANT.
refused() {
    local want=$1 before=$E2E_FAILURES
    shift
    E2E_CONTEXT="$*"
    E2E_CONTEXT=${E2E_CONTEXT:0:60}
    run_to_end "$@"
    [ "$CODE" = 1 ] || fail "exit code $CODE"
    [ "$(printf '%s\n' "$ERR" | wc -l)" = 1 ] && [[ $ERR == "zolvenda: "*"$want"* ]] ||
        fail "said, not one line holding \"$want\": ${ERR:0:400}"
    [ "${#ERR}" -le 300 ] || fail "a line of ${#ERR} characters"
    [ ! -s "$XS_TMP/out" ] || fail "wrote on stdout"
    [ "${PEAK_KB:-0}" -lt "$MOST_KB" ] 2>/dev/null || fail "resident memory $PEAK_KB kB"
    [ "$E2E_FAILURES" = "$before" ] && echo "ok: refused $E2E_CONTEXT: $ERR (${PEAK_KB} kB)"
}

not_number='is not a number above 0; unset it or give a factor such as 1.5'
not_whole='is not a whole number; unset it or give 0 or 1'
not_dpi='is not a whole number above 0; unset it or give one such as 144'
# Qt tells the work area in logical pixels only: the largest factor is known to about 0.1.
too_large='is too large for the screen, which holds the game up to a factor of 3.'

refused_table() {
    local factor
    for factor in 0 -0 nan NaN inf -inf 1e309 -1 -0.5 -1e-9 abc 1,5 150% 0x2 2x ' ' '1.5 2'; do
        refused "scale factor '$factor' (QT_SCALE_FACTOR) $not_number" QT_SCALE_FACTOR="$factor"
    done
    refused "scale factor 100 (QT_SCALE_FACTOR=100) $too_large" QT_SCALE_FACTOR=100
    refused "scale factor 3.5 (QT_SCALE_FACTOR=3.5) $too_large" QT_SCALE_FACTOR=3.5
    refused "scale factor 1e+308 (QT_SCALE_FACTOR=1e308) is too large for the screen" \
        QT_SCALE_FACTOR=1e308
    for factor in nan inf -1 0 abc 'screen=' '1.25;x' '0.5;-2'; do
        refused "screen scale factor '${factor##*[;=]}' (QT_SCREEN_SCALE_FACTORS) $not_number" \
            QT_SCREEN_SCALE_FACTORS="$factor"
    done
    refused "scale factor 100 (QT_SCREEN_SCALE_FACTORS=screen=100) $too_large" \
        QT_SCREEN_SCALE_FACTORS=screen=100
    for factor in 0 -96 abc 96.5 99999999999 ' '; do
        refused "font DPI '$factor' (QT_FONT_DPI) $not_dpi" QT_FONT_DPI="$factor"
    done
    refused "scale factor 100 (QT_FONT_DPI=9600) $too_large" QT_FONT_DPI=9600
    refused "(QT_FONT_DPI=2147483647) is too large for the screen" QT_FONT_DPI=2147483647
    refused "scale factor 4 (QT_SCALE_FACTOR=2, QT_FONT_DPI=192) $too_large" \
        QT_SCALE_FACTOR=2 QT_FONT_DPI=192
    refused "'yes' (QT_ENABLE_HIGHDPI_SCALING) $not_whole" QT_ENABLE_HIGHDPI_SCALING=yes
    refused "'true' (QT_USE_PHYSICAL_DPI) $not_whole" QT_USE_PHYSICAL_DPI=true
    # A value, or a program name, of any length or with a line break still gives one short line.
    local long
    long=$(printf '1%.0s' {1..100000})x
    refused "scale factor '1111111111111111111111111111111111111111...' (QT_SCALE_FACTOR)" \
        QT_SCALE_FACTOR="$long"
    refused "scale factor '1?2' (QT_SCALE_FACTOR)" QT_SCALE_FACTOR=$'1\n2'
    refused "scale factor 'x' (QT_SCALE_FACTOR)" GAME_ARGV0="/usr/games/${long:0:131072}" \
        QT_SCALE_FACTOR=x
    refused "scale factor 'x' (QT_SCALE_FACTOR)" GAME_ARGV0=$'zol\nvenda' QT_SCALE_FACTOR=x
    # The desktop's own DPI, from the X server's resources.
    set_resources $'Xft.dpi:\t9600'
    refused "scale factor 100 (the desktop's Xft.dpi 9600) $too_large"
    clear_resources
    # Where Qt leaves the DPI to the widgets, the style's metrics grow with it.
    refused "scale factor 100 (QT_FONT_DPI=9600, QT_ENABLE_HIGHDPI_SCALING=0) is too large for the screen, which holds the game up to a factor of" \
        QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=9600
    refused "(QT_FONT_DPI=2147483647, QT_ENABLE_HIGHDPI_SCALING=0) is too large for the screen" \
        QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=2147483647
}

# ---- Played: the window at its scale inside the work area, a guess played with the pointer.

work_area() { xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4; }
# inside SLACK: the main window's outer frame lies in the work area, give or take SLACK pixels.
inside() {
    local l t w h al at aw ah
    FRAME=$(xsession_frame "$WIN") || return 1
    read -r l t w h <<<"$FRAME"
    read -r al at aw ah < <(work_area)
    [ "$l" -ge $((al - $1)) ] && [ "$t" -ge $((at - $1)) ] &&
        [ $((l + w)) -le $((al + aw + $1)) ] && [ $((t + h)) -le $((at + ah + $1)) ]
}
# The window's inside is as wide as the design's 705 pixels times the factor, less the frame's
# sides, give or take a pixel of rounding per side.
scaled_width() {
    local w
    w=$(xwininfo -id "$WIN" | awk '/^ *Width:/ {print $NF}')
    python3 -c "import sys; sys.exit(abs($w - (705 * $1 - 2)) > 2 + 2 * $1)"
}

# times N FACTOR: N logical pixels in device pixels.
times() { python3 -c "print(round(($1) * $2))"; }

# scaled_locate FACTOR: CX, CY, the screen point of the client area's top-left corner, from the
# top edge of the teal result line, as game_locate does at 1.
scaled_locate() {
    local info x y row kx ky _ f=$1
    info=$(xwininfo -id "$WIN") || return 1
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    read -r kx ky _ <<<"${PLACE[lblKekka]}"
    row=$(import -window root -crop "1x$(times $((ky + 200)) "$f")+$((x + $(times $((kx + 10)) "$f")))+$y" \
        +repage -depth 8 txt:- 2>/dev/null | grep -i "$TEAL" | head -n1 | sed 's/^0,\([0-9]*\):.*/\1/')
    [ -n "$row" ] || return 1
    CX=$x CY=$((y + row - $(times "$ky" "$f")))
}
scaled_click() {
    local x y w h
    read -r x y w h <<<"${PLACE[$1]}"
    xdotool mousemove $((CX + $(times "$x + $w / 2" "$2"))) $((CY + $(times "$y + $h / 2" "$2"))) click 1
}
# scaled_has COLOUR NAME FACTOR: more than a few pixels of that colour on the control.
scaled_has() {
    local x y w h
    read -r x y w h <<<"${PLACE[$2]}"
    import -window root -crop "$(times "$w" "$3")x$(times "$h" "$3")+$((CX + $(times "$x" "$3")))+$((CY + $(times "$y" "$3")))" \
        +repage -depth 8 txt:- 2>/dev/null | grep -ci "$1" | { read -r n; [ "$n" -gt 10 ]; }
}
# scaled_click_until NAME FACTOR CHECK...: clicks until CHECK holds, as game_click_until does:
# a click right after the window manager's activation may reach the window manager instead.
scaled_click_until() {
    local name=$1 f=$2 deadline
    shift 2
    deadline=$(($(xs_now_ms) + XS_TIMEOUT * 1000))
    while [ "$(xs_now_ms)" -lt "$deadline" ]; do
        scaled_click "$name" "$f"
        xs_until 3 "$@" && return 0
    done
    return 1
}

# A digit pressed twice is refused, and Start and GO!! pressed again change nothing seen here.
play_guess() {
    local f=$1 key
    xs_until "$XS_TIMEOUT" scaled_locate "$f" || { fail "the window was never painted"; return 1; }
    scaled_click_until btnStart "$f" scaled_has "$MAROON" lblKekka "$f" ||
        { fail "Start started no game"; return 1; }
    for key in 1 2 3 4; do
        scaled_click_until "btn$key" "$f" scaled_has "$BLUE" "pnl$key" "$f" ||
            { fail "the key $key entered no digit"; return 1; }
    done
    scaled_click_until btnGO "$f" scaled_has "$AQUA" pnlHit "$f" ||
        { fail "GO!! scored no guess"; return 1; }
}

# played FACTOR SAID VAR=VALUE...: the game plays at FACTOR; SAID is its one line on stderr, or
# empty where it says nothing.
played() {
    local factor=$1 said=$2 before=$E2E_FAILURES peak lines
    shift 2
    E2E_CONTEXT="$*"
    GAME_STDERR=$XS_TMP/played.err
    : >"$GAME_STDERR"
    game_start "$@" || { fail "the game did not come up"; return; }
    xs_until "$XS_TIMEOUT" inside "$(times 1 "$factor")" || fail "main window at $FRAME, not in $(work_area)"
    xs_until "$XS_TIMEOUT" scaled_width "$factor" || fail "the window is not at scale $factor: $(xsession_frame "$WIN")"
    play_guess "$factor"
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$GAME/status")
    [ "${peak:-0}" -lt "$MOST_KB" ] || fail "resident memory $peak kB"
    xsession_close_by_keys "$GAME" "$WIN" alt+F4 || fail "Alt+F4 did not end the game"
    xsession_exit_code "$GAME"
    [ "$XS_EXIT" = 0 ] || fail "exit code $XS_EXIT"
    lines=$(grep -c '^zolvenda: ' "$GAME_STDERR")
    if [ -z "$said" ]; then
        [ "$lines" = 0 ] || fail "said: $(cat "$GAME_STDERR")"
    else
        [ "$lines" = 1 ] && grep -qF "zolvenda: $said" "$GAME_STDERR" || fail "did not say \"$said\": $(cat "$GAME_STDERR")"
    fi
    if grep -E -q 'Sanitizer|runtime error:|QPainter' "$GAME_STDERR"; then fail "stderr: $(cat "$GAME_STDERR")"; fi
    [ "$E2E_FAILURES" = "$before" ] && echo "ok: played $E2E_CONTEXT at $factor, frame $FRAME, ${peak} kB"
}

below='is below 1, where Qt cannot draw the game whole; playing at 1'
played_1() {
    played 1.25 '' QT_SCALE_FACTOR=1.25
    played 1.25 '' QT_SCALE_FACTOR=+1.25e0
    played 1 "the scale factor 1e-300 (QT_SCALE_FACTOR) $below" QT_SCALE_FACTOR=1e-300
    played 1 "the scale factor 0.999 (QT_SCALE_FACTOR) $below" QT_SCALE_FACTOR=0.999
    played 2 '' QT_SCREEN_SCALE_FACTORS='2;'
    played 1.5 '' QT_SCREEN_SCALE_FACTORS=screen=1.5
    played 1 '' QT_SCREEN_SCALE_FACTORS=elsewhere=3
    # Qt gives the screen (Xvfb's is named "screen") the last entry for it, by name or by place,
    # and ignores the rest: an entry below 1 is said only where the screen took it.
    played 2 '' 'QT_SCREEN_SCALE_FACTORS=screen=0.5;screen=2'
    played 1 "the screen scale factor 0.5 (QT_SCREEN_SCALE_FACTORS) $below" \
        'QT_SCREEN_SCALE_FACTORS=screen=2;screen=0.5'
    played 2 '' 'QT_SCREEN_SCALE_FACTORS=0.5;screen=2'
    played 2 '' 'QT_SCREEN_SCALE_FACTORS=2;0.5'
    played 1 '' QT_SCREEN_SCALE_FACTORS=elsewhere=0.5
    played 1 '' QT_SCALE_FACTOR= QT_SCREEN_SCALE_FACTORS= QT_FONT_DPI=
}
played_2() {
    played 1.25 '' QT_FONT_DPI=0x78
    played 1 '' QT_FONT_DPI=1
    played 1 '' QT_ENABLE_HIGHDPI_SCALING=0
    played 1 '' QT_USE_PHYSICAL_DPI=1
    played 2 '' QT_SCALE_FACTOR=1.6 QT_FONT_DPI=120
    played 1 '' QT_SCALE_FACTOR_ROUNDING_POLICY=Nonsense QT_DPI_ADJUSTMENT_POLICY=Nonsense
    played 1 '' QT_SCALE_FACTOR_ROUNDING_POLICY=Round QT_FONT_DPI=130
    set_resources $'Xft.dpi:\t144'
    played 1.5 ''
    clear_resources
}

case $TABLE in
    refused) xsession_start 1024x768 || exit 1; refused_table ;;
    played-1) xsession_start 1600x1200 || exit 1; played_1 ;;
    played-2) xsession_start 1600x1200 || exit 1; played_2 ;;
    *) echo "usage: $0 ZOLVENDA_BINARY refused|played-1|played-2" >&2; exit 2 ;;
esac
e2e_end
