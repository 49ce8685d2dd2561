#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The About box in a real X server with a window manager: where it opens, its frame, what closes
# it, what does not, and that the main window takes no clicks while it is up.
# usage: about.sh ZOLVENDA_BINARY [SCREENSHOT.png]
screenshot=${2:-}
. "$(dirname "$0")/lib/harness.sh"
e2e_begin "$@"


open_about() { about_open_by_keys || fail "the About box did not open"; }

main_has_focus_again() { xs_focus_is "$WIN" && xs_active_is "$WIN"; }

expect_closed_by() {
    xs_until "$XS_TIMEOUT" xs_gone "$ABOUT" || fail "$1 did not close the About box"
    kill -0 "$GAME" 2>/dev/null || fail "$1 ended the program"
    xs_until "$XS_TIMEOUT" main_has_focus_again ||
        fail "the main window is not focused and active again after $1"
}

# centred_on WIDTH HEIGHT: the box's outer frame is centred on a screen of that size, each
# coordinate raised to 0 where the box is larger.
centred_on() {
    local left top width height want_left want_top
    read -r left top width height < <(xsession_frame "$ABOUT") || return 1
    want_left=$(((${1} - width) / 2)) want_top=$(((${2} - height) / 2))
    [ $want_left -lt 0 ] && want_left=0
    [ $want_top -lt 0 ] && want_top=0
    CENTRED_AT="$left,$top, want $want_left,$want_top (outer ${width}x$height)"
    [ "$left $top" = "$want_left $want_top" ]
}

# The box is centred once the window manager has framed it; a busy machine may take a moment.
expect_centred() { xs_until "$XS_TIMEOUT" centred_on "$1" "$2" || fail "not centred: $CENTRED_AT"; }

at_place() { [ "$(xsession_frame "$ABOUT" | cut -d' ' -f1-2)" = "$1 $2" ]; }

# ---- A screen larger than the box
xsession_start 1024x768 || exit 1
game_start_located || fail "the game did not come up"
# Where ファイル and its second item 終了 are, for the clicks made while the box is up.
game_shot && menu_locate || fail "the menu titles are not on the menu bar"
xdotool mousemove "$FILE_X" "$MENU_Y" click 1
xs_until "$XS_TIMEOUT" menu_open || fail "ファイル did not open"
EXIT_ITEM=$(menu_item_centre 2 2) || fail "the open ファイル menu has no place"
game_keys Escape Escape
xs_until "$XS_TIMEOUT" menu_closed || fail "Escape did not close ファイル"
open_about
expect_centred 1024 768
if [ -n "$screenshot" ]; then
    read -r l t w h < <(xsession_frame "$ABOUT")
    import -window root -crop "${w}x$h+$l+$t" +repage "$screenshot"
fi

# A fixed dialog frame, modal, above the main window, with the focus.
grep -q 'minimum size: 298 by 213' <<<"$(xprop -id "$ABOUT" WM_NORMAL_HINTS)" || fail "not fixed: minimum"
grep -q 'maximum size: 298 by 213' <<<"$(xprop -id "$ABOUT" WM_NORMAL_HINTS)" || fail "not fixed: maximum"
actions=$(xprop -id "$ABOUT" _NET_WM_ALLOWED_ACTIONS)
for banned in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    grep -q "_NET_WM_ACTION_$banned" <<<"$actions" && fail "the box allows $banned"
done
grep -q _NET_WM_WINDOW_TYPE_DIALOG <<<"$(xprop -id "$ABOUT" _NET_WM_WINDOW_TYPE)" || fail "not a dialog"
grep -q _NET_WM_STATE_MODAL <<<"$(xprop -id "$ABOUT" _NET_WM_STATE)" || fail "not modal"
grep -q 'window id' <<<"$(xprop -id "$ABOUT" WM_TRANSIENT_FOR)" || fail "not transient"
xs_active_is "$ABOUT" || fail "the About box is not the active window"

# Enter with a modifier and Escape leave the box open: it still takes the Space held after them.
# Alt goes first: pressed alone it would leave the menu bar waiting for the keyboard.
game_keys alt+Return ctrl+Return shift+Return Escape
about_hold_space || fail "the box closed on Enter with a modifier or on Escape"
xdotool keyup space
expect_closed_by Space
open_about
game_keys Return
expect_closed_by Return

# Every later showing opens where the box was left, also after the player moved it.
open_about
first=$(xsession_frame "$ABOUT" | cut -d' ' -f1-2)
centred_on 1024 768 || fail "a later showing moved the box: $CENTRED_AT"
xdotool windowmove "$ABOUT" 100 120
moved_from() { [ "$(xsession_frame "$ABOUT" | cut -d' ' -f1-2)" != "$1" ]; }
xs_until "$XS_TIMEOUT" moved_from "$first" || fail "the box could not be moved"
moved=$(xsession_frame "$ABOUT" | cut -d' ' -f1-2)
about_close_by_keys alt+F4 || fail "Alt+F4 did not close the box"
expect_closed_by Alt+F4
open_about
read -r left top width _ < <(xsession_frame "$ABOUT")
[ "$left $top" = "$moved" ] || fail "reopened at $left,$top, not where it was left ($moved)"

# The main window's close button, its menu ファイル and the place of that menu's 終了 would
# end the program if they took clicks; Space held on OK after them shows the clicks were handled.
game_click BitBtn1
xdotool mousemove "$FILE_X" "$MENU_Y" click 1 mousemove $EXIT_ITEM click 1
about_hold_space || fail "the About box did not take Space after the clicks"
kill -0 "$GAME" 2>/dev/null || fail "a click on the main window went through the About box"
xdotool keyup space
expect_closed_by "Space after the clicks"

# The close box, at the right end of the title bar.
open_about
read -r left top width _ < <(xsession_frame "$ABOUT")
xdotool mousemove $((left + width - 10)) $((top + 10)) click 1
expect_closed_by "the close box"
xsession_stop

# ---- A screen lower than the box: the top is raised to 0
xsession_start 320x200 || exit 1
game_start || fail "the game did not come up on a small screen"
open_about
expect_centred 320 200
e2e_end "About box: all checks passed"
