#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# Debian's own test of the package (debian/tests), as Debian's CI runs it: autopkgtest on the
# binary and source packages of build.sh's first build, with the null runner, which tests on
# this machine. That runner installs the package here for the test: one run at a time, whichever
# checkout it comes from, holds the machine, and a package that was not installed before is
# removed again afterwards.
# usage: autopkgtest.sh PACKAGES_DIR VERSION
set -uo pipefail
packages=$1 version=$2
command -v autopkgtest >/dev/null ||
    { echo "FAIL: autopkgtest is missing: install the Debian package autopkgtest (scripts/test does)"; exit 1; }
if [ "$(id -u)" != 0 ]; then
    echo "SKIPPED: autopkgtest's null runner installs the package, which needs root"
    exit 77
fi
deb=$packages/a/zolvenda_${version}_$(dpkg --print-architecture).deb
dsc=$packages/a/zolvenda_$version.dsc
for file in "$deb" "$dsc"; do [ -f "$file" ] || { echo "FAIL: no $file"; exit 1; }; done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

exec 9>/tmp/zolvenda-autopkgtest.lock
flock -w 900 9 || { echo "FAIL: another autopkgtest of the game held the machine for 15 minutes"; exit 1; }
installed_before=$(dpkg-query -W -f='${db:Status-Status}' zolvenda 2>/dev/null)
autopkgtest --output-dir "$out/results" "$deb" "$dsc" -- null >"$out/log" 2>&1
code=$?
if [ "$installed_before" != installed ]; then
    dpkg --purge zolvenda >/dev/null 2>&1 || echo "FAIL: the package could not be removed again"
fi

summary=$(cat "$out/results/summary" 2>/dev/null)
# Every test of debian/tests/control, each passed.
passed() {
    local test
    for test in $(sed -n 's/^Tests: *//p' "$packages/a/zolvenda-src/debian/tests/control"); do
        grep -q -E "^$test +PASS" <<<"$summary" || return 1
    done
}
if [ "$code" != 0 ] || ! passed; then
    tail -n 60 "$out/log"
    echo "FAIL: autopkgtest ended with exit code $code; its summary: $summary"
    exit 1
fi
echo "autopkgtest: $summary"
