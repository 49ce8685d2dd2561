# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The Wayland desktop the Wayland cases share: weston with XWayland. Source it after harness.sh
# and call weston_start.
#
# Weston 10's headless backend gives its clients no seat (XWayland crashes on the first click
# there), so weston draws into a window of a private X server instead; the clicks and keys
# start at that server and reach the game through weston's seat, as a player's would. Weston
# tells its scene (each window's place, or that it is not shown) through its debug protocol.

WS_PIDS=()
# weston_stop: ends what the case started, newest first, each by its PID; one that does not end
# within ten seconds of SIGTERM gets SIGKILL, so a stuck compositor cannot hold the test.
weston_stop() {
    local i pid
    for ((i = ${#WS_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${WS_PIDS[i]}
        kill "$pid" 2>/dev/null || continue
        for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
        kill -9 "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    WS_PIDS=()
    [ -n "${WS_TMP:-}" ] && rm -rf "$WS_TMP"
}

# The outer screen, where weston draws, and what weston last logged.
e2e_failure_detail() {
    [ -n "${E2E_FAIL_SHOT:-}" ] && [ -n "${WS_OUTER:-}" ] &&
        DISPLAY=$WS_OUTER import -window root "$E2E_FAIL_SHOT"
    [ -f "$WS_TMP/weston.log" ] && tail -n 20 "$WS_TMP/weston.log"
    declare -F weston_case_detail >/dev/null && weston_case_detail
}

# wait_for WHAT COMMAND...: COMMAND succeeds within 30 s, or the case fails on WHAT.
wait_for() {
    local what=$1 i
    shift
    for i in $(seq 600); do
        "$@" && return 0
        sleep 0.05
    done
    fail "timed out waiting for $what"
}

# weston_start: the outer X server, weston in a window of it with XWayland, both up. Sets WS_TMP,
# WS_OUTER (the outer X display), WS_XWAYLAND (weston's X display) and WS_WESTON (its PID), and
# exports the variables a Wayland client finds its compositor by.
weston_start() {
    WS_TMP=$(mktemp -d)
    trap weston_stop EXIT
    # The outer screen is larger than weston's window: the pointer enters that window from
    # outside, as weston's X11 backend needs to follow it. No key repeats, neither there nor in
    # weston: on a loaded machine a key may stay down long enough to repeat, and one Tab too many
    # moves the focus.
    Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -ardelay 60000 3>"$WS_TMP/display" \
        >"$WS_TMP/xvfb.log" 2>&1 &
    WS_PIDS+=($!)
    wait_for "the X server" test -s "$WS_TMP/display"
    WS_OUTER=:$(cat "$WS_TMP/display")
    export XDG_RUNTIME_DIR=$WS_TMP/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export WAYLAND_DISPLAY=wayland-zolvenda XDG_SESSION_TYPE=wayland
    # No panel either: its launcher would start a terminal on a stray click.
    printf '[keyboard]\nrepeat-rate=0\n[shell]\npanel-position=none\n' >"$WS_TMP/weston.ini"
    DISPLAY=$WS_OUTER weston --config="$WS_TMP/weston.ini" --backend=x11-backend.so --xwayland \
        --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 --idle-time=0 --debug \
        --log="$WS_TMP/weston.log" >"$WS_TMP/weston.out" 2>&1 &
    WS_WESTON=$!
    WS_PIDS+=($WS_WESTON)
    wait_for "weston's XWayland display" grep -qs 'xserver listening on display' "$WS_TMP/weston.log"
    WS_XWAYLAND=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WS_TMP/weston.log")
    unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
}

# Input goes where a player's would: into weston's window on the outer X server, which weston
# hands to the window it has given the keyboard. Weston's output fills that window from its
# corner, so weston's coordinates are the outer screen's.
player() { DISPLAY=$WS_OUTER xdotool "$@"; }

# weston_windows: a line for each window weston shows, "LEFT TOP RIGHT BOTTOM TITLE", from its
# scene (a minimised window is in none of its shown layers).
weston_windows() {
    timeout 10 weston-debug scene-graph 2>/dev/null | awk '
        /role xdg_toplevel/ { title = $0; sub(/.*top-level window \047/, "", title); sub(/\047 of .*/, "", title); next }
        title != "" && /position:/ { gsub(/[(),]/, " "); print $2, $3, $5, $6, title; title = "" }'
}

# weston_window TITLE: "LEFT TOP RIGHT BOTTOM" of the shown window of that title, or failure.
weston_window() {
    local left top right bottom title
    while read -r left top right bottom title; do
        [ "$title" = "$1" ] && { echo "$left $top $right $bottom"; return 0; }
    done < <(weston_windows)
    return 1
}
