#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# Builds the Debian package twice, as two packagers would on two days: from two copies of the
# source in folders of different names and depths, checked out at different times, in different
# time zones and umasks, once with the build-time tests and once without. The other package
# tests read the results: OUT/a (also the source package) and OUT/b.
# usage: build.sh SOURCE_DIR OUT_DIR
set -euo pipefail
source=$1 out=$2

need() {
    command -v "$1" >/dev/null ||
        { echo "FAIL: $1 is missing: install the Debian package $2 (scripts/test does)"; exit 1; }
}
need dpkg-buildpackage dpkg-dev
need dh debhelper
need tar tar

# Only the files the project holds: the source tree may also have build folders.
copy_source() {
    local to=$1
    mkdir -p "$to"
    if [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" = "$(cd "$source" && pwd -P)" ]; then
        (cd "$source" && git ls-files -z --cached --others --exclude-standard |
            tar --null --ignore-failed-read -T - -cf -) 2>/dev/null | tar -xf - -C "$to"
    else
        tar -C "$source" --exclude='./build*' --exclude='./obj-*' --exclude=./debian/.debhelper \
            -cf - . | tar -xf - -C "$to"
    fi
}

# build NAME SOURCE_COPY DPKG_OPTIONS...: the build's log goes to OUT/NAME.log.
build() {
    local name=$1 dir=$2
    shift 2
    if ! (cd "$dir" && dpkg-buildpackage -us -uc "$@") >"$out/$name.log" 2>&1; then
        echo "FAIL: dpkg-buildpackage $* failed in $dir; the end of its log:"
        tail -n 40 "$out/$name.log"
        exit 1
    fi
}

rm -rf "$out"
mkdir -p "$out"
jobs=$(nproc)

# The first copy's files are as old as the release, the second's are as new as the copy.
# Files older than the release would keep their age in the package: no checkout of the release
# has them.
release=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Timestamp)
copy_source "$out/a/zolvenda-src"
find "$out/a" -exec touch -h -d "@$release" {} +
(
    umask 022
    export TZ=UTC DEB_BUILD_OPTIONS="parallel=$jobs"
    build a "$out/a/zolvenda-src"
)

second=$out/b/a/much/longer/path
copy_source "$second/zolvenda"
(
    umask 002
    export TZ=Asia/Tokyo DEB_BUILD_OPTIONS="parallel=$jobs nocheck"
    build b "$second/zolvenda" -b
)
mv "$second"/*.deb "$second"/*.changes "$second"/*.buildinfo "$out/b/"
ls "$out"/a/*.deb "$out"/b/*.deb
