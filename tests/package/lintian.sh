#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# lintian on the source and binary packages of build.sh's first build, at every level: no error,
# no warning, and no informational, pedantic or experimental remark either. An override hides
# nothing: lintian shows the tags it overrides, and those count too.
# usage: lintian.sh OUT_DIR
set -euo pipefail
out=$1
command -v lintian >/dev/null ||
    { echo "FAIL: lintian is missing: install the Debian package lintian (scripts/test does)"; exit 1; }
changes=$(ls "$out"/a/*.changes)
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
# What lintian finds goes to stdout; stderr is for its own trouble (and a note about root).
report=$(lintian --info --display-info --pedantic --display-experimental --show-overrides \
    --fail-on none \
    "$changes" 2>"$errors") || {
    cat "$errors"
    echo "FAIL: lintian could not check $changes"
    exit 1
}
if [ -n "$report" ]; then
    echo "$report"
fi
if grep -q '^[EWIPXO]: ' <<<"$report"; then
    echo "FAIL: lintian has remarks on $(basename "$changes")"
    exit 1
fi
echo "lintian: no remarks on $(basename "$changes")"
