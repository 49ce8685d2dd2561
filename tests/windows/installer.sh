#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The installer as a Windows player uses it, silently (/S): per user (the default, into the
# user's own programs folder), for all users (/AllUsers, into Program Files), and per user on a
# Windows that speaks Japanese. Each time the Start-menu shortcut is there, named as the desktop
# entry names the game (in Japanese on the Japanese Windows), its target is the
# installed game, which starts from it and ends on Alt+F4 with exit code 0, Settings > Apps has
# the game's entry, and the silent uninstaller then leaves no file of the game, no shortcut and
# no entry behind.
# usage: installer.sh INSTALLER.exe APP_ID SHORTCUT_NAME JAPANESE_SHORTCUT_NAME
. "$(dirname "$0")/../e2e/lib/harness.sh"
. "$(dirname "$0")/lib/wine.sh"
usage="usage: installer.sh INSTALLER.exe APP_ID SHORTCUT_NAME JAPANESE_SHORTCUT_NAME"
installer=${1:?$usage}
uninstall_key="Software\Microsoft\Windows\CurrentVersion\Uninstall\\${2:?$usage}"
shortcut_name=${3:?$usage}
japanese_shortcut_name=${4:?$usage}
e2e_begin --keep-going "$installer"

wine_start 1280x1024 || exit 1
drive_c=$WINEPREFIX/drive_c

# Every file and folder of drive C:.
files_of_prefix() {
    (cd "$drive_c" && find . -mindepth 1 | LC_ALL=C sort)
}

# unix_path WINDOWS_PATH: where a path of drive C: lies in this prefix.
unix_path() {
    local path=${1//\\//}
    printf '%s/%s\n' "$drive_c" "${path#[Cc]:/}"
}

# installed MODE SWITCH HIVE FOLDER START_MENU SHORTCUT [LOCALE]: one install into FOLDER (the
# Windows path the game's folder is in), the game from its shortcut, the uninstall, all of them
# on a Windows whose language is that of LOCALE, else English. Wine takes Windows' language from the locale, which must exist for its file names to
# stay UTF-8: it is made for the test in its home folder.
installed() {
    local mode=$1 switch=$2 hive=$3 folder=$4 start_menu=$5 shortcut=$6 locale=${7:-}
    local before link target instdir
    local -a windows_language=()
    if [ -n "$locale" ]; then
        mkdir -p "$HOME/locale"
        localedef -i "${locale%%.*}" -f "${locale#*.}" "$HOME/locale/$locale" ||
            { fail "the locale $locale could not be made"; return; }
        windows_language=(env LOCPATH="$HOME/locale" LC_ALL="$locale")
    fi
    E2E_CONTEXT=$mode
    before=$(files_of_prefix)
    local began
    began=$(xs_now_ms)
    "${windows_language[@]}" wine "$installer" /S ${switch:+"$switch"} || { fail "the installer failed"; return; }
    wineserver --wait
    echo "ok ($mode): installed in $(($(xs_now_ms) - began)) ms"

    link=$start_menu/$shortcut.lnk
    [ -f "$link" ] || { fail "no Start-menu shortcut '$shortcut'; the menu holds: $(ls "$start_menu")"; return; }
    target=$(python3 "$(dirname "$0")/lib/lnk_target.py" "$link") || { fail "the shortcut has no target"; return; }
    echo "ok ($mode): the shortcut starts $target"
    [[ ${target,,} == "${folder,,}\\"* ]] || fail "the game is installed in $target, not in $folder"
    instdir=$(dirname "$(unix_path "$target")")
    [ -f "$instdir/platforms/qwindows.dll" ] || fail "no Qt platform plugin beside $target"
    wine reg query "$hive\\$uninstall_key" /v UninstallString >/dev/null 2>&1 ||
        fail "no entry under Settings > Apps ($hive)"

    GAME_BIN=$XS_TMP/zolvenda
    printf '#!/bin/sh\nexec %s wine %q "$@"\n' "${windows_language[*]}" "$target" >"$GAME_BIN"
    chmod +x "$GAME_BIN"
    if game_start; then
        xsession_close_by_keys "$GAME" "$WIN" alt+F4 || fail "Alt+F4 did not end the game"
        xsession_exit_code "$GAME"
        [ "$XS_EXIT" = 0 ] || fail "the installed game ended with exit code $XS_EXIT"
    else
        fail "the installed game did not start from its shortcut's target"
    fi
    wineserver --wait

    # The uninstaller runs from a copy of itself in the temporary folder, which Windows removes
    # at the next restart; wineboot --restart is that restart.
    "${windows_language[@]}" wine "$instdir/Uninstall.exe" /S || fail "the uninstaller failed"
    wineserver --wait
    wineboot --restart >/dev/null 2>&1
    wineserver --wait
    wine reg query "$hive\\$uninstall_key" >/dev/null 2>&1 && fail "the entry under Settings > Apps is left"
    local left entry
    left=()
    while read -r entry; do
        # Windows' restart also removes the uninstaller's emptied temporary folder; Wine's removes
        # only the files in it (Wine cannot show this one; README, "On Windows").
        [[ $entry == ./users/*/Temp/~nsu*.tmp ]] && [ -z "$(ls -A "$drive_c/$entry")" ] && continue
        left+=("$entry")
    done < <(comm -13 <(echo "$before") <(files_of_prefix))
    [ ${#left[@]} -eq 0 ] || fail "the uninstaller left behind: ${left[*]}"
}

user=$(basename "$(find "$drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)")
user_menu="$drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
all_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
user_programs="C:\\users\\$user\\AppData\\Local\\Programs"
installed "for the user" "" HKCU "$user_programs" "$user_menu" "$shortcut_name"
installed "for all users" /AllUsers HKLM "C:\\Program Files" "$all_menu" "$shortcut_name"
installed "for the user, in Japanese" "" HKCU "$user_programs" "$user_menu" \
    "$japanese_shortcut_name" ja_JP.UTF-8
e2e_end
