#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The Japanese font the package recommends, for the title bar's text alone (the game carries its
# window font): its first choice is a light one, a real package that provides
# fonts-japanese-gothic and installs in at most 20 MB, and the virtual fonts-japanese-gothic
# stays the last choice, so that any Japanese gothic font already installed does.
# usage: recommends.sh SOURCE_DIR
set -euo pipefail
source=$1
most_kb=20000
status=0
fail() { echo "FAIL: $*"; status=1; }
# The binary package's Recommends, continuation lines included: its relation that names a font.
recommends=$(awk '/^Package:/ { binary = 1 }
                  binary && /^Recommends:/ { field = 1; sub(/^Recommends:/, ""); print; next }
                  field && /^[ \t]/ { print; next }
                  { field = 0 }' "$source/debian/control" |
    tr -d '\n' | tr ',' '\n' | grep -i font | sed -n 1p)
[ -n "$recommends" ] || { echo "FAIL: debian/control recommends no font"; exit 1; }
IFS='|' read -r -a choices <<<"$(tr -d ' ' <<<"$recommends")"
first=${choices[0]} last=${choices[${#choices[@]} - 1]}
[ "$last" = fonts-japanese-gothic ] || fail "the last choice is $last, not fonts-japanese-gothic"
info=$(apt-cache show --no-all-versions "$first" 2>/dev/null) ||
    { echo "FAIL: apt knows no package $first (after apt-get update?)"; exit 1; }
[ -n "$info" ] || fail "$first is no real package"
grep -q -E '^Provides:.*\bfonts-japanese-gothic\b' <<<"$info" || fail "$first provides no fonts-japanese-gothic"
size=$(sed -n 's/^Installed-Size: //p' <<<"$info")
[ "${size:-0}" -gt 0 ] && [ "$size" -le "$most_kb" ] ||
    fail "$first installs in ${size:-?} kB, more than $most_kb kB"
for choice in "${choices[@]:1:${#choices[@]}-2}"; do
    grep -q -E '^Provides:.*\bfonts-japanese-gothic\b' <<<"$(apt-cache show --no-all-versions "$choice" 2>/dev/null)" ||
        fail "the choice $choice is no package that provides fonts-japanese-gothic"
done
[ "$status" = 0 ] && echo "recommended first: $first, $size kB installed; then ${choices[*]:1}"
exit $status
