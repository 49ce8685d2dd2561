#!/bin/bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# usage: sealed_env.sh HOME_DIR [VAR=VALUE...] -- COMMAND [ARGS...]
# Runs one test in the environment the suite sets, never in the caller's: a desktop session
# hands its terminal Qt's and GTK's scale, DPI, style, theme, platform and input-method
# variables, Wayland and session variables and a locale, any of which would change what the
# game shows. The test starts from nothing but a fixed PATH, a UTF-8 locale and an empty home
# folder of its own with a runtime folder (so no user's font, Qt or window manager settings
# either), plus the variables it names itself and the suite's own knobs passed through from the
# caller.
set -euo pipefail
home=$1
shift
own=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    own+=("$1")
    shift
done
[ $# -gt 1 ] || { echo "usage: sealed_env.sh HOME_DIR [VAR=VALUE...] -- COMMAND [ARGS...]" >&2; exit 2; }
shift
# A home of its own, empty at every run; each test has its own, so tests side by side never meet.
# Its runtime folder stands in for the one a desktop session gives each user.
rm -rf "$home"
mkdir -p "$home"
mkdir -m 700 "$home/runtime"
# The suite's knobs: the sanitizers' options of the asan preset, the soak's seed and length, the
# end-to-end waits' deadline and where a failing end-to-end test leaves its screenshot.
passed=()
for name in $(compgen -e); do
    case $name in
        ASAN_OPTIONS | UBSAN_OPTIONS | LSAN_OPTIONS | ZOLVENDA_SOAK_* | XS_TIMEOUT | E2E_FAIL_SHOT | TMPDIR)
            passed+=("$name=${!name}") ;;
    esac
done
exec env -i PATH=/usr/bin:/bin:/usr/sbin:/sbin HOME="$home" XDG_RUNTIME_DIR="$home/runtime" LANG=C.UTF-8 \
    "${passed[@]}" "${own[@]}" "$@"
