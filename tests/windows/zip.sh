#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The portable zip as a Windows player uses it: unpacked into a folder of its own, everything the
# program loads is in it (or is part of Windows), and the game started from it under Wine on a
# 1280 x 1024 screen opens its window, plays a game to its end with the real pointer and
# keyboard, opens and closes the About box, and ends on Alt+F4 with exit code 0. Screenshots of
# the windows are left in the test's home folder (game.png, given-up.png, about.png).
# usage: zip.sh ZIP OBJDUMP WINDOW_PROBE.exe
. "$(dirname "$0")/../e2e/lib/harness.sh"
. "$(dirname "$0")/lib/wine.sh"
zip=${1:?usage: zip.sh ZIP OBJDUMP}
objdump=${2:?usage: zip.sh ZIP OBJDUMP WINDOW_PROBE.exe}
probe=${3:?usage: zip.sh ZIP OBJDUMP WINDOW_PROBE.exe}
e2e_begin --keep-going "$zip"
AQUA='#00FFFF'

wine_start 1280x1024 || exit 1
unpacked=$HOME/unpacked
mkdir -p "$unpacked"
unzip -q "$zip" -d "$unpacked" || fail "the zip does not unpack"
folder=$(find "$unpacked" -mindepth 1 -maxdepth 1 -type d | head -n 1)
[ -n "$folder" ] && [ "$(find "$unpacked" -mindepth 1 -maxdepth 1 | wc -l)" = 1 ] ||
    fail "the zip does not unpack into one folder"

# ---- What the folder holds

for file in zolvenda.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll \
    LICENSE.txt licenses/Qt/LGPL-3.0-only.txt licenses/Qt/GPL-3.0-only.txt \
    licenses/font/Ume-P-Gothic-C4.txt how-to-play.txt how-to-play.ja.txt; do
    [ -s "$folder/$file" ] || fail "the zip has no $file"
done
cmp -s "$folder/licenses/font/Ume-P-Gothic-C4.txt" "$E2E_SOURCE/resources/fonts/ume-pgc4-copyright.txt" ||
    fail "the font's licence is not the one the sources carry"
# Every DLL a program or library of the folder imports is in the folder, or is one Windows
# itself has (Wine's copy of Windows' system folder stands in for it here). Real Windows has the
# same system DLLs, but only a real Windows proves that none of them is missing there.
system32=$WINEPREFIX/drive_c/windows/system32
while read -r dll; do
    if [ -e "$folder/$dll" ] || [ -n "$(find "$folder" -maxdepth 1 -iname "$dll")" ]; then continue; fi
    [[ $dll == Qt6* || $dll == lib* ]] && { fail "$dll is imported but not in the zip"; continue; }
    # API sets: names the loader of Windows 8 and later maps onto its own DLLs.
    [[ ${dll,,} == api-ms-win-* || ${dll,,} == ext-ms-win-* ]] && continue
    [ -n "$(find "$system32" -maxdepth 1 -iname "$dll")" ] || fail "$dll is imported but part of neither the zip nor Windows"
done < <(find "$folder" -iname '*.exe' -o -iname '*.dll' | while read -r binary; do
    "$objdump" -p "$binary" | sed -n 's/^[[:space:]]*DLL Name: //p'
done | sort -u)

# ---- The game, started from the unpacked folder

GAME_BIN=$XS_TMP/zolvenda
printf '#!/bin/sh\nexec wine %q "$@"\n' "$folder/zolvenda.exe" >"$GAME_BIN"
chmod +x "$GAME_BIN"
e2e_failure_detail() { tail -n 30 "$XS_TMP/game.err" 2>/dev/null; }
game_start_located || { fail "the game's window did not come up"; e2e_end; }

