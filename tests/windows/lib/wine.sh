# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# Windows programs under Wine for the tests: a private X server with a window manager
# (tests/e2e/lib/xsession.sh) and a Wine prefix of the test's own, made afresh in the test's home
# folder, so that no test meets another's Windows registry, files or Wine server, with the QT_
# variables of the caller's environment. Source it, then call wine_start. wine_stop (also on
# exit) ends what runs in that prefix (its Wine server and the Windows processes it serves, all
# started by this test), removes the prefix, and then ends the X session.
here_wine=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here_wine/../../e2e/lib/xsession.sh"

# wine_start [WIDTHxHEIGHT]: the X session, and the prefix booted (its time goes to stderr).
wine_start() {
    # Before the X session sets its own for Linux Qt programs (the X11 platform, no scale).
    wine_pass_qt_variables
    xsession_start "${1:-1024x768}" || return 1
    trap wine_stop EXIT
    export WINEPREFIX=$HOME/wine WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
    # No downloads of Wine's .NET and browser engine: nothing here needs them, and there is no
    # network to fetch them from.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    local began
    began=$(xs_now_ms)
    wineboot --init >"$XS_TMP/wineboot.log" 2>&1 && wineserver --wait || {
        echo "FAIL: wineboot could not make the Wine prefix:" >&2
        cat "$XS_TMP/wineboot.log" >&2
        return 1
    }
    echo "wine: prefix made in $(($(xs_now_ms) - began)) ms" >&2
}

# A prefix is some 700 MB: each test's goes with it.
wine_stop() {
    if [ -n "${WINEPREFIX:-}" ]; then
        wineserver --kill 2>/dev/null || true
        wineserver --wait 2>/dev/null || true
        rm -rf "$WINEPREFIX"
    fi
    xsession_stop
}

# wine_pass_qt_variables: the QT_ variables of this environment handed on to Windows programs.
# Wine gives a Windows program none of the Unix environment's QT_ variables (a Linux desktop's Qt
# settings are not meant for Windows programs); one named WINEQT_X reaches it as QT_X.
wine_pass_qt_variables() {
    local name
    for name in $(compgen -e); do
        case $name in QT_*) export "WINE$name=${!name}" ;; esac
    done
}

# wine_path UNIX_PATH: the path as Windows programs under Wine see it (drive Z: is /).
wine_path() { printf 'Z:%s\n' "${1//\//\\}"; }
