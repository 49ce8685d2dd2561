# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The game's windows on the private X session of xsession.sh: start the game, find its controls
# where the window descriptions put them, press them with the real pointer and keyboard, look at
# what they show, and wait for what a step must bring about. Source it after xsession.sh and set
# GAME_BIN to the program.

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
GAME_TITLE='ゾルヴェンダ'
MAROON='#800000' BLUE='#0000FF' TEAL='#008080'

# PLACE[name] and ABOUT_PLACE[name]: "left top width height" of a control in its window's client
# area, read off the window descriptions.
declare -A PLACE ABOUT_PLACE
while read -r name x y w h; do PLACE[$name]="$x $y $w $h"; done \
    < <(python3 "$E2E_DIR/uiplaces.py" "$E2E_DIR/../../../src/main.ui")
while read -r name x y w h; do ABOUT_PLACE[$name]="$x $y $w $h"; done \
    < <(python3 "$E2E_DIR/uiplaces.py" "$E2E_DIR/../../../src/about.ui")

# game_start [VAR=VALUE...]: starts the game with those variables in its environment and the
# arguments in the array GAME_ARGS, if any (its stderr goes to $GAME_STDERR, default
# $XS_TMP/game.err), and waits until its main window is mapped and active. Sets GAME (the PID)
# and WIN (the window). With GAME_ASK_ACTIVE set, a window the window manager has not made active
# within 5 s is asked for, as a pager or a click would.
game_start() {
    env "$@" "$GAME_BIN" ${GAME_ARGS[@]+"${GAME_ARGS[@]}"} 2>>"${GAME_STDERR:-$XS_TMP/game.err}" &
    GAME=$!
    XS_PIDS+=("$GAME")
    WIN=$(xsession_wait_window "$GAME" "$GAME_TITLE") || {
        if kill -0 "$GAME" 2>/dev/null; then
            echo "FAIL: no main window after $XS_TIMEOUT s; the game's windows:" >&2
            game_describe_windows_ >&2
        else
            wait "$GAME"
            echo "FAIL: the game ended with exit code $? before its main window appeared:" >&2
            tail -n 20 "${GAME_STDERR:-$XS_TMP/game.err}" >&2
        fi
        return 1
    }
    if [ -n "${GAME_ASK_ACTIVE:-}" ] && ! xs_until 5 xs_active_is "$WIN"; then
        xdotool windowactivate "$WIN" 2>/dev/null
    fi
    xsession_wait_active "$WIN" || { echo "FAIL: the main window never became active" >&2; return 1; }
}

# game_said: what the game wrote to stderr beyond Qt's note on its runtime directory.
game_said() { grep -v '^QStandardPaths:' "${GAME_STDERR:-$XS_TMP/game.err}"; }

# game_refused LINE [VAR=VALUE...]: the game, started with those variables, ends with exit code
# 1 before showing a window, having said "zolvenda: LINE" and nothing else.
game_refused() {
    local line=$1 pid
    shift
    env "$@" "$GAME_BIN" >/dev/null 2>"${GAME_STDERR:-$XS_TMP/game.err}" &
    pid=$!
    XS_PIDS+=("$pid")
    xsession_exit_code "$pid"
    [ "$XS_EXIT" = 1 ] || fail "exit code $XS_EXIT"
    [ "$(game_said)" = "zolvenda: $line" ] || fail "said \"$(game_said)\", not \"zolvenda: $line\""
}

# What a test that found no window can tell of the game's windows, and where the game was.
game_describe_windows_() {
    local id
    for id in $(xdotool search --pid "$GAME" 2>/dev/null); do
        echo "window $id: $(xwininfo -id "$id" 2>/dev/null | grep -E 'Map State|geometry' | tr -s ' \n' ' ')"
        xprop -id "$id" _NET_WM_NAME WM_STATE _NET_WM_STATE 2>/dev/null | sed 's/^/    /'
    done
    command -v gdb >/dev/null && gdb -p "$GAME" -batch -ex 'thread apply all bt 12' 2>/dev/null |
        grep -E '^(Thread|#)'
    if [ -n "${XS_WM:-}" ] && kill -0 "$XS_WM" 2>/dev/null; then
        echo "the window manager is running:"
        command -v gdb >/dev/null && gdb -p "$XS_WM" -batch -ex 'bt 12' 2>/dev/null | grep -E '^#'
    else
        echo "the window manager has ended"
    fi
    cat "$XS_TMP/wm.log" 2>/dev/null
}

