#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The program built from source has the hardening of the Debian package: position-independent,
# relocations read-only and bound at start-up, a stack protector and, where the build optimises
# and no sanitizer checks those calls instead, the checked string and memory calls.
# usage: hardening.sh BUILD_DIR ...
set -euo pipefail
program=$1/zolvenda
status=0
fail() { echo "FAIL: $*"; status=1; }

header=$(readelf -h "$program") dynamic=$(readelf -d "$program") segments=$(readelf -lW "$program")
imports=$(nm -D --undefined-only "$program")
grep -q 'Type: *DYN (Position-Independent Executable' <<<"$header" || fail "not a position-independent executable"
grep -q 'GNU_RELRO' <<<"$segments" || fail "no read-only relocations (-z relro)"
grep -q -E '\(FLAGS\) +BIND_NOW|\(FLAGS_1\) +Flags:.* NOW' <<<"$dynamic" ||
    fail "symbols are bound lazily, not at start-up (-z now)"
grep -q ' __stack_chk_fail@' <<<"$imports" || fail "no stack protector (-fstack-protector-strong)"
if grep -q libasan <<<"$(ldd "$program")"; then
    echo "a sanitizer build: the sanitizers check the string and memory calls"
else
    grep -q -E ' __[a-z]+_chk@' <<<"$imports" || fail "no checked calls (-D_FORTIFY_SOURCE=2)"
fi
exit $status
