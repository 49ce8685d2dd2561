#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# cmake --install into a scratch prefix lays down exactly the desktop program's files, the
# desktop entry and metainfo pass the validators that desktops and software centres apply, and
# the software centres' catalogue takes our own icons instead of scaling one.
set -euo pipefail
build=$1 version=$3 id=$4
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=$(
    echo bin/zolvenda
    echo "share/applications/$id.desktop"
    for size in 16 22 24 32 48 64 128 256; do echo "share/icons/hicolor/${size}x$size/apps/$id.png"; done
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    echo share/man/man6/zolvenda.6
    echo "share/metainfo/$id.metainfo.xml"
)
expected=$(LC_ALL=C sort <<<"$expected")
actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
diff -u <(echo "$expected") <(echo "$actual") || fail "installed files differ (- expected, + installed)"

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
# AppStream 0.16 does not know <developer> yet (1.0 does, and Flathub asks for it): the one
# remark allowed, even among the pedantic ones.
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli rejects $id.metainfo.xml"
remarks=$(grep -E '^ *[EWIP]: ' <<<"$report" | grep -v ': unknown-tag developer$' || true)
[ -z "$remarks" ] || fail "appstreamcli validate --pedantic remarks:"$'\n'"$report"
# The tree check also ties the metainfo to its desktop entry.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"

key() { sed -n "s/^$1=//p" "$desktop"; }
[ -x "$prefix/bin/$(key Exec)" ] || fail "Exec=$(key Exec) is not the installed program"
[ "$(key Icon)" = "$id" ] || fail "Icon=$(key Icon) names no installed icon"

man_warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/zolvenda.6" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "the manual page has warnings: $man_warnings"

# The catalogue a software centre reads: its icons must be ours, byte for byte in their pixels.
catalogue=$(mktemp -d)
trap 'rm -rf "$prefix" "$catalogue"' EXIT
composed=$(appstreamcli compose --no-net --origin=zolvenda --prefix=/ --result-root="$catalogue" \
    --print-report=full "$prefix" 2>&1) || fail "appstreamcli compose fails: $composed"
grep -E '^ +[EW]: ' <<<"$composed" && fail "appstreamcli compose reports problems: $composed"
for size in 48 64 128; do
    cached=$(find "$catalogue" -path "*/icons/*/${size}x$size/$id.png")
    if [ -z "$cached" ]; then
        fail "the catalogue has no ${size}px icon"
    else
        differing=$(compare -metric AE "$cached" "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" null: 2>&1) || true
        [ "$differing" = 0 ] || fail "the catalogue's ${size}px icon is not ours ($differing pixels differ)"
    fi
done

newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "newest release in the metainfo is '$newest', the build's version $version"
exit $status
