# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# Shared by the end-to-end tests and the scripts that look at the game: a private X server with a
# window manager, torn down on exit, and waits that end on what they wait for or on a deadline.
# Source it, then call xsession_start. Everything started here is ended by its own PID, and only
# while it is still a child of this shell; nothing else is touched.

XS_PIDS=()
# The longest any one wait may take before it counts as failed. Reached only when something is
# wrong, so it is generous: a loaded machine may be slow, but it is never this slow.
XS_TIMEOUT=${XS_TIMEOUT:-30}

xsession_stop() {
    xsession_stop_processes_
    [ -z "${XS_TMP:-}" ] || rm -rf "$XS_TMP" || true
    return 0
}

xsession_stop_processes_() {
    local pid
    # A process this shell has already reaped may have handed its PID to someone else. Any step
    # may find its process already gone, which is no reason to stop tearing down, even under -e.
    for pid in "${XS_PIDS[@]}"; do { xs_is_child "$pid" && kill "$pid"; } 2>/dev/null || true; done
    # One that does not end when asked is ended for good, so tearing down cannot hang.
    xs_until 10 xs_children_ended_ ||
        for pid in "${XS_PIDS[@]}"; do { xs_is_child "$pid" && kill -9 "$pid"; } 2>/dev/null || true; done
    for pid in "${XS_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    XS_PIDS=()
}

# Whether PID is a child of this shell (of this subshell, where called in one), not yet reaped.
xs_is_child() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    set -- ${stat##*) }  # the fields after the command name; the second is the parent's PID
    [ "$2" = "$BASHPID" ] && [ "$1" != Z ]
}

xs_children_ended_() {
    local pid
    for pid in "${XS_PIDS[@]}"; do xs_is_child "$pid" && return 1; done
    return 0
}

xs_now_ms() { echo $((${EPOCHREALTIME/[.,]/} / 1000)); }

