#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The About box as a native Wayland client (weston) draws its title bar: Qt's own, which offers
# maximise and minimise on every window. Each of its actions, taken on the box while a game is
# in progress, leaves the game running: the box still shown, inside the screen and of its size,
# OK closes it, the game is as it was and the main window takes clicks again. Last, the
# compositor ends with the box up: the game ends with exit code 1 and Qt's line, said once.
# usage: wayland_about.sh ZOLVENDA_BINARY KEEP_LIBRARIES_LOADED
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$@"
. "$E2E_LIB/weston.sh"
keep_loaded=${2:?usage: $0 ZOLVENDA_BINARY KEEP_LIBRARIES_LOADED}
weston_start

caption() { sed -n '/name="Caption"/{n;s/.*<string>\(.*\)<\/string>.*/\1/p;q}' "$E2E_SOURCE/src/$1"; }
main_title=$(caption main.ui) box_title=$(caption about.ui)
# Qt's title bar (its "bradient" decoration): 30 pixels high, 3 at the other sides; its buttons,
# 18 pixels a side, stand 5 apart and 8 from the right edge: close, maximise, minimise.
bar=30 side=3
glyph_x() { echo $(($1 - 8 - 9 - $2 * 23)); }  # RIGHT N: the centre of the Nth button from the right

# As wayland.sh says: no library is unloaded, so that the leak checker of the asan build sees
# the graphics driver's memory for what it is.
preload=$keep_loaded
sanitizer=$(ldd "$GAME_BIN" | awk '/libasan/ {print $3}')
[ -z "$sanitizer" ] || preload="$sanitizer $preload"
err=$WS_TMP/game.err
LD_PRELOAD=$preload QT_QPA_PLATFORM=wayland DBUS_SESSION_BUS_ADDRESS=disabled: \
    "$GAME_BIN" 2>"$err" &
game=$!
WS_PIDS+=($game)
weston_case_detail() { echo "the game said:"; grep -v '^\[' "$err" | tail -n 20; }

alive() { kill -0 "$game" 2>/dev/null || { wait "$game"; fail "the game ended with exit code $?"; exit 1; }; }
main_shown() { read -r ml mt mr mb < <(weston_window "$main_title"); }
wait_for "the main window" main_shown
# The inside of the main window, below its menu bar, whose height is read off the screen: the top
# edge of the teal result line.
find_menu_bar() {
    local kx ky _ row
    read -r kx ky _ <<<"${PLACE[lblKekka]}"
    row=$(DISPLAY=$WS_OUTER import -window root -crop "1x$((ky + 200))+$((ml + side + kx + 10))+$((mt + bar))" \
        +repage -depth 8 txt:- 2>/dev/null | grep -i "$TEAL" | head -n1 | sed 's/^0,\([0-9]*\):.*/\1/')
    [ -n "$row" ] && menu_bar=$((row - ky))
}
wait_for "the main window to be painted" find_menu_bar
# at NAME: the centre of the main window's control NAME on the screen.
at() {
    local x y w h
    read -r x y w h <<<"${PLACE[$1]}"
    echo "$((ml + side + x + w / 2)) $((mt + bar + menu_bar + y + h / 2))"
}
# Weston draws the pointer into the screen: it is moved aside first, right of the main window.
looks() {
    local x y w h
    player mousemove 1015 760
    read -r x y w h <<<"${PLACE[$1]}"
    DISPLAY=$WS_OUTER import -window root -crop "${w}x$h+$((ml + side + x))+$((mt + bar + menu_bar + y))" \
        +repage -depth 8 rgb:- | md5sum
}
game_looks() { local name; for name in Panel4 lblCount pnlHit pnlBlow Panel3; do looks "$name"; done; }
changed() { [ "$(looks "$1")" != "$2" ]; }
# Weston fades a closed window out: the main window looks as it did once the box has faded.
game_as_then() { [ "$(game_looks)" = "$game_then" ]; }
looks_as() { [ "$(looks "$1")" = "$2" ]; }
click() { player mousemove $(at "$1") click 1; }

# A game in progress: started, one guess of 1 2 3 4 made.
before=$(looks lblCount)
player mousemove 1200 850 sleep 0.2
click btnStart
wait_for "the counter after スタート" changed lblCount "$before"
for key in btn1 btn2 btn3 btn4; do
    before=$(looks Panel3)
    click "$key"
    wait_for "the guess to take $key" changed Panel3 "$before"
done
before=$(looks pnlHit)
click btnGO
wait_for "the hits after GO!!" changed pnlHit "$before"
game_then=$(game_looks)

