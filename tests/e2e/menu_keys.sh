#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# While a menu has the keyboard, the keys are the menu's. A game is in progress; a menu is opened
# with the real mouse, with F10 or with a tapped Alt (the title the keyboard is on is then lit),
# and C, Shift+C, Alt+C, Enter, Space, Tab and the arrows are typed on the real keyboard. The
# game goes on untouched. Once Escape has taken the keyboard back from the menu, Tab moves the
# focus again (the sign that every key before it has been handled). F10 takes the keyboard back
# at once, however the menu got it, as a second Alt does. A player who leaves for
# another window while the menu bar has the keyboard finds the focus where it was on coming
# back. At the end C ends the game.
# usage: menu_keys.sh PATH_TO_ZOLVENDA
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$@"
xsession_start 1024x768 || exit 1


HIGHLIGHT='#308CC6'
TAB_ORDER=(btn1 btn2 btn3 btn4 btn5 btn6 btn7 btn8 btn9 btn0 btnModoru btnKosan btnStart BitBtn1 btnGO)

# title_lit X: the title around screen column X is filled with the highlight colour in the last
# game_shot.
title_lit() {
    [ "$(convert "$XS_TMP/shot.png" -crop "40x10+$(($1 - 20))+$((MENU_Y - 5))" +repage -depth 8 \
        txt:- 2>/dev/null | grep -ci "$HIGHLIGHT")" -gt 150 ]
}
file_lit() { title_lit "$FILE_X"; }
help_lit() { title_lit "$HELP_X"; }
menu_let_go() { menu_closed && ! file_lit && ! help_lit; }

# open_menu WAY: gives the keyboard to the menu as the player does, and waits until it has it.
open_menu() {
    case $1 in
        "click ファイル") xdotool mousemove "$FILE_X" "$MENU_Y" click 1; xs_until "$XS_TIMEOUT" menu_open ;;
        "click ヘルプ") xdotool mousemove "$HELP_X" "$MENU_Y" click 1; xs_until "$XS_TIMEOUT" menu_open ;;
        F10) game_keys F10; game_wait_for file_lit && menu_closed ;;
        Alt) game_keys alt; game_wait_for file_lit ;;
        "Alt, Alt+Right") game_keys alt alt+Right; game_wait_for help_lit ;;
        "click ヘルプ, Escape")
            xdotool mousemove "$HELP_X" "$MENU_Y" click 1
            xs_until "$XS_TIMEOUT" menu_open && game_keys Escape &&
                game_wait_for menu_closed && game_wait_for help_lit ;;
    esac
}

# The game started at the beginning is still going, with its first digit entered and no other.
game_untouched() { result_line_has_text && guess_panel_has_digit 1 && guess_panel_empty 2; }

game_start_located || exit 1
game_shot
menu_locate || { fail "the menu titles are not on the menu bar"; e2e_end; }
game_click btnStart
game_wait_for result_line_has_text || fail "no game started"
game_click btn3
game_wait_for guess_panel_has_digit 1 || fail "the three key entered nothing"
focus=2  # btn3, clicked last

