#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# lintian on the source and binary packages of build.sh's first build: no error and no warning.
# Its informational, pedantic and experimental remarks are shown too (there are none today).
# usage: lintian.sh OUT_DIR
set -euo pipefail
out=$1
command -v lintian >/dev/null ||
    { echo "FAIL: lintian is missing: install the Debian package lintian (scripts/test does)"; exit 1; }
changes=$(ls "$out"/a/*.changes)
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
# What lintian finds goes to stdout; stderr is for its own trouble (and a note about root).
report=$(lintian --info --display-info --pedantic --display-experimental --fail-on none \
    "$changes" 2>"$errors") || {
    cat "$errors"
    echo "FAIL: lintian could not check $changes"
    exit 1
}
if [ -n "$report" ]; then
    echo "$report"
fi
if grep -q '^[EW]: ' <<<"$report"; then
    echo "FAIL: lintian reports errors or warnings"
    exit 1
fi
[ -n "$report" ] || echo "lintian: no remarks on $(basename "$changes")"
