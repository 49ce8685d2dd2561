#!/bin/bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# usage: format.sh CLANG_FORMAT SOURCE_DIR
# Every C++ file of the sources, the tests, the benchmark and the tools is laid out as
# .clang-format says; the differences clang-format would make are listed.
set -euo pipefail
clang_format=$1 source=$2
[ -x "$clang_format" ] || { echo "clang-format 14 is missing: apt-get install clang-format-14" >&2; exit 1; }
cd "$source"
mapfile -d '' files < <(find src tests bench tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
[ ${#files[@]} -gt 0 ] || { echo "no C++ files found under $source" >&2; exit 1; }
"$clang_format" --dry-run --Werror "${files[@]}" || {
    echo "Lay these files out with: $clang_format -i FILE..." >&2
    exit 1
}
echo "${#files[@]} files as .clang-format lays them out"
