#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# Starts that fail with an X display up: each ends with exit code 1 and one line on stderr that
# names what failed (Qt's platform plugin and why it cannot be loaded, a platform that is not
# installed, the thread Qt could not start) and the display actually tried, never the one that
# was not; or the game plays. Display names are shown as values are (40 characters, "?" for
# what is not printable).
# usage: startup_failures.sh ZOLVENDA_BINARY
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$@"
xsession_start 1024x768 || exit 1
x_display=$DISPLAY
advice='; start the game from a desktop session'
asan=$(ldd "$GAME_BIN" | grep -c libasan)

nowhere=$(e2e_free_display)
mkdir -m 700 "$XS_TMP/runtime"
mkdir "$XS_TMP/empty" "$XS_TMP/stub"
# Qt's X11 plugin needs libxkbcommon-x11: an empty file of its name, and one that has none of its
# functions.
: >"$XS_TMP/empty/libxkbcommon-x11.so.0"
echo 'int zolvenda_stub;' | g++ -shared -fPIC -x c++ - -o "$XS_TMP/stub/libxkbcommon-x11.so.0" ||
    fail "cannot build the stub library"

# says WHAT 'TEXT'...: the program, run as the rest of the line of run says, ended with 1 within
# 30 s, having said one line that holds each TEXT.
run() {
    timeout 30 env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$XS_TMP/runtime" "$@" >"$XS_TMP/out" 2>"$XS_TMP/err"
    code=$?
}
says() {
    local what=$1 text
    shift
    if [ "$code" != 1 ] || [ "$(grep -c . "$XS_TMP/err")" != 1 ] || [ -s "$XS_TMP/out" ]; then
        fail "$what: exit code $code, stderr: $(cat "$XS_TMP/err")"
        return
    fi
    for text in "$@"; do
        grep -qF -- "$text" "$XS_TMP/err" || { fail "$what: no \"$text\" in: $(cat "$XS_TMP/err")"; return; }
    done
    LC_ALL=C grep -q $'[\x01-\x1f\x7f]' "$XS_TMP/err" && { fail "$what: a control character in the line"; return; }
    echo "ok: $what: $(cat "$XS_TMP/err")"
}
# plays WHAT VAR=VALUE... [-- ARGS...]: the main window comes up, active, and Alt+F4 ends the game
# with exit code 0.
plays() {
    local what=$1 before=$E2E_FAILURES
    shift
    local vars=() GAME_ARGS=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do vars+=("$1"); shift; done
    [ $# -gt 0 ] && { shift; GAME_ARGS=("$@"); }
    GAME_STDERR=$XS_TMP/plays.err
    : >"$GAME_STDERR"
    game_start -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$XS_TMP/runtime" "${vars[@]}" ||
        { fail "$what: the game did not come up: $(cat "$GAME_STDERR")"; return; }
    xsession_close_by_keys "$GAME" "$WIN" alt+F4 || fail "$what: Alt+F4 did not end the game"
    xsession_exit_code "$GAME"
    [ "$XS_EXIT" = 0 ] || fail "$what: exit code $XS_EXIT"
    [ "$E2E_FAILURES" = "$before" ] && echo "ok: $what: played"
}

# ends_or_plays WHAT LIMIT: under a memory limit of LIMIT kB the game ends within 30 s with exit
# code 1 and one line, or its main window comes up.
ends_or_plays() {
    local what=$1 pid window i
    bash -c 'ulimit -v "$1" && exec "$0"' "$GAME_BIN" "$2" >"$XS_TMP/out" 2>"$XS_TMP/err" &
    pid=$!
    for i in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || break
        window=$(xdotool search --all --onlyvisible --pid "$pid" --name "$GAME_TITLE" 2>/dev/null)
        [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -n "$window" ]; then
        kill "$pid"
        wait "$pid"
        echo "ok: $what: played"
    elif kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid"
        wait "$pid"
        fail "$what: neither ended nor showed a window in 30 s; said: $(cat "$XS_TMP/err")"
    else
        wait "$pid"
        code=$?
        says "$what"
    fi
}

# ---- Qt's X11 plugin cannot be loaded: the display answers, the library is named
run LD_LIBRARY_PATH="$XS_TMP/empty" "$GAME_BIN"
says "an empty libxkbcommon-x11" "Qt's platform 'xcb' could not start on the display '$x_display': " \
    "libxkbcommon-x11.so.0: file too short"
run LD_LIBRARY_PATH="$XS_TMP/stub" "$GAME_BIN"
says "a libxkbcommon-x11 without its functions" \
    "Qt's platform 'xcb' could not start on the display '$x_display': " "undefined symbol: xkb_x11_"
# The sanitizers reserve more address space than any such limit leaves: tried in plain builds.
if [ "$asan" = 0 ]; then
    run bash -c 'ulimit -v 80000 && exec "$0"' "$GAME_BIN"
    says "a memory limit of 80000 kB" \
        "Qt's platform 'xcb' could not start on the display '$x_display': " \
        "failed to map segment from shared object"
    # Qt would wait for ever for the D-Bus thread it could not start, as the first window is built.
    run bash -c 'ulimit -v 100000 && exec "$0"' "$GAME_BIN"
    says "a memory limit of 100000 kB" "Qt could not start the thread of its D-Bus connections" \
        "QThread::start"
    # Between that and enough, Qt fails to start other threads it waits for (its painting's):
    # at no limit does the game wait for ever.
    for limit in 90000 105000 110000 115000 120000 125000 130000 140000 160000; do
        ends_or_plays "a memory limit of $limit kB" "$limit"
    done
fi

# ---- The platform and the display asked for are the ones named
run DISPLAY="$x_display" "$GAME_BIN" -platform wayland
says "-platform wayland, with an X display up" \
    "zolvenda: cannot open a Wayland display (WAYLAND_DISPLAY is not set)$advice"
run DISPLAY="$x_display" QT_QPA_PLATFORM=wayland "$GAME_BIN"
says "QT_QPA_PLATFORM=wayland, with an X display up" \
    "zolvenda: cannot open a Wayland display (WAYLAND_DISPLAY is not set)$advice"
run DISPLAY="$x_display" "$GAME_BIN" -display "$nowhere"
says "-display $nowhere, with DISPLAY up" "zolvenda: cannot open the display '$nowhere'$advice"
plays "-display up, with DISPLAY at nothing" DISPLAY="$nowhere" -- -display "$x_display"
run DISPLAY="$x_display" QT_QPA_PLATFORM=nonsense "$GAME_BIN"
says "a platform that is not installed" \
    "zolvenda: cannot open Qt's platform 'nonsense', which is not installed$advice"
plays "a platform that is not installed, then xcb" -- -platform 'nonsense;xcb'

# ---- A Wayland display that is there but no compositor: Qt's words, the name shown as a value
odd=$'\e]0;TITLE\a'
: >"$XS_TMP/runtime/$odd"
run WAYLAND_DISPLAY="$odd" "$GAME_BIN" -platform wayland
says "a WAYLAND_DISPLAY that would retitle the terminal" \
    "zolvenda: Qt's platform 'wayland' could not start on the Wayland display '?]0;TITLE?': "
long=$(printf 'w%.0s' {1..100})/$(printf 'w%.0s' {1..100})/$(printf 'w%.0s' {1..98})
mkdir -p "$XS_TMP/runtime/${long%/*}" && : >"$XS_TMP/runtime/$long"
run WAYLAND_DISPLAY="$long" "$GAME_BIN" -platform wayland
# The Wayland library would print its socket's path whole, as it cannot connect to one so long.
says "a WAYLAND_DISPLAY of 300 characters" "zolvenda: cannot open the Wayland display \
'$(printf 'w%.0s' {1..40})...', whose path is too long for a socket$advice"
e2e_end
