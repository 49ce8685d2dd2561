#!/bin/bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# usage: tidy.sh RUN_CLANG_TIDY CLANG_TIDY BUILD_DIR SOURCE_DIR JOBS
# Runs clang-tidy with the checks of .clang-tidy over every file of the project's own that the
# build compiles, and over the project's headers they include: not over what moc, uic and rcc
# generate in the build tree. Any finding fails.
set -euo pipefail
run_clang_tidy=$1 clang_tidy=$2 build=$3 source=$4 jobs=$5
for tool in "$run_clang_tidy" "$clang_tidy"; do
    [ -x "$tool" ] || { echo "clang-tidy 14 is missing: apt-get install clang-tidy-14" >&2; exit 1; }
done
[ -f "$build/compile_commands.json" ] || { echo "no compile commands in $build" >&2; exit 1; }
own="^$source/(src|tests|bench|tools)/"
# run-clang-tidy colours its output and repeats each file's command line: left out, so that a
# passing run prints nothing and a failing one only the findings.
set +e
"$run_clang_tidy" -clang-tidy-binary "$clang_tidy" -p "$build" -j "$jobs" -quiet \
    -header-filter "$own" "$own" 2>&1 |
    sed -u 's/\x1b\[[0-9;]*m//g' | grep -Ev "^$clang_tidy |^[0-9]+ warnings? generated\.$|^$"
status=${PIPESTATUS[0]}
set -e
[ "$status" -eq 0 ] || { echo "clang-tidy found the above; see .clang-tidy" >&2; exit 1; }
echo "clang-tidy: no findings"