# game_locate: once the window is painted, sets CX, CY, the screen point of the client area's
# top-left corner below the menu bar, from the top edge of the teal result line, and MENU_Y, the
# height of the middle of the menu bar.
game_locate() { xs_until "$XS_TIMEOUT" game_find_client_; }
game_find_client_() {
    local info x y row kx ky _
    info=$(xwininfo -id "$WIN") || return 1
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    read -r kx ky _ <<<"${PLACE[lblKekka]}"
    row=$(import -window root -crop "1x$((ky + 200))+$((x + kx + 10))+$y" +repage -depth 8 txt:- \
        2>/dev/null | grep -i "$TEAL" | head -n1 | sed 's/^0,\([0-9]*\):.*/\1/')
    [ -n "$row" ] || return 1
    CX=$x CY=$((y + row - ky)) MENU_Y=$((y + (row - ky) / 2))
}

# game_start_located [VAR=VALUE...]: game_start, then game_locate.
game_start_located() {
    game_start "$@" && { game_locate || { echo "FAIL: the main window was never painted" >&2; return 1; }; }
}

# game_centre NAME: the screen point at the middle of a control of the main window.
game_centre() {
    local x y w h
    read -r x y w h <<<"${PLACE[$1]}"
    echo "$((CX + x + w / 2)) $((CY + y + h / 2))"
}

# game_click NAME: a click of the real pointer on a control of the main window.
game_click() { xdotool mousemove $(game_centre "$1") click 1; }

# game_click_until NAME CHECK [ARGS...]: clicks NAME until CHECK holds on the screen, or the
# deadline. A click right after one on the window manager's frame may reach the window manager,
# still busy with the first on a loaded machine, instead of the game; so a click that shows no
# effect is given again. Only for controls that a second press leaves as the first left them
# (a digit key: the repeated digit is refused).
game_click_until() {
    local name=$1 deadline
    shift
    deadline=$(($(xs_now_ms) + XS_TIMEOUT * 1000))
    while [ "$(xs_now_ms)" -lt "$deadline" ]; do
        game_click "$name"
        xs_until 3 game_sees "$@" && return 0
    done
    return 1
}

game_shot() { xsession_capture "$XS_TMP/shot.png"; }

# game_pixels COLOUR NAME: how many pixels of the control of the main window have that colour in
# the last game_shot.
game_pixels() {
    local x y w h
    read -r x y w h <<<"${PLACE[$2]}"
    convert "$XS_TMP/shot.png" -crop "${w}x$h+$((CX + x))+$((CY + y))" +repage -depth 8 txt:- |
        grep -ci "$1"
}

# game_sees CHECK [ARGS...]: a fresh game_shot, then CHECK on it.
game_sees() { game_shot && "$@"; }
# game_wait_for CHECK [ARGS...]: until CHECK holds on what the screen shows, or the deadline.
game_wait_for() { xs_until "$XS_TIMEOUT" game_sees "$@"; }

# What the display cells show: the result line's maroon text, a digit (blue) on guess panel N.
result_line_has_text() { [ "$(game_pixels "$MAROON" lblKekka)" -gt 20 ]; }
guess_panel_has_digit() { [ "$(game_pixels "$BLUE" "pnl$1")" -gt 10 ]; }
guess_panel_empty() { ! guess_panel_has_digit "$1"; }

# game_keys KEY...: keys typed on the real keyboard, one after the other, each handled by the
# game before the next, as X delivers them in order.
game_keys() { xdotool key --delay 20 "$@"; }

# ---- The menu bar and its menus, where the running window shows them

