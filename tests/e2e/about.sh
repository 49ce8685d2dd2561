#!/usr/bin/env bash
# The About box in a real X server with a window manager: where it opens, its frame, what closes
# it, what does not, and that the main window takes no clicks while it is up.
# usage: about.sh ZOLVENDA_BINARY [SCREENSHOT.png]
set -uo pipefail  # no -e: the session helpers treat a failed kill of an ended process as normal
game_binary=$1
screenshot=${2:-}
. "$(dirname "$0")/xsession.sh"

fail() {
    echo "FAIL: $*" >&2
    [ -n "${E2E_FAIL_SHOT:-}" ] && import -window root "$E2E_FAIL_SHOT"
    exit 1
}

start_game() {
    DBUS_SESSION_BUS_ADDRESS=disabled: "$game_binary" &
    game=$!
    XS_PIDS+=($game)
    main=$(xsession_wait_window "$game" 'ゾルヴェンダ') || fail "no main window"
    sleep 0.3
}

# Clicks at a point of the main window's inside.
click_main() { xdotool mousemove --window "$main" "$1" "$2" click 1; sleep 0.2; }

# The About box's window once it is mapped, or nothing.
about_window() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null); do
        [ "$w" != "$main" ] && { echo "$w"; return 0; }
    done
    return 1
}

open_about() {
    about=
    click_main 80 10   # ヘルプ
    click_main 124 28  # バージョン情報
    local i
    for i in $(seq 100); do about=$(about_window) && break; sleep 0.05; done
    [ -n "${about:-}" ] || fail "the About box did not open"
    sleep 0.3
}

is_shown() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

expect_shown() { is_shown "$about" || fail "the About box closed on $1"; }

expect_closed_by() {
    local i
    for i in $(seq 60); do is_shown "$about" || break; sleep 0.05; done
    is_shown "$about" && fail "$1 did not close the About box"
    kill -0 "$game" 2>/dev/null || fail "$1 ended the program"
    for i in $(seq 60); do [ "$(focused_window)" = "$main" ] && break; sleep 0.05; done
    [ "$(focused_window)" = "$main" ] || fail "the main window has not the focus again after $1"
    [ "$(active_window)" = "$main" ] || fail "the main window is not active again after $1"
}

focused_window() { xdotool getwindowfocus 2>/dev/null || true; }

active_window() { xdotool getactivewindow; }

# Outer frame of a window: left top width height.
frame_of() {
    local x y w h l r t b
    x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $NF}')
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $NF}')
    w=$(xwininfo -id "$1" | awk '/Width:/ {print $NF}')
    h=$(xwininfo -id "$1" | awk '/Height:/ {print $NF}')
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# The box is centred once the window manager has framed it; a busy machine may take a moment.
expect_centred() {
    local sw=$1 sh=$2 left top width height want_left want_top i
    for i in $(seq 40); do
        read -r left top width height < <(frame_of "$about")
        want_left=$(((sw - width) / 2)); [ $want_left -lt 0 ] && want_left=0
        want_top=$(((sh - height) / 2)); [ $want_top -lt 0 ] && want_top=0
        [ "$left $top" = "$want_left $want_top" ] && break
        sleep 0.05
    done
    [ "$left $top" = "$want_left $want_top" ] ||
        fail "first showing at $left,$top, not centred at $want_left,$want_top (outer ${width}x$height)"
}

# ---- A screen larger than the box
xsession_start 1024x768
start_game
open_about
expect_centred 1024 768
[ -n "$screenshot" ] && { read -r l t w h < <(frame_of "$about"); import -window root -crop "${w}x$h+$l+$t" +repage "$screenshot"; }

# A fixed dialog frame, modal, above the main window, with the focus.
xprop -id "$about" WM_NORMAL_HINTS | grep -q 'minimum size: 298 by 213' || fail "not fixed: minimum"
xprop -id "$about" WM_NORMAL_HINTS | grep -q 'maximum size: 298 by 213' || fail "not fixed: maximum"
actions=$(xprop -id "$about" _NET_WM_ALLOWED_ACTIONS)
for banned in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    grep -q "_NET_WM_ACTION_$banned" <<<"$actions" && fail "the box allows $banned"
done
xprop -id "$about" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG || fail "not a dialog"
xprop -id "$about" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "not modal"
xprop -id "$about" WM_TRANSIENT_FOR | grep -q 'window id' || fail "not transient"
[ "$(active_window)" = "$about" ] || fail "the About box is not the active window"

# Alt goes first: pressed alone it would leave the menu bar waiting for the keyboard.
for keys in alt+Return ctrl+Return shift+Return Escape; do
    xdotool key "$keys"
    sleep 0.2
    expect_shown "$keys"
done
xdotool key Return
expect_closed_by Return

# Every later showing opens where the box was left, also after the player moved it.
open_about
expect_centred 1024 768
read -r first_left first_top _ _ < <(frame_of "$about")
xdotool key space
expect_closed_by Space
open_about
read -r left top _ _ < <(frame_of "$about")
[ "$left $top" = "$first_left $first_top" ] || fail "second showing at $left,$top"
xdotool windowmove "$about" 100 120
sleep 0.3
read -r moved_left moved_top _ _ < <(frame_of "$about")
[ "$moved_left $moved_top" != "$first_left $first_top" ] || fail "the box could not be moved"
xdotool key alt+F4
expect_closed_by Alt+F4
open_about
read -r left top width _ < <(frame_of "$about")
[ "$left $top" = "$moved_left $moved_top" ] ||
    fail "reopened at $left,$top, not where it was left ($moved_left,$moved_top)"

# The main window's close button and its menu's 終了 would end the program if they took clicks.
click_main 636 454
click_main 20 10
click_main 40 48
kill -0 "$game" 2>/dev/null || fail "a click on the main window went through the About box"
expect_shown "clicks on the main window"

# The close box, at the right end of the title bar.
xdotool mousemove $((left + width - 10)) $((top + 10)) click 1
expect_closed_by "the close box"
xsession_stop

# ---- A screen lower than the box: the top is raised to 0
xsession_start 320x200
start_game
open_about
expect_centred 320 200
echo "About box: all checks passed"
