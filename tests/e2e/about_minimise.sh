#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The About box can never be minimised out of the player's sight while the main window waits for
# it: whichever of the two the window manager minimises, both come back at once, the box on top
# and active, OK closes it and the main window takes clicks again. Run under openbox (the title
# bar's minimise buttons, clicked) and under other window managers (the window manager's iconify
# request of ICCCM, which every one of them understands).
# usage: about_minimise.sh ZOLVENDA_BINARY [WINDOW_MANAGER [ARGS...]]
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$@"
xsession_start 1024x768 "${@:2}" || exit 1
E2E_CONTEXT=$XS_WM_NAME

# spy WINDOW NAME: from now on the window's structure events (unmapped when minimised, mapped
# when shown again) are logged to $XS_TMP/NAME, as the X server sends them. It listens once it
# has heard a property set for the purpose.
spy() {
    xev -id "$1" -event structure -event property >"$XS_TMP/$2" 2>/dev/null &
    XS_PIDS+=($!)
    xs_until "$XS_TIMEOUT" spy_hears "$1" "$2"
}
spy_hears() {
    xprop -id "$1" -f _ZOLVENDA_SPY 8s -set _ZOLVENDA_SPY on 2>/dev/null
    grep -q _ZOLVENDA_SPY "$XS_TMP/$2"
}
maps_since() { tail -n +"$2" "$XS_TMP/$1" | awk '/^(Unmap|Map)Notify event/ {print $1}'; }
lines_of() { echo $(($(wc -l <"$XS_TMP/$1") + 1)); }
# went_away_and_back NAME FROM: since line FROM of its log, the window was unmapped (minimised)
# and mapped again.
went_away_and_back() {
    grep -q UnmapNotify <<<"$(maps_since "$1" "$2")" && [ "$(maps_since "$1" "$2" | tail -n1)" = MapNotify ]
}
shown() { xs_viewable "$1" && [ "$(xprop -id "$1" WM_STATE | awk '/window state/ {print $NF}')" = Normal ]; }
both_shown_box_active() { shown "$WIN" && shown "$ABOUT" && xs_active_is "$ABOUT"; }

# The title bar's buttons in openbox's theme: close at the right end, minimise two to its left.
openbox_minimise_button() {
    local left top width
    read -r left top width _ < <(xsession_frame "$1")
    echo "$((left + width - 42)) $((top + 10))"
}

# The box is a transient of the main window: the window manager keeps the two together.
transient_for_main() {
    local owner
    owner=$(xprop -id "$ABOUT" WM_TRANSIENT_FOR 2>/dev/null | awk '/window id/ {print $NF}')
    [ -n "$owner" ] && [ "$((owner))" = "$WIN" ]
}

# Each showing of the box is a window of its own: Qt destroys a dialog's window when it closes.
open_box() {
    about_open_by_keys || { fail "$1: the About box did not open"; return 1; }
    transient_for_main || fail "$1: the box is not a transient of the main window:" \
        "$(xprop -id "$ABOUT" WM_TRANSIENT_FOR 2>&1)"
    [ "$(cat "$XS_TMP/box.id" 2>/dev/null)" = "$ABOUT" ] && return
    echo "$ABOUT" >"$XS_TMP/box.id"
    spy "$ABOUT" box
}

# A box that comes back may still be moved by the window manager after it is shown again
# (metacity puts it back over its owner, under load a while later): OK is clicked where it is
# now, again while the box stands, so a click that met it on its way cannot fail the test.
click_ok() {
    local x y w h bx by
    xs_gone "$ABOUT" && return 0
    read -r x y w h <<<"${ABOUT_PLACE[OKButton]}"
    read -r bx by < <(xwininfo -id "$ABOUT" | awk '/Absolute upper-left/ {printf "%s ", $NF}')
    xdotool mousemove $((bx + x + w / 2)) $((by + y + h / 2)) click 1
    xs_until 5 xs_gone "$ABOUT"
}
close_by_ok() {
    xs_until "$XS_TIMEOUT" click_ok || {
        fail "$1: OK did not close the box (its frame $(xsession_frame "$ABOUT")," \
            "the pointer $(xdotool getmouselocation), active $(xdotool getactivewindow))"
        return 1
    }
    xs_until "$XS_TIMEOUT" xs_active_is "$WIN" || fail "$1: the main window is not active again"
}

# The main window answers clicks again: a digit key fills the first guess panel, Back empties it.
filled=0
main_takes_clicks() {
    if [ "$filled" = 0 ]; then
        game_click btn5
        game_wait_for guess_panel_has_digit 1 || fail "$1: the main window ignored a digit key"
        filled=1
    else
        game_click btnModoru
        game_wait_for guess_panel_empty 1 || fail "$1: the main window ignored Back"
        filled=0
    fi
}

# minimise CASE WINDOW HOW: minimises WINDOW (box or main) while the box is up, by the request
# (xdotool's XIconifyWindow) or by a click on the title bar's button, and checks what follows.
minimise() {
    local case=$1 which=$2 how=$3 target from before=$E2E_FAILURES
    open_box "$case" || return
    [ "$which" = box ] && target=$ABOUT || target=$WIN
    from=$(lines_of "$which")
    if [ "$how" = click ]; then
        xdotool mousemove $(openbox_minimise_button "$target") click 1
    else
        xdotool windowminimize "$target"
    fi
    if ! xs_until "$XS_TIMEOUT" went_away_and_back "$which" "$from"; then
        fail "$case: the $which window went through: $(maps_since "$which" "$from" | xargs)"
    fi
    xs_until "$XS_TIMEOUT" both_shown_box_active ||
        fail "$case: main window shown: $(shown "$WIN" && echo yes || echo no)," \
            "box shown: $(shown "$ABOUT" && echo yes || echo no), active: $(xdotool getactivewindow)"
    close_by_ok "$case" && main_takes_clicks "$case"
    [ "$E2E_FAILURES" = "$before" ] && echo "ok: $case"
}

game_start_located || exit 1
spy "$WIN" main
game_click btnStart
game_wait_for result_line_has_text || fail "Start did not start a game"

minimise "the box minimised by request" box request
minimise "the main window minimised by request" main request
if [ "$XS_WM_NAME" = openbox ]; then
    minimise "the box's minimise button clicked" box click
    minimise "the main window's minimise button clicked" main click
fi
# Minimised twice in a row, the box still comes back.
minimise "the box minimised by request again" box request

e2e_end
