#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# Uninstalling as the README says, by the lists the install leaves in the build folder, removes
# every file and every folder the install made, and nothing that was there before: a prefix
# already holding a program, an empty folder and the folder share/man leaves them as they were.
# usage: uninstall.sh BUILD_DIR SOURCE_DIR ...
set -euo pipefail
build=$1 source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

mkdir -p "$prefix/bin" "$prefix/share/man" "$prefix/share/empty"
echo other >"$prefix/bin/other"
before=$(cd "$prefix" && find . | LC_ALL=C sort)

cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/zolvenda" ] || fail "cmake --install installed no program"
commands=$(sed -n '/To uninstall, remove the files/,/^```$/p' "$source/README.md" | grep '^xargs ' |
    sed "s|build/release/|$build/|g")
[ "$(wc -l <<<"$commands")" = 2 ] || fail "README.md gives no two uninstall commands: $commands"
(cd "$source" && eval "$commands") >/dev/null || fail "the README's uninstall commands failed: $commands"
after=$(cd "$prefix" && find . | LC_ALL=C sort)
diff -u <(echo "$before") <(echo "$after") || fail "after uninstalling the prefix differs (- before, + after)"
exit $status
