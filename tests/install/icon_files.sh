#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The icons the build made show the artwork pixel for pixel: the sizes it is drawn at as drawn,
# the larger ones magnified by whole pixels, in the PNGs for Linux and in the ICO for Windows;
# the scalable icon, rendered, is the largest drawing at any whole multiple of its size.
set -euo pipefail
build=$1 source=$2 id=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0

# same_picture IMAGE ARTWORK SIZE: IMAGE equals ARTWORK scaled to SIZE by nearest pixel.
same_picture() {
    convert "$2" -sample "$3x$3" "$tmp/expected.png"
    local differing
    differing=$(compare -metric AE "$1" "$tmp/expected.png" null: 2>&1) || true
    if [ "$differing" != 0 ]; then
        echo "FAIL: $1 is not $2 at $3 px (differing pixels: $differing)"
        status=1
    fi
}

artwork_for() {
    local drawn=$source/resources/zolvenda$1.xpm
    [ -f "$drawn" ] && echo "$drawn" || echo "$source/resources/zolvenda64.xpm"
}

for size in 16 22 24 32 48 64 128 256; do
    same_picture "$build/icons/${size}x$size/$id.png" "$(artwork_for "$size")" "$size"
done
# Each drawing has the size it is drawn for.
for size in 16 22 24 32 48 64; do
    art=$source/resources/zolvenda$size.xpm
    [ "$(identify -format '%wx%h' "$art")" = "${size}x$size" ] || {
        echo "FAIL: $art is not ${size}x$size"
        status=1
    }
done

# rsvg renders the scalable icon as a desktop's icon loader does. Each square of the art must
# come out as whole, unblended pixels: three colours, exactly where the drawing has them.
svg=$build/icons/scalable/$id.svg
grep -q 'shape-rendering="crispEdges"' "$svg" || { echo "FAIL: $svg is not drawn with crisp edges"; status=1; }
for size in 64 128 512; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$tmp/svg$size.png" ||
        { echo "FAIL: rsvg-convert cannot render $svg"; status=1; continue; }
    same_picture "$tmp/svg$size.png" "$source/resources/zolvenda64.xpm" "$size"
done

ico=$build/icons/zolvenda.ico
sizes=$(identify -format '%w ' "$ico") || sizes="unreadable"
if [ "$sizes" != "16 24 32 48 64 256 " ]; then
    echo "FAIL: $ico holds sizes '$sizes', expected '16 24 32 48 64 256 '"
    status=1
fi

# Windows' resource compiler copies each image by the offset and byte count in the directory,
# so they must tile the file exactly, right after the directory.
u16() { od -An -t u2 -j "$2" -N 2 --endian=little "$1" | tr -d ' '; }
u32() { od -An -t u4 -j "$2" -N 4 --endian=little "$1" | tr -d ' '; }
count=$(u16 "$ico" 4)
next=$((6 + 16 * count))
for ((entry = 0; entry < count; entry++)); do
    bytes=$(u32 "$ico" $((6 + 16 * entry + 8)))
    offset=$(u32 "$ico" $((6 + 16 * entry + 12)))
    if [ "$offset" != "$next" ]; then
        echo "FAIL: ICO image $entry starts at $offset, expected $next"
        status=1
    fi
    next=$((offset + bytes))
done
if [ "$next" != "$(stat -c %s "$ico")" ]; then
    echo "FAIL: ICO images end at $next, the file at $(stat -c %s "$ico")"
    status=1
fi

index=0
for size in $sizes; do
    same_picture "$ico[$index]" "$(artwork_for "$size")" "$size"
    index=$((index + 1))
done
exit $status