# xs_until SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds; fails once SECONDS
# have passed without.
xs_until() {
    local deadline=$(($(xs_now_ms) + $1 * 1000))
    shift
    until "$@"; do
        [ "$(xs_now_ms)" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

xs_has_display() { [ -s "$XS_TMP/display" ] || ! kill -0 "$XS_XVFB" 2>/dev/null; }
xs_wm_ready() {
    grep -q 'window id' <<<"$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" ||
        ! kill -0 "$XS_WM" 2>/dev/null
}

# xsession_start [WIDTHxHEIGHT[xDEPTH] [WINDOW_MANAGER [ARGS...]]]: Xvfb and a window manager (openbox
# unless another is named, e.g. metacity), up and ready, or a failure saying which not. Sets
# XS_WM_NAME to the window manager's name and XS_WM to its PID.
xsession_start() {
    local size=${1:-1024x768} attempt
    XS_WM_COMMAND=("${@:2}")
    [ ${#XS_WM_COMMAND[@]} -gt 0 ] || XS_WM_COMMAND=(openbox --sm-disable)
    XS_WM_NAME=${XS_WM_COMMAND[0]}
    XS_TMP=$(mktemp -d)
    trap xsession_stop EXIT
    export QT_QPA_PLATFORM=xcb
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
    # A display number just given up by a server that is still going away can be handed out
    # again, and the window manager then reaches the old server: a session that does not come
    # up is started afresh.
    for attempt in 1 2 3; do
        xs_start_once_ "$size" && return 0
        echo "the X session did not come up (attempt $attempt):" >&2
        cat "$XS_TMP/xvfb.log" "$XS_TMP/wm.log" >&2 2>/dev/null
        xsession_stop_processes_
    done
    echo "FAIL: no X session with $XS_WM_NAME" >&2
    return 1
}

xs_start_once_() {
    : >"$XS_TMP/display"
    # No key repeats: on a loaded machine a key typed by a test may stay down long enough to
    # repeat, and one Tab or Down too many moves the focus or the menu somewhere else.
    local screen=$1
    [[ $screen == *x*x* ]] || screen+=x24  # colour depth 24 unless the size names one
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -ardelay 60000 3>"$XS_TMP/display" \
        >"$XS_TMP/xvfb.log" 2>&1 &
    XS_XVFB=$!
    XS_PIDS+=("$XS_XVFB")
    xs_until "$XS_TIMEOUT" xs_has_display && [ -s "$XS_TMP/display" ] || return 1
    export DISPLAY=":$(cat "$XS_TMP/display")"
    DBUS_SESSION_BUS_ADDRESS=disabled: "${XS_WM_COMMAND[@]}" >"$XS_TMP/wm.log" 2>&1 &
    XS_WM=$!
    XS_PIDS+=("$XS_WM")
    xs_until "$XS_TIMEOUT" xs_wm_ready && kill -0 "$XS_WM" 2>/dev/null && xs_wm_manages_
}

# openbox announces itself before it has started to read its events; requests that came in
# while it was starting then wait until something else wakes it. So the session is ready only
# once the window manager has managed a window of our own, woken by a change of a root property as often
# as needed.
xs_wm_manages_() {
    local probe id managed=1
    xev -geometry 1x1+0+0 >/dev/null 2>&1 &
    probe=$!
    XS_PIDS+=("$probe")
    if xs_until "$XS_TIMEOUT" xs_probe_window_; then
        id=$XS_PROBE
        xs_until "$XS_TIMEOUT" xs_wm_woke_managing_ "$id" && managed=0
    fi
    kill "$probe" 2>/dev/null
    wait "$probe" 2>/dev/null
    xprop -root -remove _ZOLVENDA_WAKE 2>/dev/null
    return $managed
}
xs_probe_window_() { XS_PROBE=$(xdotool search --name '^Event Tester$' 2>/dev/null | head -n1) && [ -n "$XS_PROBE" ]; }
xs_wm_woke_managing_() {
    grep -q 'window state' <<<"$(xprop -id "$1" WM_STATE 2>/dev/null)" && return 0
    xprop -root -f _ZOLVENDA_WAKE 8s -set _ZOLVENDA_WAKE x 2>/dev/null
    return 1
}

# xsession_wait_window PID NAME_PATTERN: prints the id of PID's mapped X window whose name
# matches, once there is one; fails at once when the program has ended.
xsession_wait_window() {
    local pid=$1 pattern=$2 deadline id
    deadline=$(($(xs_now_ms) + XS_TIMEOUT * 1000))
    while [ "$(xs_now_ms)" -lt "$deadline" ]; do
        # --all: the window must be the program's AND match the name (xdotool's default is either).
        id=$(xdotool search --all --onlyvisible --pid "$pid" --name "$pattern" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

xs_active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
xs_focus_is() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
xs_viewable() { grep -q IsViewable <<<"$(xwininfo -id "$1" 2>/dev/null)"; }
xs_gone() { ! xs_viewable "$1"; }
xs_ended() { ! kill -0 "$1" 2>/dev/null; }

# xsession_wait_active WINDOW: until the window manager has made WINDOW the active one.
xsession_wait_active() { xs_until "$XS_TIMEOUT" xs_active_is "$1"; }

# xsession_exit_code PID: waits for the child PID to end and sets XS_EXIT to its exit code, or to
# "running" when it has not ended by the deadline. Not in a subshell: only this shell can collect
# the exit code of its child.
xsession_exit_code() {
    if xs_until "${2:-$XS_TIMEOUT}" xs_ended "$1"; then
        XS_EXIT=0
        wait "$1" || XS_EXIT=$?
    else
        XS_EXIT=running
    fi
}

# xsession_close_by_keys PID WINDOW CHORD: types CHORD (e.g. alt+F4) as the keyboard does, through
# the X server, until the program PID has ended. The window manager takes such a chord; one typed
# while it is still busy with a click or an activation may reach the program as a plain key
# instead, which changes nothing there, so it is typed again for as long as WINDOW is still up.
# Fails when the program is still running at the deadline.
xsession_close_by_keys() {
    local pid=$1 window=$2 chord=$3 deadline
    deadline=$(($(xs_now_ms) + XS_TIMEOUT * 1000))
    while [ "$(xs_now_ms)" -lt "$deadline" ]; do
        # The key goes out whether or not the window is still there: a window that closes on the
        # press is exactly what the caller waits for.
        { xs_viewable "$window" && xdotool key "$chord"; } 2>/dev/null || true
        xs_until 3 xs_ended "$pid" && return 0
    done
    return 1
}

# xsession_capture FILE [WINDOW]: a PNG of the whole screen, or of WINDOW alone.
xsession_capture() { import -window "${2:-root}" "$1" 2>/dev/null; }

# xsession_frame WINDOW: the outer frame as "left top width height", the window manager's border
# included.
xsession_frame() {
    local info x y w h l r t b
    info=$(xwininfo -id "$1") || return 1
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    w=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
    h=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}
