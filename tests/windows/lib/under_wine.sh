#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# usage: under_wine.sh TEST.exe [ARGS...]
# Runs a QtTest program of the Windows build under Wine, in a fresh prefix on a private X server,
# with the QT_ variables of its environment and its exit code. ZOLVENDA_WINE_DLLS names the
# folders (of this machine, separated by ":") that hold the DLLs it links, Qt's and the
# compiler's, which Windows finds on its PATH. Call it through dbus-run-session.
set -euo pipefail
. "$(dirname "$0")/wine.sh"
wine_start
dlls=()
IFS=: read -r -a folders <<<"${ZOLVENDA_WINE_DLLS-}"
for folder in "${folders[@]}"; do dlls+=("$(wine_path "$folder")"); done
WINEPATH=$(IFS=';'; echo "${dlls[*]}")
export WINEPATH
# A Windows program without a console of its own, as Wine starts it, has QtTest write its results
# to the debugger's channel instead of stdout: to a file, then, which is shown.
program=$1
shift
log=$HOME/qtest.txt
set +e
wine "$program" -o "$(wine_path "$log"),txt" "$@"
status=$?
cat "$log" 2>/dev/null
wine_stop
exit $status
