#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# usage: with_reader_bus.sh COMMAND...
# Runs COMMAND on a private X server with the desktop's accessibility bus up, the way it runs
# when a screen reader is listening. Call it through dbus-run-session.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"
. "$here/readerbus.sh"
xsession_start
readerbus_start
set +e
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
status=$?
xsession_stop
exit $status
