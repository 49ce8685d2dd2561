#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The game on a Wayland desktop: weston with XWayland. Started as a desktop starts it, with
# Qt's Wayland platform installed, the game is an X11 client of XWayland; it plays a short game,
# opens and closes the About box and closes with exit code 0. Asked for Wayland by
# QT_QPA_PLATFORM, it is a native Wayland client that names its desktop entry as its app_id, so
# that the desktop matches its window to the entry's name and icon, and closes with the C key.
#
# The desktop is lib/weston.sh's: weston in a window of a private X server, where the clicks
# and keys start.
# usage: wayland.sh ZOLVENDA_BINARY KEEP_LIBRARIES_LOADED APP_ID
. "$(dirname "$0")/lib/harness.sh"
e2e_begin "$@"
game_binary=$GAME_BIN keep_loaded=$2 app_id=$3
. "$E2E_LIB/weston.sh"
weston_start
tmp=$WS_TMP xwayland=$WS_XWAYLAND

on_xwayland() { DISPLAY=$xwayland "$@"; }
# player (lib/weston.sh) clicks and types on the outer screen; weston's output fills its window
# from its corner, so XWayland's coordinates are the outer screen's.

# ---- Started as a desktop starts it: an X11 client of XWayland
DISPLAY=$xwayland DBUS_SESSION_BUS_ADDRESS=disabled: "$game_binary" 2>"$tmp/game.err" &
game=$!
WS_PIDS+=($game)
main_window() {
    main=$(on_xwayland xdotool search --all --onlyvisible --pid "$game" --name 'ゾルヴェンダ' \
        2>/dev/null | head -n1)
    [ -n "$main" ] || { kill -0 "$game" 2>/dev/null || fail "the game ended: $(cat "$tmp/game.err")"; false; }
}
wait_for "the main window on XWayland (a native Wayland window instead?)" main_window
focused() { [ "$(on_xwayland xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
wait_for "the main window to take the keyboard" focused "$main"

# region W H X Y: the main window's pixels there, to compare.
region() { on_xwayland import -window "$main" -crop "$1x$2+$3+$4" +repage -depth 8 rgb:- | md5sum; }
# The controls are found where the window description puts them (PLACE, from game.sh), below
# the menu bar, whose height is read off the window: the top edge of the teal result line.
find_menu_bar() {
    local kx ky _ row
    read -r kx ky _ <<<"${PLACE[lblKekka]}"
    row=$(on_xwayland import -window "$main" -crop "1x$((ky + 200))+$((kx + 10))+0" +repage \
        -depth 8 txt:- 2>/dev/null | grep -i "$TEAL" | head -n1 | sed 's/^0,\([0-9]*\):.*/\1/')
    [ -n "$row" ] && menu_bar=$((row - ky))
}
wait_for "the main window to be painted" find_menu_bar
# looks NAME: the main window's pixels where the control NAME is.
looks() {
    local x y w h
    read -r x y w h <<<"${PLACE[$1]}"
    region "$w" "$h" "$x" "$((y + menu_bar))"
}
# changed WHAT NAME BEFORE: the control NAME no longer looks as BEFORE.
changed() { [ "$(looks "$2")" != "$3" ]; }
expect_change() { wait_for "$1" changed "$@"; }
keys() { player key --delay 40 "$@"; }
times() { local i; for ((i = 0; i < $1; i++)); do echo "$2"; done; }

# The keyboard, as on any desktop: "１" has the focus, twelve Tabs on is スタート.
count_before=$(looks lblCount)
keys $(times 12 Tab) Return
expect_change "the counter after Start" lblCount "$count_before"
# Back on "１", then １ ２ ３ ４ with Space.
guess_before=$(looks pnl4)
keys $(times 12 shift+Tab) space Tab space Tab space Tab space
expect_change "the fourth digit of the guess" pnl4 "$guess_before"
# GO!! is four Shift+Tabs back from "４".
hits_before=$(looks pnlHit) blows_before=$(looks pnlBlow)
keys $(times 4 shift+Tab) space
expect_change "the hits after GO" pnlHit "$hits_before"
expect_change "the blows after GO" pnlBlow "$blows_before"

# ヘルプ > バージョン情報 from the keyboard, closed with Enter.
about_window() {
    local w
    for w in $(on_xwayland xdotool search --all --onlyvisible --pid "$game" 2>/dev/null); do
        [ "$w" != "$main" ] && on_xwayland xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null |
            grep -q _NET_WM_WINDOW_TYPE_DIALOG && { about=$w; return 0; }
    done
    return 1
}
keys F10 Right Down Return
wait_for "the About box" about_window
wait_for "the About box to take the keyboard" focused "$about"
keys Return
hidden() { ! grep -q IsViewable <<<"$(on_xwayland xwininfo -id "$1" 2>/dev/null)"; }
wait_for "Enter to close the About box" hidden "$about"
wait_for "the main window to take the keyboard back" focused "$main"

# 閉じる(C) with the mouse, where the window is now.
read -r left top < <(on_xwayland xwininfo -id "$main" |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
echo "main window on XWayland $xwayland at $left,$top"
read -r x y w h <<<"${PLACE[BitBtn1]}"
player mousemove 1200 850 mousemove $((left + x + w / 2)) $((top + menu_bar + y + h / 2)) click 1
ended() { ! kill -0 "$1" 2>/dev/null; }
wait_for "the game to end after 閉じる" ended "$game"
wait "$game"
code=$?
[ "$code" = 0 ] || fail "the game exited with code $code: $(cat "$tmp/game.err")"
grep -E -q 'Sanitizer|runtime error:' "$tmp/game.err" && fail "sanitizer report: $(cat "$tmp/game.err")"

# ---- Asked for Wayland: a native client, no X11 window
# Qt 6.4 draws a native window's title bar only where EGL is at hand, so the game loads the
# machine's graphics driver. Mesa's software drivers keep some memory until EGL unloads them at
# exit, and some (llvmpipe, on some processors) keep it in their own variables, which the leak
# checker of the asan build can no longer see once the driver is gone: it would report the
# driver's memory as the game's leak, on some machines and not others. So no library is unloaded
# in this run (keep_libraries_loaded.cpp), and the checker judges the driver's memory for what
# it is. Its runtime must come first among the preloaded libraries.
preload=$keep_loaded
sanitizer=$(ldd "$game_binary" | awk '/libasan/ {print $3}')
[ -z "$sanitizer" ] || preload="$sanitizer $preload"
LD_PRELOAD=$preload QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client DISPLAY=$xwayland \
    DBUS_SESSION_BUS_ADDRESS=disabled: "$game_binary" 2>"$tmp/native.err" &
native=$!
WS_PIDS+=($native)
# Weston gives a new window the keyboard: the client hears it as wl_keyboard.enter, and
# wl_keyboard.leave when weston gives it elsewhere, as it may when it gets round to the X window
# that closed before (late, on a loaded machine).
holds_keyboard() {
    grep -q enter <<<"$(grep -o 'wl_keyboard@[0-9]*\.\(enter\|leave\)(' "$tmp/native.err" | tail -n1)"
}
wait_for "the native window to take the keyboard" holds_keyboard
[ -z "$(on_xwayland xdotool search --all --pid "$native" 2>/dev/null)" ] ||
    fail "QT_QPA_PLATFORM=wayland still gave an X11 window"
# The protocol log of the client (WAYLAND_DEBUG) holds what it told the compositor.
app_ids=$(grep -o 'xdg_toplevel@[0-9]*\.set_app_id("[^"]*")' "$tmp/native.err" | sed 's/.*("\(.*\)")/\1/' | sort -u)
[ "$app_ids" = "$app_id" ] || fail "the native window's app_id is '$app_ids', the desktop entry's id $app_id"
# The game is judged on the keys it was given: C is pressed again only while no press of C has
# reached it (evdev's key 46, state 1), since weston may have handed the keyboard on between the
# check and the key, or heard only its release.
got_c_pressed() { grep -q 'wl_keyboard@[0-9]*\.key([0-9]*, [0-9]*, 46, 1)' "$tmp/native.err"; }
for try in 1 2 3; do
    wait_for "the native window to hold the keyboard" holds_keyboard
    keys c
    for i in $(seq 100); do
        ended "$native" && break 2
        sleep 0.05
    done
    got_c_pressed && break
done
heard=$(grep -o 'wl_keyboard@[0-9]*\.[a-z_]*([^)]*)' "$tmp/native.err" | sed 's/^[^.]*\.//' | tr '\n' ' ')
# Qt 6.4's Wayland client can hang at its very end, on a loaded machine, once the window is gone
# and its display is being torn down: ~QWaylandDisplay waits for its event thread, which waits
# in wl_display_read_events for a read that the main thread never finishes (seen with gdb). All
# the game does is done by then; the test names that hang, ends the process and goes on.
qt_hung_at_exit() {
    grep -q 'xdg_toplevel@[0-9]*\.destroy()' "$tmp/native.err" &&
        grep -q 'xdg_wm_base@[0-9]*\.destroy()' "$tmp/native.err" &&
        grep -qx WaylandEventThr /proc/"$native"/task/*/comm 2>/dev/null
}
hung=0
if ! xs_until 15 ended "$native" && qt_hung_at_exit; then
    echo "note: Qt 6.4's Wayland client hung at exit after closing its window; ended by the test"
    hung=1
    kill -9 "$native"
fi
wait_for "the native game to end on C (the keyboard events it heard: $heard)" ended "$native"
wait "$native"
code=$?
[ "$code" = 0 ] || [ "$hung" = 1 ] ||
    fail "the native game exited with code $code: $(grep -v '^\[' "$tmp/native.err")"
e2e_end "an XWayland client by default, a native Wayland client on request; both closed with exit code 0"
