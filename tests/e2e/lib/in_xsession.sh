#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# usage: in_xsession.sh COMMAND...
# Runs COMMAND on a private X server with a window manager, for widget tests of what only a real
# desktop shows: which window is active, where the keyboard goes, when a window is first drawn.
# Call it through dbus-run-session.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh"
xsession_start
set +e
"$@"
status=$?
xsession_stop
exit $status