box_shown() { read -r bl bt br bb < <(weston_window "$box_title"); }
box_gone() { ! weston_window "$box_title" >/dev/null; }
popup_shown() { grep -q 'role xdg_popup' <<<"$(timeout 10 weston-debug scene-graph 2>/dev/null)"; }
# The ヘルプ menu dropped down by the keys F10, Right, Down. On a loaded machine weston may give
# the main window the keyboard only after the keys that follow the click: then no menu drops
# down, and once Escape has left whatever the keys began, the click and the keys come again.
help_menu_by_keys() {
    local try i
    for try in 1 2 3; do
        player mousemove $(at Panel4) click 1 sleep 0.2
        player key --delay 40 F10 Right Down
        for i in $(seq 20); do popup_shown && return 0; sleep 0.25; done
        player key --delay 100 Escape Escape
    done
    return 1
}
# The box as it first opened, its size the one to keep.
open_box() {
    help_menu_by_keys || { fail "the ヘルプ menu did not drop down"; return 1; }
    player key Return
    wait_for "the About box" box_shown
}
open_box
box_size="$((br - bl))x$((bb - bt))"
echo "the About box: $box_size at $bl,$bt"
in_view() {
    box_shown && [ "$((br - bl))x$((bb - bt))" = "$box_size" ] &&
        [ "$bl" -ge 0 ] && [ "$bt" -ge 0 ] && [ "$br" -le 1024 ] && [ "$bb" -le 768 ]
}
# moved_to X Y: the box shown with its top-left corner there.
moved_to() { in_view && [ "$bl" = "$1" ] && [ "$bt" = "$2" ]; }

# The title bar's actions, each on the box as it stands.
maximise() { player mousemove "$(glyph_x "$br" 1)" $((bt + 15)) click 1; }
minimise() { player mousemove "$(glyph_x "$br" 2)" $((bt + 15)) click 1; }
double_click() { player mousemove $((bl + 50)) $((bt + 15)) click --repeat 2 --delay 80 1; }
window_menu() { player mousemove $((bl + 50)) $((bt + 15)) click 3 sleep 0.5 key Escape; }
maximise_twice() { maximise; sleep 0.1; maximise; }
drag() {
    local x=$((bl + 50)) y=$((bt + 15)) to_x=$((bl + 120)) to_y=$((bt + 90))
    [ "$to_x" -le $((1024 - br + bl)) ] || to_x=$((bl - 120))
    [ "$to_y" -le $((768 - bb + bt)) ] || to_y=$((bt - 90))
    player mousemove "$x" "$y" mousedown 1 sleep 0.2 mousemove $((x + 10)) $((y + 10)) sleep 0.1 \
        mousemove $((x + to_x - bl)) $((y + to_y - bt)) sleep 0.2 mouseup 1
    wait_for "the box to be dragged to $to_x,$to_y (it is at $bl,$bt)" moved_to "$to_x" "$to_y"
}

try() {
    local what=$1 before_failures=$E2E_FAILURES
    E2E_CONTEXT=$what
    box_shown || open_box
    $2
    sleep 1
    alive
    grep -q 'Protocol error\|fatal error' "$err" && fail "$(grep -v '^\[' "$err" | tail -n 3)"
    wait_for "the box in view, $box_size (it is $((br - bl))x$((bb - bt)) at $bl,$bt)" in_view
    local x y w h
    read -r x y w h <<<"${ABOUT_PLACE[OKButton]}"
    player mousemove $((bl + side + x + w / 2)) $((bt + bar + y + h / 2)) click 1
    wait_for "OK to close the box" box_gone
    wait_for "the game in progress as it was" game_as_then
    # The main window takes clicks: a digit into the guess, and 戻る takes it back.
    local guess
    guess=$(looks Panel3)
    click btn5
    wait_for "the main window to take a click" changed Panel3 "$guess"
    click btnModoru
    wait_for "戻る to take the digit back" looks_as Panel3 "$guess"
    [ "$E2E_FAILURES" = "$before_failures" ] && echo "ok: $what: the game plays on"
    E2E_CONTEXT=
}

try "maximise" maximise
try "minimise" minimise
try "maximise, twice at once" maximise_twice
try "double-click on the title bar" double_click
try "the window menu (right-click)" window_menu
try "drag by the title bar" drag

# The compositor ends with the box up: Qt's one line, once, and exit code 1.
open_box
kill "$WS_WESTON"
for _ in $(seq 200); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$game" 2>/dev/null; then
    fail "the game still runs 10 s after the compositor ended"
else
    wait "$game"
    code=$?
    # Qt 6.4 ends the program with exit() from whichever of its threads finds the connection
    # gone, and now and then another of its threads still holds a lock that exit() destroys:
    # Qt's own line about that is Qt's end, not a second word of the game's.
    said=$(grep -v -e '^\[' -e '^QMutex: destroying locked mutex$' "$err")
    [ "$code" = 1 ] || fail "the compositor ended: exit code $code"
    [ "$(grep -c . <<<"$said")" = 1 ] || fail "the compositor ended: said $(grep -c . <<<"$said") lines: $said"
    grep -E -q 'Sanitizer|runtime error:' "$err" && fail "sanitizer report: $said"
    [ "$E2E_FAILURES" = 0 ] && echo "ok: the compositor ended with the box up: exit code 1, '$said'"
fi
e2e_end