# Alt+C comes last among the keys: Alt closes a dropped-down menu, and its C must still be the
# menu's. Enter and Space each get a menu of their own, a dropped-down one and the menu bar's:
# they would choose an item once the keys before them had highlighted one.
all_keys="c shift+c Tab shift+Tab Left Right Down Up alt+c"
for way in "click ファイル" "click ヘルプ" F10 Alt "Alt, Alt+Right" "click ヘルプ, Escape"; do
    case $way in
        "click ヘルプ" | F10 | Alt) key_groups=("$all_keys" Return space) ;;
        *) key_groups=("$all_keys") ;;
    esac
    for keys in "${key_groups[@]}"; do
        if ! open_menu "$way"; then
            fail "$way, before $keys: the menu did not take the keyboard"
            break 2
        fi
        # shellcheck disable=SC2086
        game_keys $keys
        # Escape closes the menu back to its title, the next one leaves the menu bar; more change
        # nothing.
        game_keys Escape Escape Escape Escape
        game_wait_for menu_let_go || fail "$way, $keys: Escape did not take the keyboard back"
        xdotool mousemove $(game_centre lblCount)  # off the menu bar, which it would light
        focus=$(((focus + 1) % ${#TAB_ORDER[@]}))
        game_keys Tab
        if ! game_wait_for button_focused "${TAB_ORDER[$focus]}"; then
            if ! kill -0 "$GAME" 2>/dev/null; then
                wait "$GAME"
                fail "$way, $keys: ended the game (exit status $?); its stderr:"
                cat "$XS_TMP/game.err" 2>/dev/null
                break 2
            fi
            fail "$way, $keys: Tab did not move the focus to ${TAB_ORDER[$focus]}"
        fi
        game_untouched || fail "$way, $keys: the game in progress changed"
    done
done

# F10 ends the menu's keyboard, with a menu dropped down or the menu bar's alone.
for way in "click ファイル" F10 Alt "click ヘルプ, Escape"; do
    open_menu "$way" || { fail "$way, before F10: the menu did not take the keyboard"; continue; }
    game_keys F10
    game_wait_for menu_let_go || fail "$way, F10: the menu kept the keyboard"
    xdotool mousemove $(game_centre lblCount)
    focus=$(((focus + 1) % ${#TAB_ORDER[@]}))
    game_keys Tab
    game_wait_for button_focused "${TAB_ORDER[$focus]}" ||
        fail "$way, F10: Tab did not move the focus to ${TAB_ORDER[$focus]}"
    game_untouched || fail "$way, F10: the game in progress changed"
done

# The player leaves for another window while the menu bar has the keyboard, and comes back by
# its title bar: the menu bar has let go, and Enter presses the button that had the focus, 戻る,
# which takes the last digit back. Were the focus left on the menu bar, which no longer shows a
# lit title, Enter would go there and press nothing.
xev -geometry 200x100+800+620 >/dev/null 2>&1 &
other=$!
XS_PIDS+=("$other")
other_window() { OTHER=$(xdotool search --onlyvisible --name '^Event Tester$' 2>/dev/null | head -n1) && [ -n "$OTHER" ]; }
xs_until "$XS_TIMEOUT" other_window || fail "no other window to leave for"
read -r _ _ ext_t _ < <(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
inner_y=$(xwininfo -id "$WIN" | awk '/Absolute upper-left Y/ {print $NF}')
title_bar="$((CX + 200)) $((inner_y - ext_t / 2))"
for way in Alt "click ヘルプ, Escape"; do
    game_click_until btn5 guess_panel_has_digit 2 || fail "$way: the five key entered nothing"
    game_click_until btn7 guess_panel_has_digit 3 || fail "$way: the seven key entered nothing"
    game_click btnModoru
    game_wait_for guess_panel_empty 3 || fail "$way: 戻る did not take the seven back"
    open_menu "$way" || { fail "$way: the menu did not take the keyboard"; continue; }
    xdotool mousemove 900 670 click 1
    xs_until "$XS_TIMEOUT" xs_active_is "$OTHER" || fail "$way: the other window did not become active"
    # The game has seen its window left: the menu bar let go. Come back sooner, and a loaded
    # machine may hand the game the leaving and the coming back as one, which is no leaving.
    game_wait_for menu_let_go || fail "$way: the menu bar kept the keyboard when its window was left"
    xdotool mousemove $title_bar click 1
    xs_until "$XS_TIMEOUT" xs_active_is "$WIN" || fail "$way: the game's window did not become active again"
    game_wait_for menu_let_go || fail "$way: the menu bar took the keyboard again on coming back"
    game_keys Return
    game_wait_for guess_panel_empty 2 || fail "$way: Enter after coming back did nothing"
    guess_panel_has_digit 1 || fail "$way: Enter after coming back emptied the whole guess"
done

# Out of the menu, C is the close button's again.
game_keys c
xsession_exit_code "$GAME"
[ "$XS_EXIT" = 0 ] || fail "C after the menus did not end the game with exit code 0 (got $XS_EXIT)"
[ "$XS_EXIT" = running ] && kill "$GAME"

e2e_end "all menu key checks passed"
