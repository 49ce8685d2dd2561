#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The package build.sh made is this version's, with dependencies read off the binary and no
# font package (the program carries its own font; the copyright file names the font it is cut
# from), and holds exactly the game's files, the program in /usr/games; unpacked into a scratch
# root, its program opens its window under a real X server and closes with exit code 0, and the
# desktop entry names the window class it really has.
# usage: debian_package.sh PACKAGES_DIR SOURCE_DIR VERSION APP_ID
set -euo pipefail
packages=$1 source=$2 version=$3 id=$4
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

deb=$packages/a/zolvenda_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: no $deb"; ls "$packages/a"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zolvenda ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends=", $(field Depends),"
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ $depends == *", $needed "* || $depends == *", $needed,"* ]] ||
        fail "Depends lacks $needed: $(field Depends)"
done
[[ $depends != *fonts-* ]] || fail "Depends names a font package: $(field Depends)"
# What the desktop draws around the window (the title bar, the task list) is in the desktop's
# fonts: a Japanese one is recommended, so that the game's Japanese name shows there.
recommends=", $(field Recommends),"
[[ $recommends == *" fonts-japanese-gothic"[,\ ]* ]] ||
    fail "Recommends names no Japanese font: $(field Recommends)"

# The window font in the program is cut from fonts-horai-umefont: the installed copyright file
# names it, with its licence.
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/zolvenda/copyright)
grep -q -F 'fonts-horai-umefont' <<<"$copyright" && grep -q '^License: UmeFont$' <<<"$copyright" ||
    fail "the copyright file does not record the window font cut from fonts-horai-umefont"

expected=$(
    echo ./usr/games/zolvenda
    echo "./usr/share/applications/$id.desktop"
    echo ./usr/share/doc/zolvenda/changelog.gz
    echo ./usr/share/doc/zolvenda/copyright
    echo ./usr/share/doc/zolvenda/how-to-play.ja.md
    echo ./usr/share/doc/zolvenda/how-to-play.md
    echo ./usr/share/doc/zolvenda/NEWS.gz
    for size in 16 22 24 32 48 64 128 256; do echo "./usr/share/icons/hicolor/${size}x$size/apps/$id.png"; done
    echo "./usr/share/icons/hicolor/scalable/apps/$id.svg"
    echo ./usr/share/man/ja/man6/zolvenda.6.gz
    echo ./usr/share/man/man6/zolvenda.6.gz
    echo "./usr/share/metainfo/$id.metainfo.xml"
)
expected=$(LC_ALL=C sort <<<"$expected")
listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | LC_ALL=C sort)
diff -u <(echo "$expected") <(echo "$listed") || fail "package files differ (- expected, + packaged)"

root=$out/root
dpkg -x "$deb" "$root"
for page in man6 ja/man6; do
    grep -q -e '^\.BR \\-v ", " \\-\\-version' <<<"$(zcat "$root/usr/share/man/$page/zolvenda.6.gz")" ||
        fail "the manual page in $page does not give the options"
done
. "$source/tests/e2e/lib/xsession.sh"
xsession_start || exit 1
trap 'xsession_stop; rm -rf "$out"' EXIT
GAME_BIN=$root/usr/games/zolvenda
. "$source/tests/e2e/lib/game.sh"
game_start || exit 1

wm_class=$(xprop -id "$WIN" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$id.desktop")
[ "$wm_class" = "$startup_class" ] ||
    fail "window class is '$wm_class', the desktop entry says StartupWMClass=$startup_class"

xsession_close_by_keys "$GAME" "$WIN" alt+F4 || fail "the program is still running after Alt+F4"
xsession_exit_code "$GAME"
[ "$XS_EXIT" = 0 ] || fail "the program exited with code $XS_EXIT"
exit $status
