#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The command line as a terminal and a desktop use it. --help, --help-all and --version answer on
# stdout with exit code 0, with no display at all, as GNU's coding standards have them (where to
# report bugs; copyright and licence); an unknown option or an argument is refused with one line
# on stderr and exit code 2, and no window, also with no display; Qt's own options still reach
# Qt. Started by a launcher that asks for a start-up notification, as the desktop entry's
# StartupNotify=true tells it to, the program completes the notification however it ends: with
# its window open (which has the window class the entry names, and closes with exit code 0), or
# at once, answering or refusing.
# usage: command_line.sh ZOLVENDA_BINARY VERSION STARTUP_PROBE DESKTOP_ENTRY
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$@"
version=$2 probe=$3 entry=$4
xsession_start || exit 1
out=$XS_TMP/out err=$XS_TMP/err

# run [env VAR=VALUE...] ARGS...: the program with ARGS; sets CODE.
run() {
    timeout 20 "$@" >"$out" 2>"$err"
    CODE=$?
}

# ---- Answered without a display
help_first="Usage: zolvenda [--help | --version] [Qt's options]"
while read -r argument; do
    run env -u DISPLAY -u WAYLAND_DISPLAY "$GAME_BIN" $argument
    if [ "$CODE" != 0 ] || [ -s "$err" ] || [ "$(head -n1 "$out")" != "$help_first" ] ||
        ! grep -q -- '--version  show the version and exit' "$out"; then
        fail "zolvenda $argument: exit code $CODE, stdout: $(cat "$out"), stderr: $(cat "$err")"
    fi
    grep -q '^Report bugs to: <https://' <<<"$(tail -n2 "$out")" && grep -q 'home page: <https://' <<<"$(tail -n1 "$out")" ||
        fail "zolvenda $argument: no line on where to report bugs and the home page: $(tail -n2 "$out")"
done <<'EOF'
--help
-h
--help-all
-platform xcb --help
EOF
for argument in --version -v; do
    run env -u DISPLAY -u WAYLAND_DISPLAY "$GAME_BIN" "$argument"
    [ "$CODE" = 0 ] && [ "$(head -n1 "$out")" = "zolvenda (ZOLVENDA DX) $version" ] &&
        grep -q '^Copyright (C) [0-9]\{4\} ' <<<"$(sed -n 2p "$out")" &&
        grep -q '^License MIT: <https://' <<<"$(sed -n 3p "$out")" && [ ! -s "$err" ] ||
        fail "zolvenda $argument: exit code $CODE, stdout: $(cat "$out"), stderr: $(cat "$err")"
done

# ---- Refused, on a display where the game would open: ARGUMENTS|the one line
while IFS='|' read -r arguments line; do
    # shellcheck disable=SC2086 # the arguments are words
    run "$GAME_BIN" $arguments
    if [ "$CODE" != 2 ] || [ "$(cat "$err")" != "zolvenda: $line; 'zolvenda --help' lists the options" ] ||
        [ -s "$out" ]; then
        fail "zolvenda $arguments: exit code $CODE, stderr: $(cat "$err")"
    fi
done <<'EOF'
--bogus|unknown option '--bogus'
-bogus|unknown option '-bogus'
-x|unknown option '-x'
--level=5|unknown option '--level'
-reverse --bogus|unknown option '--bogus'
game.txt|unexpected argument 'game.txt'
-- -h|unexpected argument '-h'
EOF
[ -z "$(xdotool search --name "$GAME_TITLE" 2>/dev/null)" ] || fail "a refused command line opened a window"
# Looking for the display comes after the command line.
run env -u DISPLAY -u WAYLAND_DISPLAY "$GAME_BIN" --bogus
[ "$CODE" = 2 ] && grep -q "unknown option '--bogus'" "$err" ||
    fail "with no display, --bogus: exit code $CODE, stderr: $(cat "$err")"

# class WINDOW: the window's WM_CLASS, "instance class".
class() { xprop -id "$1" WM_CLASS | sed 's/^[^"]*"\([^"]*\)", "\([^"]*\)"$/\1 \2/'; }

# ---- Qt's own options: the display and the window's instance name given on the command line
GAME_ARGS=(-display "$DISPLAY" -name zolvenda-by-name)
GAME_STDERR=$XS_TMP/qt-options.err
if game_start -u DISPLAY; then
    [ "$(class "$WIN")" = "zolvenda-by-name zolvenda" ] ||
        fail "-name zolvenda-by-name gave the window class '$(class "$WIN")'"
    xsession_close_by_keys "$GAME" "$WIN" alt+F4 || fail "Qt's options: still running after Alt+F4"
    xsession_exit_code "$GAME"
    [ "$XS_EXIT" = 0 ] || fail "Qt's options: exit code $XS_EXIT: $(cat "$GAME_STDERR")"
else
    fail "-display $DISPLAY -name zolvenda-by-name did not open the game"
fi

# ---- Started as the desktop entry has a launcher start it
entry_key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(entry_key StartupNotify)" = true ] || fail "the desktop entry says StartupNotify=$(entry_key StartupNotify)"
"$probe" >"$XS_TMP/startup" 2>&1 &
XS_PIDS+=($!)
xs_until "$XS_TIMEOUT" grep -q '^listening$' "$XS_TMP/startup" || fail "the start-up probe is not listening"

# An early end completes the notification too: WHAT|ENVIRONMENT|ARGUMENTS|EXIT CODE
n=0
while IFS='|' read -r what environment arguments code; do
    n=$((n + 1))
    early=zolvenda-e2e-early-$$-${n}_TIME0
    # shellcheck disable=SC2086 # the environment and the arguments are words
    run env DESKTOP_STARTUP_ID="$early" $environment "$GAME_BIN" $arguments
    [ "$CODE" = "$code" ] || fail "$what: exit code $CODE, stderr: $(cat "$err")"
    xs_until "$XS_TIMEOUT" grep -q -x "remove: ID=$early" "$XS_TMP/startup" ||
        fail "$what: the start-up notification $early was never completed; heard: $(cat "$XS_TMP/startup")"
done <<'EOF'
--help||--help|0
--version||--version|0
an unknown option||--bogus|2
a scale factor refused|QT_SCALE_FACTOR=abc||1
a scale too large for the screen|QT_SCALE_FACTOR=100||1
EOF

id=zolvenda-e2e-$$_TIME0
GAME_ARGS=()
GAME_STDERR=$XS_TMP/plain.err
if game_start DESKTOP_STARTUP_ID="$id"; then
    xs_until "$XS_TIMEOUT" grep -q -x "remove: ID=$id" "$XS_TMP/startup" ||
        fail "the start-up notification $id was never completed; heard: $(cat "$XS_TMP/startup")"
    [ "$(class "$WIN")" = "zolvenda $(entry_key StartupWMClass)" ] ||
        fail "the window class is '$(class "$WIN")', the entry says StartupWMClass=$(entry_key StartupWMClass)"
    xsession_close_by_keys "$GAME" "$WIN" alt+F4 || fail "still running after Alt+F4"
    xsession_exit_code "$GAME"
    [ "$XS_EXIT" = 0 ] || fail "exit code $XS_EXIT: $(cat "$GAME_STDERR")"
else
    fail "the game did not open without arguments"
fi

e2e_end
