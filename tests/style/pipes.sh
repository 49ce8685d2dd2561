#!/bin/bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# usage: pipes.sh SOURCE_DIR
# The project's shell runs with pipefail, where a producer piped into "grep -q" is a race: grep
# leaves at its first match, the producer's next write dies of SIGPIPE and the pipeline fails
# although the text was there. Such a check reads a here-string (grep -q X <<<"$(producer)").
set -euo pipefail
cd "$1"
mapfile -d '' files < <(grep -rlZ -E '^#!.*\b(ba)?sh\b|pipefail' .ci scripts tests | sort -z)
[ ${#files[@]} -gt 0 ] || { echo "no shell files found under $1" >&2; exit 1; }
if grep -n -E '(^|[^|])\|[[:space:]]*grep[[:space:]]+(-[[:alnum:]]*[[:space:]]+)*-[[:alnum:]]*[qm]' "${files[@]}"; then
    echo "FAIL: a pipe ends in a grep that leaves early; give it a here-string" >&2
    exit 1
fi
echo "${#files[@]} shell files, no pipe into a grep that leaves early"
