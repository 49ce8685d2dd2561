#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The real program in a real X server with a window manager: where its window opens, how big
# it is, what a smaller or maximized window does, and that every way of closing it ends the
# program with exit code 0, also in the middle of a game.
# usage: window.sh PATH/TO/zolvenda
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$@"
xsession_start 1024x768 || exit 1
shots=$XS_TMP/shots
mkdir -p "$shots"

pass() { echo "ok: $*"; }

# Inner (client) origin and size of the game's window, as the X server has it.
read_geometry() {
    local info
    info=$(xwininfo -id "$WIN")
    inner_x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    inner_y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    inner_w=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
    inner_h=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
}

# The program fits its window's inside once the window manager has told it its frame.
frame_is() { OUTER=$(xsession_frame "$WIN") && [ "$OUTER" = "$1" ]; }

launch() { game_start_located && read_geometry; }

capture() { import -window "$WIN" "$1"; }

# Number of colours along one row or column of a capture: 1 when nothing but background.
colours_in() { convert "$1" -crop "$2" +repage -format %k info:; }

# The client area below the menu bar, in the capture of the window.
menu_height() { echo $((CY - inner_y)); }

has_scroll_bars() {
    read_geometry
    capture "$shots/small.png"
    [ "$(colours_in "$shots/small.png" "${inner_w}x1+0+$((inner_h - 2))")" -gt 1 ] &&
        [ "$(colours_in "$shots/small.png" "1x$((inner_h - 40))+$((inner_w - 2))+$(menu_height)")" -gt 1 ]
}

corner="350x250+0+0"
same_corner() {
    convert "$1" -crop "$corner" +repage "$shots/now.png"
    [ "$(compare -metric AE "$shots/corner.png" "$shots/now.png" null: 2>&1)" = 0 ]
}
scrolled_and_in_place() { has_scroll_bars && same_corner "$shots/small.png"; }
maximized_and_in_place() {
    read_geometry
    capture "$shots/maximized.png"
    [ "$inner_w" -gt 705 ] && same_corner "$shots/maximized.png"
}

# ---- Where and how big

launch || exit 1
if xs_until "$XS_TIMEOUT" frame_is "55 50 705 542"; then
    pass "outer frame $OUTER"
else
    fail "outer frame $OUTER, not 55 50 705 542"
fi
read_geometry
title=$(xprop -id "$WIN" _NET_WM_NAME | sed 's/^[^"]*"//; s/"$//')
[ "$title" = "ゾルヴェンダ　ＤＸ　Ｖｅｒ １．２" ] && pass "caption" || fail "caption '$title'"

# A task list that names windows by their icon name shows the program under the name made from
# the executable's file name, as the game's desktop does, not the caption.
icon_name_is() {
    local name
    name=$(xprop -id "$WIN" _NET_WM_ICON_NAME | sed -n 's/^[^"]*"\(.*\)"$/\1/p')
    [ "$name" = "$1" ] && pass "icon name '$name'" || fail "icon name '$name', not '$1'"
}
icon_name_is Zolvenda

capture "$shots/designed.png"
client_w=$inner_w client_h=$((inner_h - $(menu_height)))
if [ "$client_w" -ge 681 ] && [ "$client_h" -ge 490 ]; then
    pass "client area ${client_w}x${client_h}"
else
    fail "client area ${client_w}x${client_h} cannot hold 681x490"
fi
if [ "$(colours_in "$shots/designed.png" "${inner_w}x1+0+$((inner_h - 1))")" = 1 ] &&
    [ "$(colours_in "$shots/designed.png" "1x$((client_h - 1))+$((inner_w - 1))+$(menu_height)")" = 1 ]; then
    pass "no scroll bars at the designed size"
else
    fail "scroll bars at the designed size"
fi

# ---- Smaller and maximized: scroll bars come, the controls stay

convert "$shots/designed.png" -crop "$corner" +repage "$shots/corner.png"
xdotool windowsize --sync "$WIN" 400 300
if xs_until "$XS_TIMEOUT" scrolled_and_in_place; then
    pass "scroll bars in a smaller window, the controls in place"
else
    has_scroll_bars && fail "controls moved in a smaller window" ||
        fail "no scroll bars in a ${inner_w}x${inner_h} window"
fi
# A double click on the title bar maximizes the window in openbox.
read -r ext_l ext_r ext_t ext_b < <(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
xdotool mousemove $((inner_x + 100)) $((inner_y - ext_t / 2)) click --repeat 2 --delay 80 1
if xs_until "$XS_TIMEOUT" maximized_and_in_place; then
    pass "controls stay in a maximized window"
else
    fail "maximized ${inner_w}x${inner_h}: controls moved or not maximized"
fi
kill "$GAME"
wait "$GAME" 2>/dev/null

# ---- Every way of closing ends the program with exit code 0

close_by() {
    case $1 in
    menu)  # ファイル, then its second item 終了
        game_shot && menu_locate || { fail "the menu titles are not on the menu bar"; return; }
        xdotool mousemove "$FILE_X" "$MENU_Y" click 1
        xs_until "$XS_TIMEOUT" menu_open || { fail "ファイル did not open"; return; }
        game_keys Down Down Return
        ;;
    button) game_click BitBtn1 ;;  # 閉じる
    closebox)  # the window manager's close button, at the right end of the title bar
        read -r ext_l ext_r ext_t ext_b < <(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
        xdotool mousemove $((inner_x + inner_w + ext_r - 12)) $((inner_y - ext_t / 2)) click 1
        ;;
    alt-f4) xsession_close_by_keys "$GAME" "$WIN" alt+F4 ;;
    esac
}

# Start a game and see it running: the result line shows its dark-red start text.
start_game() {
    game_click btnStart
    game_wait_for result_line_has_text
}

for way in menu button closebox alt-f4; do
    for when in "no game" "mid-game"; do
        launch || { fail "$way, $when: the game did not come up"; continue; }
        if [ "$when" = mid-game ] && ! start_game; then
            fail "$way, $when: Start did not start a game"
        fi
        close_by "$way"
        xsession_exit_code "$GAME"
        [ "$XS_EXIT" = 0 ] && pass "$way, $when: exit code 0" ||
            fail "$way, $when: exit code $XS_EXIT"
        [ "$XS_EXIT" = running ] && kill "$GAME"
    done
done

# ---- The icon name of a copy under another file name: cut at its first full stop, the first
# letter a capital and the rest lower case

cp "$GAME_BIN" "$XS_TMP/zOLVENDA.dx.bin"
GAME_BIN=$XS_TMP/zOLVENDA.dx.bin
if launch; then
    icon_name_is Zolvenda
    kill "$GAME"
else
    fail "the copy zOLVENDA.dx.bin did not come up"
fi

e2e_end
