#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# Debian's package is built by Makefiles, where a file generated in one folder has no rule in
# another: a target that needs it but does not wait for its maker breaks the parallel build now
# and then. Built alone from a fresh tree, every resource target shows such a missing wait
# every time.
set -euo pipefail
source=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

cmake -S "$source" -B "$tree" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release >/dev/null
mapfile -t targets < <(make -C "$tree" help | sed -n 's/^\.\.\. \(.*_resources_[0-9]*\)$/\1/p')
if ((${#targets[@]} == 0)); then
    echo "FAIL: no resource targets found in 'make help'"
    exit 1
fi
status=0
for target in "${targets[@]}"; do
    if ! log=$(make -C "$tree" "$target" 2>&1); then
        echo "FAIL: $target does not build on its own:"
        tail -n 5 <<<"$log"
        status=1
    fi
    make -C "$tree" clean >/dev/null
    rm -rf "$tree/fonts"
done
((status == 0)) && echo "every resource target builds on its own: ${targets[*]}"
exit "$status"
