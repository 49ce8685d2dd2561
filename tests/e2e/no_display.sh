#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# Started where no display can be opened, the program says so in one line on stderr, naming the
# display it tried (-display before DISPLAY), shown as a value is shown (at most 40 characters,
# "?" for what cannot be printed), and ends with exit code 1: no abort, no advice to reinstall.
# usage: no_display.sh ZOLVENDA_BINARY
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$@"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
advice='; start the game from a desktop session'

# :87 unless an X server here has taken it.
nowhere=$(e2e_free_display 87)
mkdir -m 700 "$tmp/runtime"
GAME_ARGS=()

# expect WHAT LINE VAR=VALUE...: the program, run with only those display variables, ends with 1
# and says exactly LINE.
expect() {
    local what=$1 want=$2 code
    shift 2
    timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM \
        XDG_RUNTIME_DIR="$tmp/runtime" "$@" \
        bash -c 'exec -a "$0" "$@"' "${GAME_ARGV0:-$GAME_BIN}" "$GAME_BIN" "${GAME_ARGS[@]}" \
        >"$tmp/out" 2>"$tmp/err"
    code=$?
    if [ "$code" = 1 ] && [ "$(cat "$tmp/err")" = "zolvenda: $want$advice" ] && [ ! -s "$tmp/out" ]; then
        echo "ok: $what"
    else
        fail "$what: exit code $code, stderr: $(cat "$tmp/err")"
    fi
}

expect "DISPLAY not set" "cannot open an X display (DISPLAY is not set)"
expect "nothing at $nowhere" "cannot open the display '$nowhere'" DISPLAY="$nowhere"
expect "a Wayland session with neither display there" \
    "cannot open the display '$nowhere' nor the Wayland display 'nothing-here'" \
    XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=nothing-here DISPLAY="$nowhere"
expect "Wayland asked for, WAYLAND_DISPLAY not set" \
    "cannot open a Wayland display (WAYLAND_DISPLAY is not set)" QT_QPA_PLATFORM=wayland
# The line names the program by its file name, but never by a name no file can have.
long=/usr/games/$(printf 'z%.0s' {1..131000})  # as long as one argument may be
GAME_ARGV0=$long expect "a program name of 128 KB" "cannot open the display '$nowhere'" DISPLAY="$nowhere"
GAME_ARGV0=$'zol\nvenda' expect "a program name with a line break" \
    "cannot open the display '$nowhere'" DISPLAY="$nowhere"
# The display Qt was given on the command line is the one it tried.
GAME_ARGS=(-display "$nowhere")
expect "-display, with DISPLAY elsewhere" "cannot open the display '$nowhere'" DISPLAY=:0.nothing
GAME_ARGS=(-platform wayland)
expect "-platform wayland, with an X display named" \
    "cannot open a Wayland display (WAYLAND_DISPLAY is not set)" DISPLAY="$nowhere"
GAME_ARGS=()
expect "a display name that would retitle the terminal" "cannot open the display '?]0;TITLE?'" \
    DISPLAY=$'\e]0;TITLE\a'
expect "a display name of 300 characters" \
    "cannot open the display '$(printf ':%.0s' {1..40})...'" DISPLAY="$(printf ':%.0s' {1..300})"

e2e_end
