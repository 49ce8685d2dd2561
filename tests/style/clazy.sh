#!/bin/bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# usage: clazy.sh CLAZY_STANDALONE BUILD_DIR SOURCE_DIR JOBS
# Runs clazy, the Qt-aware checks KDE's CI runs, at its levels 0 and 1, over every file of the
# project's own that the build compiles and the project's headers they include. Any finding
# fails. Two checks of level 1 are left out, each for its reason:
# - qproperty-without-notify: the properties are the window descriptions' settings, which uic
#   writes once as it builds a window; nothing binds to them, so there is nothing to notify;
# - non-pod-global-static: the game's texts and the tests' tables are built once at start-up,
#   each in its one file; what start-up costs is the start-up benchmark's to hold.
set -euo pipefail
clazy=$1 build=$2 source=$3 jobs=$4
[ -x "$clazy" ] || { echo "clazy is missing: apt-get install clazy" >&2; exit 1; }
[ -f "$build/compile_commands.json" ] || { echo "no compile commands in $build" >&2; exit 1; }
own="^$source/(src|tests|bench|tools)/"
files=$(python3 -c '
import json, re, sys
for command in json.load(open(sys.argv[1])):
    if re.match(sys.argv[2], command["file"]) and "/build/" not in command["file"]:
        print(command["file"])' "$build/compile_commands.json" "$own")
# The test builds treat warnings as errors; here every file is read to its end, each finding a
# warning, so that all of them are listed.
findings=$(xargs -P "$jobs" -n 4 "$clazy" -p "$build" \
    -checks=level0,level1,no-qproperty-without-notify,no-non-pod-global-static \
    --extra-arg=-Wno-error --header-filter="$own" <<<"$files" 2>&1 |
    grep -E '\[-Wclazy-' | sed 's|/\./|/|; s|[^ :]*/\.\./|'"$source"'/src/|' | sort -u || true)
[ -z "$findings" ] || { echo "$findings"; echo "clazy found the above" >&2; exit 1; }
echo "clazy: no findings"
