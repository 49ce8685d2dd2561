#!/usr/bin/env bash
# cpack -G DEB makes the package of this version, with dependencies read off the binary and no
# font package (the program carries its own font); unpacked into a scratch root, its program
# opens its window under a real X server and closes with exit code 0, and the desktop entry
# names the window class it really has.
set -euo pipefail
build=$1 source=$2 version=$3 id=$4
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; echo "FAIL: cpack could not make the package"; exit 1; }
deb=$out/zolvenda_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: no $deb"; ls "$out"; exit 1; }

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

expected=$(LC_ALL=C sort <<END
./usr/bin/zolvenda
./usr/share/applications/$id.desktop
./usr/share/icons/hicolor/128x128/apps/$id.png
./usr/share/icons/hicolor/256x256/apps/$id.png
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/icons/hicolor/64x64/apps/$id.png
./usr/share/metainfo/$id.metainfo.xml
END
)
listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | LC_ALL=C sort)
diff -u <(echo "$expected") <(echo "$listed") || fail "package files differ (- expected, + packaged)"

root=$out/root
dpkg -x "$deb" "$root"
. "$source/tests/e2e/xsession.sh"
xsession_start || exit 1
trap 'xsession_stop; rm -rf "$out"' EXIT
GAME_BIN=$root/usr/bin/zolvenda
. "$source/tests/e2e/game.sh"
game_start || { echo "FAIL: no window"; exit 1; }

wm_class=$(xprop -id "$WIN" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$id.desktop")
[ "$wm_class" = "$startup_class" ] ||
    fail "window class is '$wm_class', the desktop entry says StartupWMClass=$startup_class"

xsession_close_by_keys "$GAME" "$WIN" alt+F4 || fail "the program is still running after Alt+F4"
xsession_exit_code "$GAME"
[ "$XS_EXIT" = 0 ] || fail "the program exited with code $XS_EXIT"
exit $status
