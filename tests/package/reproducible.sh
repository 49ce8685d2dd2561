#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# build.sh's two builds, of one source in two folders at two times, gave the same packages,
# byte for byte. Where they differ the first differing member is named.
# usage: reproducible.sh OUT_DIR
set -euo pipefail
out=$1
status=0
debs=$(cd "$out/a" && ls ./*.deb)
[ -n "$debs" ] || { echo "FAIL: no packages in $out/a"; exit 1; }
for deb in $debs; do
    if [ ! -f "$out/b/$deb" ]; then
        echo "FAIL: the second build made no $deb"
        status=1
    elif cmp -s "$out/a/$deb" "$out/b/$deb"; then
        echo "same: $deb $(sha256sum <"$out/a/$deb" | cut -c1-16)"
    else
        echo "FAIL: $deb differs between the two builds"
        diff <(dpkg-deb -c "$out/a/$deb") <(dpkg-deb -c "$out/b/$deb") || true
        for dir in a b; do mkdir -p "$out/unpacked-$dir" && dpkg-deb -R "$out/$dir/$deb" "$out/unpacked-$dir/$deb"; done
        diff -r "$out/unpacked-a/$deb" "$out/unpacked-b/$deb" || true
        status=1
    fi
done
exit $status