# menu_locate: sets FILE_X and HELP_X, the screen columns of the middles of the titles ファイル and
# ヘルプ, from the dark text of the menu bar as the last game_shot shows it, with no title lit.
menu_locate() {
    local titles
    titles=$(convert "$XS_TMP/shot.png" -crop "300x9+$CX+$((MENU_Y - 4))" +repage -colorspace gray \
        -threshold 50% -negate -scale '300x1!' -depth 8 txt:- 2>/dev/null |
        awk -F'[,:]' 'NR > 1 && !/#000000/ {
                          if (start == "" || $1 > last + 8) { if (start != "") print int((start + last) / 2); start = $1 }
                          last = $1 }
                      END { if (start != "") print int((start + last) / 2) }')
    read -r FILE_X HELP_X _ <<<"$(echo $titles)"
    [ -n "${HELP_X:-}" ] || return 1
    FILE_X=$((CX + FILE_X)) HELP_X=$((CX + HELP_X))
}

# menu_window: prints the id of the game's dropped-down menu on the screen, a window that the
# window manager leaves alone (Qt names a menu's window type only the first time it is shown).
menu_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$GAME" 2>/dev/null); do
        [ "$id" != "$WIN" ] &&
            [[ $(xwininfo -id "$id" 2>/dev/null) == *"Override Redirect State: yes"* ]] &&
            { echo "$id"; return 0; }
    done
    return 1
}
menu_open() { menu_window >/dev/null; }
menu_closed() { ! menu_open; }

# menu_item_centre N COUNT: the screen point at the middle of the Nth of the COUNT items of the
# open menu, whose items are all of one height.
menu_item_centre() {
    local info x y w h
    info=$(xwininfo -id "$(menu_window)" 2>/dev/null) || return 1
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    w=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
    h=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
    echo "$((x + w / 2)) $((y + (2 * $1 - 1) * h / (2 * $2)))"
}

# The About box: the game's visible dialog window (menus are pop-ups, not dialogs).
about_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$GAME" 2>/dev/null); do
        [ "$id" != "$WIN" ] && xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null |
            grep -q _NET_WM_WINDOW_TYPE_DIALOG && { echo "$id"; return 0; }
    done
    return 1
}
about_up() { about_window >/dev/null; }

# about_open_by_keys: opens ヘルプ > バージョン情報 from the keyboard and waits for the box; sets
# ABOUT to its window.
about_open_by_keys() {
    game_keys F10 Right Down Return
    xs_until "$XS_TIMEOUT" about_up || return 1
    ABOUT=$(about_window)
    xsession_wait_active "$ABOUT"
}

# about_ok_pressed: the About box's OK button is drawn held down. Holding Space on it shows this
# without releasing it yet: a sign that every key typed before has been handled by the box,
# which is the only way to see that keys which must change nothing have indeed changed nothing.
about_ok_mean_() {
    local x y w h
    read -r x y w h <<<"${ABOUT_PLACE[OKButton]}"
    import -window "$ABOUT" -crop "$((w - 8))x$((h - 8))+$((x + 4))+$((y + 4))" +repage \
        -colorspace gray -format '%[fx:int(mean*1000)]' info: 2>/dev/null
}
about_ok_pressed() { local now; now=$(about_ok_mean_) && [ "$now" -lt "$((ABOUT_OK_UP - 20))" ]; }

# about_hold_space: holds Space down on the box's OK button until it is drawn pressed; the caller
# releases it with `xdotool keyup space`, which closes the box.
about_hold_space() {
    ABOUT_OK_UP=$(about_ok_mean_) || return 1
    xdotool keydown space
    xs_until "$XS_TIMEOUT" about_ok_pressed
}

# about_close_by_keys CHORD: types CHORD until the box is gone. It is typed again only while the box
# is still up and the main window not yet active again, so a repeat never reaches the main window.
about_close_by_keys() {
    local deadline
    deadline=$(($(xs_now_ms) + XS_TIMEOUT * 1000))
    while [ "$(xs_now_ms)" -lt "$deadline" ]; do
        { xs_viewable "$ABOUT" && ! xs_active_is "$WIN" && xdotool key "$1"; } 2>/dev/null || true
        xs_until 3 xs_gone "$ABOUT" && return 0
    done
    return 1
}

# button_focused NAME: the button is drawn with the focus frame (Fusion's blue outline), which the
# main window also draws around the button that Enter would press.
FOCUS_FRAME='#26709E'
button_focused() { [ "$(game_pixels "$FOCUS_FRAME" "$1")" -gt 100 ]; }