# Where the window stands and how large it is, as Windows itself says: the outer frame's corner
# and size, and the client area. The outer frame's top is the designed 50, and the client area
# holds the controls (681 x 490 below the menu bar), as on every desktop. The frame's sides are
# not held: Qt takes them for the invisible resizing borders of Windows 10, and under Wine the
# X window manager draws the frame, whose thickness a real Windows' frame does not share.
said=$(wine "$probe" "$GAME_TITLE" | tr -d '\r' | sed -n 1p)
echo "Windows says of the main window (left top width height, client width height, owned, client corner): $said"
read -r _ frame_top _ _ client_w client_h _ _ client_top <<<"$said"
if [ -z "$client_top" ]; then
    fail "the window probe said nothing of the main window"
else
    [ "$frame_top" = 50 ] || fail "the outer frame's top at $frame_top, not 50"
    menu_bar=$((CY - client_top))
    [ "$client_w" -ge 681 ] && [ $((client_h - menu_bar)) -ge 490 ] ||
        fail "the client area ${client_w} x $client_h, with a menu bar of $menu_bar, does not hold 681 x 490"
fi
xsession_capture "$HOME/game.png" "$WIN"

# ---- A whole game: Start, a guess by clicks, one by keys, then giving up

game_click_until btnStart game_sees result_line_has_text || fail "Start started no game"
for key in 1 2 3 4; do
    game_click_until "btn$key" game_sees guess_panel_has_digit "$key" || fail "the key $key entered no digit"
done
hit_shown() { [ "$(game_pixels "$AQUA" pnlHit)" -gt 10 ]; }
game_click btnGO
game_wait_for guess_panel_empty 1 || game_wait_for hit_shown || fail "GO!! scored no guess"
# The keyboard: a click gives the ５ key the focus, Space presses it, Tab moves on to the next key.
game_click_until btn5 game_sees guess_panel_has_digit 1 || fail "the key 5 entered no digit"
game_keys Tab space Tab space Tab space
game_wait_for guess_panel_has_digit 4 || fail "Tab and Space entered no guess"
game_keys Tab
game_click btnGO
game_wait_for guess_panel_empty 1 || game_wait_for hit_shown || fail "GO!! scored the second guess"
# Giving up ends the game and shows the hidden number on the result line.
lbl_shot() {
    local x y w h
    read -r x y w h <<<"${PLACE[lblKekka]}"
    import -window root -crop "${w}x$h+$((CX + x))+$((CY + y))" +repage "$1" 2>/dev/null
}
lbl_shot "$XS_TMP/playing.png"
result_changed() {
    lbl_shot "$XS_TMP/now.png" &&
        [ "$(compare -metric AE "$XS_TMP/playing.png" "$XS_TMP/now.png" null: 2>&1)" != 0 ]
}
game_click btnKosan
xs_until "$XS_TIMEOUT" result_changed || fail "giving up showed no hidden number"
xsession_capture "$HOME/given-up.png" "$WIN"

# ---- The About box, from the menu bar's keyboard, closed by Enter on OK

# The box is the game's other window that is no menu: Wine names a window a dialog only where
# Windows has it owned by another.
about_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$GAME" 2>/dev/null); do
        [ "$id" != "$WIN" ] &&
            [[ $(xwininfo -id "$id" 2>/dev/null) == *"Override Redirect State: no"* ]] &&
            { echo "$id"; return 0; }
    done
    return 1
}

if about_open_by_keys; then
    xsession_capture "$HOME/about.png" "$ABOUT"
    about_close_by_keys Return || fail "Enter did not close the About box"
    xsession_wait_active "$WIN" || fail "the main window did not become active again"
else
    fail "F10, Right, Down, Enter opened no About box"
fi

# ---- Alt+F4 ends the game with exit code 0

xsession_close_by_keys "$GAME" "$WIN" alt+F4 || fail "Alt+F4 did not end the game"
xsession_exit_code "$GAME"
[ "$XS_EXIT" = 0 ] || fail "the game ended with exit code $XS_EXIT, not 0"
e2e_end
