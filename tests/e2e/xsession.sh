# Shared by the end-to-end tests and scripts/screenshot: a private X server with a window
# manager, torn down on exit. Source it, then call xsession_start.
# Everything started here is ended by its own PID; nothing else is touched.

XS_PIDS=()

xsession_stop() {
    local pid
    # Under set -e too: a process that already ended is no reason to stop tearing down.
    for pid in "${XS_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${XS_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    XS_PIDS=()
    [ -n "${XS_TMP:-}" ] && rm -rf "$XS_TMP"
    return 0
}

# xsession_start [WIDTHxHEIGHT]
xsession_start() {
    local size=${1:-1024x768}
    XS_TMP=$(mktemp -d)
    trap xsession_stop EXIT
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$XS_TMP/display" \
        >"$XS_TMP/xvfb.log" 2>&1 &
    XS_PIDS+=($!)
    local i
    for i in $(seq 100); do [ -s "$XS_TMP/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(cat "$XS_TMP/display")"
    DBUS_SESSION_BUS_ADDRESS=disabled: openbox --sm-disable >"$XS_TMP/openbox.log" 2>&1 &
    XS_PIDS+=($!)
    for i in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    export QT_QPA_PLATFORM=xcb
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
}

# xsession_wait_window PID NAME_PATTERN: prints the X window id once it is mapped; fails at
# once when the program has ended (a search with --sync would wait for it forever).
xsession_wait_window() {
    local pid=$1 pattern=$2 i id
    for i in $(seq 200); do
        id=$(xdotool search --onlyvisible --pid "$pid" --name "$pattern" 2>/dev/null | head -n1) \
            && [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}
