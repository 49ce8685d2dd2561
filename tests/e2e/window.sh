#!/usr/bin/env bash
# The real program in a real X server with a window manager: where its window opens, how big
# it is, what a smaller or maximized window does, and that every way of closing it ends the
# program with exit code 0, also in the middle of a game.
# usage: window.sh PATH/TO/zolvenda
set -uo pipefail
game_binary=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"
xsession_start 1024x768
shots=$(mktemp -d)
trap 'rm -rf "$shots"; xsession_stop' EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

game=
win=
# Inner (client) origin and size of the game's window, as the X server has it.
inner_x= inner_y= inner_w= inner_h=

launch() {
    DBUS_SESSION_BUS_ADDRESS=disabled: "$game_binary" &
    game=$!
    XS_PIDS+=("$game")
    win=$(xsession_wait_window "$game" 'ゾルヴェンダ') || { fail "no window"; return 1; }
    # The frame is fitted once the window manager has told the program its thickness.
    local i
    for i in $(seq 40); do
        read_geometry
        [ "$inner_w" -lt 705 ] && break
        sleep 0.05
    done
    xdotool windowactivate --sync "$win" 2>/dev/null
    sleep 0.2
}

read_geometry() {
    local info
    info=$(xwininfo -id "$win")
    inner_x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    inner_y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    inner_w=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
    inner_h=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
}

# _NET_FRAME_EXTENTS as "left right top bottom".
frame_extents() {
    xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'
}

# Waits for the game to end and sets game_exit to its exit code; 124 when it does not end.
# (Not in a subshell: only this shell can collect the game's exit code.)
wait_for_game_end() {
    local i
    for i in $(seq 100); do
        if ! kill -0 "$game" 2>/dev/null; then
            wait "$game"
            game_exit=$?
            return
        fi
        sleep 0.05
    done
    kill "$game" 2>/dev/null
    wait "$game" 2>/dev/null
    game_exit=124
}

capture() { import -window "$win" "$1"; }

# The height of the menu bar: the level label's teal starts 320 pixels below it.
menu_bar_height() {
    local top
    top=$(convert "$1" -crop 1x"$inner_h"+600+0 +repage txt:- |
        awk -F'[,:]' '/#008080/ {print $2; exit}')
    echo $((top - 320))
}

# Number of colours along one row or column of a capture: 1 when nothing but background.
colours_in() { convert "$1" -crop "$2" +repage -format %k info:; }

click_client() {  # x y in the client area below the menu bar
    xdotool mousemove $((inner_x + $1)) $((inner_y + menu_height + $2)) click 1
    sleep 0.2
}

# ---- Where and how big

launch || exit 1
read -r ext_l ext_r ext_t ext_b <<<"$(frame_extents)"
outer="$((inner_x - ext_l)),$((inner_y - ext_t)) $((inner_w + ext_l + ext_r))x$((inner_h + ext_t + ext_b))"
[ "$outer" = "55,50 705x542" ] && pass "outer frame $outer" || fail "outer frame $outer, not 55,50 705x542"
title=$(xprop -id "$win" _NET_WM_NAME | sed 's/^[^"]*"//; s/"$//')
[ "$title" = "ゾルヴェンダ　ＤＸ　Ｖｅｒ １．２" ] && pass "caption" || fail "caption '$title'"

capture "$shots/designed.png"
menu_height=$(menu_bar_height "$shots/designed.png")
client_w=$inner_w client_h=$((inner_h - menu_height))
if [ "$client_w" -ge 681 ] && [ "$client_h" -ge 490 ]; then
    pass "client area ${client_w}x${client_h}"
else
    fail "client area ${client_w}x${client_h} cannot hold 681x490"
fi
if [ "$(colours_in "$shots/designed.png" "${inner_w}x1+0+$((inner_h - 1))")" = 1 ] &&
    [ "$(colours_in "$shots/designed.png" "1x$((client_h - 1))+$((inner_w - 1))+$menu_height")" = 1 ]; then
    pass "no scroll bars at the designed size"
else
    fail "scroll bars at the designed size"
fi

# ---- Smaller and maximized: scroll bars come, the controls stay

corner="350x250+0+0"
convert "$shots/designed.png" -crop "$corner" +repage "$shots/corner.png"
xdotool windowsize --sync "$win" 400 300
sleep 0.5
read_geometry
capture "$shots/small.png"
if [ "$(colours_in "$shots/small.png" "${inner_w}x1+0+$((inner_h - 2))")" -gt 1 ] &&
    [ "$(colours_in "$shots/small.png" "1x$((inner_h - 40))+$((inner_w - 2))+$menu_height")" -gt 1 ]; then
    pass "scroll bars in a smaller window"
else
    fail "no scroll bars in a ${inner_w}x${inner_h} window"
fi
same_corner() {
    convert "$1" -crop "$corner" +repage "$shots/now.png"
    [ "$(compare -metric AE "$shots/corner.png" "$shots/now.png" null: 2>&1)" = 0 ]
}
same_corner "$shots/small.png" && pass "controls stay in a smaller window" || fail "controls moved"
# A double click on the title bar maximizes the window in openbox.
read -r ext_l ext_r ext_t ext_b <<<"$(frame_extents)"
xdotool mousemove $((inner_x + 100)) $((inner_y - ext_t / 2)) click --repeat 2 --delay 80 1
sleep 0.6
read_geometry
capture "$shots/maximized.png"
if [ "$inner_w" -gt 705 ] && same_corner "$shots/maximized.png"; then
    pass "controls stay in a maximized window"
else
    fail "maximized ${inner_w}x${inner_h}: controls moved or not maximized"
fi
kill "$game"
wait "$game" 2>/dev/null

# ---- Every way of closing ends the program with exit code 0

close_by() {
    case $1 in
    menu)  # ファイル, then its second item 終了
        xdotool mousemove $((inner_x + 30)) $((inner_y + menu_height / 2)) click 1
        sleep 0.4
        xdotool key Down Down Return
        ;;
    button) click_client 636 436 ;;  # 閉じる
    closebox)  # the window manager's close button, at the right end of the title bar
        read -r ext_l ext_r ext_t ext_b <<<"$(frame_extents)"
        xdotool mousemove $((inner_x + inner_w + ext_r - 12)) $((inner_y - ext_t / 2)) click 1
        ;;
    alt-f4) xdotool key --clearmodifiers alt+F4 ;;
    esac
}

# Start a game and see it running: the result line shows its dark-red start text.
start_game() {
    click_client 628 32
    local i
    for i in $(seq 20); do
        capture "$shots/started.png"
        [ "$(convert "$shots/started.png" -crop 345x55+232+$((menu_height + 410)) +repage \
            txt:- | grep -c '#800000')" -gt 0 ] && return 0
        sleep 0.1
    done
    return 1
}

for way in menu button closebox alt-f4; do
    for when in "no game" "mid-game"; do
        launch || continue
        if [ "$when" = mid-game ] && ! start_game; then
            fail "$way, $when: Start did not start a game"
        fi
        close_by "$way"
        wait_for_game_end
        [ "$game_exit" = 0 ] && pass "$way, $when: exit code 0" ||
            fail "$way, $when: exit code $game_exit"
    done
done

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
