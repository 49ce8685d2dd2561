#!/usr/bin/env bash
# usage: test_scale.sh GAME_BINARY [OUT_DIR]
# Screenshots of the real game at scale factors 1 and 2, compared by scale_check.py.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game_binary=$1
out=${2:-$(mktemp -d)}
. "$here/xsession.sh"
xsession_start 1600x1200

shoot() {
    local factor=$1 pid
    QT_SCALE_FACTOR=$factor DBUS_SESSION_BUS_ADDRESS=disabled: "$game_binary" &
    pid=$!
    XS_PIDS+=($pid)
    xsession_wait_window "$pid" 'ゾルヴェンダ' >/dev/null
    sleep 0.7
    import -window root "$out/scale$factor.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

shoot 1
shoot 2
set +e
/usr/bin/python3 "$here/scale_check.py" "$out/scale1.png" "$out/scale2.png" \
    "$here/../../resources/bbclose.xpm"
status=$?
xsession_stop
exit $status
