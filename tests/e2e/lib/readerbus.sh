# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# Shared by the tests that listen like a screen reader: the desktop's accessibility bus inside
# the session bus of dbus-run-session. Source it after xsession.sh, inside dbus-run-session.
# Everything started here is ended by its own PID.

# readerbus_start: starts the accessibility bus and waits until it is registered.
readerbus_start() {
    # Its settings from memory: read from dconf, it would start the dconf service on the bus.
    GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher >"$XS_TMP/at-spi.log" 2>&1 &
    XS_PIDS+=($!)
    xs_until "$XS_TIMEOUT" readerbus_registered_ && return 0
    echo "the accessibility bus did not start" >&2
    return 1
}

readerbus_registered_() {
    grep -q 'boolean true' <<<"$(dbus-send --session --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null)"
}
