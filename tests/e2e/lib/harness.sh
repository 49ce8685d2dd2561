# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The opening and ending every end-to-end case shares. A case starts with
#     . "$(dirname "$0")/lib/harness.sh"
#     e2e_begin "$@"            # or: e2e_begin --keep-going "$@"
# which loads the private X session (xsession.sh) and the game's windows (game.sh) and takes the
# program to test from the first argument, and ends with e2e_end. In between, fail MESSAGE
# reports a failure: it ends the case at once, or with --keep-going counts it and goes on to
# the next check, so that one run names every check that failed.
#   E2E_CONTEXT        when set, named in every FAIL line (the window manager, the case of a table)
#   e2e_failure_detail when the case defines it, called on the first failure to say more (logs)
#   E2E_FAIL_SHOT      when set, where the first failure leaves a screenshot of the X screen

E2E_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_SOURCE=$(cd "$E2E_LIB/../../.." && pwd)  # the project's source tree
. "$E2E_LIB/xsession.sh"
. "$E2E_LIB/game.sh"

# e2e_begin [--keep-going] ZOLVENDA_BINARY [ARGS...]: sets GAME_BIN.
e2e_begin() {
    # No -e: a check that fails is reported by fail, and a failed kill of an ended process is
    # no failure.
    set -uo pipefail
    E2E_KEEP_GOING=0
    if [ "${1:-}" = --keep-going ]; then
        E2E_KEEP_GOING=1
        shift
    fi
    GAME_BIN=${1:?usage: $0 ZOLVENDA_BINARY [ARGS...]}
    E2E_FAILURES=0
}

fail() {
    echo "FAIL${E2E_CONTEXT:+ ($E2E_CONTEXT)}: $*"
    E2E_FAILURES=$((E2E_FAILURES + 1))
    if [ "$E2E_FAILURES" = 1 ]; then
        [ -n "${E2E_FAIL_SHOT:-}" ] && [ -n "${DISPLAY:-}" ] &&
            import -window root "$E2E_FAIL_SHOT" 2>/dev/null
        declare -F e2e_failure_detail >/dev/null && e2e_failure_detail
    fi
    [ "$E2E_KEEP_GOING" = 1 ] || exit 1
}

# e2e_free_display [FIRST]: a display name, from :FIRST (default 68) up, that no X server here
# has taken.
e2e_free_display() {
    local n=${1:-68}
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    echo ":$n"
}

# e2e_end [VERDICT]: prints VERDICT, or how many checks failed, and ends the case with its status.
e2e_end() {
    if [ "$E2E_FAILURES" -eq 0 ]; then
        echo "${1:-0 failure(s)}"
        exit 0
    fi
    echo "$E2E_FAILURES failure(s)"
    exit 1
}
