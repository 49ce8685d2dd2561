#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The files that cannot be configured from cmake/identity.cmake say what it says: debian/control,
# debian/changelog and debian/copyright, the LICENSE file, and the main window's title with its
# full-width version.
# usage: identity.sh SOURCE_DIR NAME VERSION RELEASE_DATE HOMEPAGE MAINTAINER COPYRIGHT SUMMARY
#        LICENSE
set -euo pipefail
source=$1 name=$2 version=$3 date=$4 homepage=$5 maintainer=$6 copyright=$7 summary=$8 licence=$9
status=0
# expect WHAT ACTUAL EXPECTED
expect() {
    [ "$2" = "$3" ] || { echo "FAIL: $1 is '$2', cmake/identity.cmake says '$3'"; status=1; }
}
field() { sed -n "s/^$2: *//p" "$source/debian/$1" | head -n1; }
changelog() { dpkg-parsechangelog -l "$source/debian/changelog" -S "$1"; }

expect "debian/control Source" "$(field control Source)" "$name"
expect "debian/control Package" "$(field control Package)" "$name"
expect "debian/control Maintainer" "$(field control Maintainer)" "$maintainer"
expect "debian/control Homepage" "$(field control Homepage)" "$homepage"
expect "debian/control Vcs-Browser" "$(field control Vcs-Browser)" "$homepage"
expect "debian/control Vcs-Git" "$(field control Vcs-Git)" "$homepage.git"
expect "debian/control Description" "$(field control Description)" "$summary"

expect "the newest debian/changelog entry's package" "$(changelog Source)" "$name"
expect "the newest debian/changelog entry's version" "$(changelog Version)" "$version"
expect "the newest debian/changelog entry's author" "$(changelog Maintainer)" "$maintainer"
expect "the newest debian/changelog entry's date" \
    "$(date -u -d "$(changelog Date)" +%Y-%m-%d)" "$date"

expect "debian/copyright Upstream-Name" "$(field copyright Upstream-Name)" "$name"
expect "debian/copyright Upstream-Contact" "$(field copyright Upstream-Contact)" "$maintainer"
expect "debian/copyright Source" "$(field copyright Source)" "$homepage"
expect "debian/copyright's first Copyright" "$(field copyright Copyright)" "$copyright"
# DEP-5 names some licences otherwise than SPDX does: MIT is Expat there.
case $licence in MIT) dep5_licence=Expat ;; *) dep5_licence=$licence ;; esac
expect "debian/copyright's licence of Files: *" \
    "$(sed -n '/^Files: \*$/,/^$/s/^License: *//p' "$source/debian/copyright")" "$dep5_licence"
expect "LICENSE's copyright line" "$(sed -n 's/^Copyright (c) //p' "$source/LICENSE")" "$copyright"

# The title spells the version in full-width digits and stops: ＤＸ　Ｖｅｒ １．２
full_width=$(sed 's/0/０/g; s/1/１/g; s/2/２/g; s/3/３/g; s/4/４/g; s/5/５/g; s/6/６/g;
    s/7/７/g; s/8/８/g; s/9/９/g; s/\./．/g' <<<"$version")
grep -q "<string>ゾルヴェンダ　ＤＸ　Ｖｅｒ $full_width</string>" "$source/src/main.ui" ||
    { echo "FAIL: src/main.ui's title does not end in Ｖｅｒ $full_width"; status=1; }
exit $status
