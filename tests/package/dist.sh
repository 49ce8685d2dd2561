#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The source tarball is all a builder needs: scripts/dist makes it from the checkout's commit, it
# is unpacked into an empty folder, and there the test build is configured and built with the
# presets and passes the quick suite (the widget tests and the build's own checks). It holds
# only the version's folder, and nothing a build leaves behind.
# usage: dist.sh SOURCE_DIR JOBS
set -uo pipefail
source=$1 jobs=$2
git -C "$source" rev-parse --verify -q HEAD >/dev/null ||
    { echo "SKIPPED: $source is no git checkout to make the tarball of"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

tarball=$("$source/scripts/dist" "$tmp/out") || fail "scripts/dist failed"
folder=$(basename "$tarball" .tar.gz)
[ "$(tar -tzf "$tarball" | cut -d/ -f1 | sort -u)" = "$folder" ] ||
    fail "the tarball holds more than the folder $folder/"
! tar -tzf "$tarball" | grep -E "^$folder/(build[^/]*|obj-[^/]*)/" || fail "the tarball holds a build folder"
mkdir "$tmp/empty"
tar -xzf "$tarball" -C "$tmp/empty" || fail "the tarball does not unpack"
cd "$tmp/empty/$folder" || fail "no folder $folder in the tarball"
log=$tmp/build.log
step() {
    local started=$SECONDS
    "$@" >>"$log" 2>&1 || { tail -n 60 "$log"; fail "$* failed in the unpacked tarball"; }
    echo "ok: $* ($((SECONDS - started)) s)"
}
step cmake --preset test
step cmake --build --preset test -j "$jobs"
step ctest --preset quick -j "$jobs"
grep -E '^[0-9]+% tests passed' "$log"
echo "$(basename "$tarball") builds and passes the quick suite"
