#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# A short game played with the keyboard while the Orca screen reader listens: what Orca would
# say is read from its debug log, where every utterance is a "SPEECH OUTPUT:" line (there is no
# speech synthesizer; Orca logs what it would speak all the same). Start, a guess and a give-up
# must each be spoken with their news.
# usage: dbus-run-session -- orca.sh PATH_TO_ZOLVENDA
. "$(dirname "$0")/lib/harness.sh"
. "$E2E_LIB/readerbus.sh"
e2e_begin --keep-going "$@"
xsession_start
readerbus_start || exit 1

LOG=$XS_TMP/orca.log

# Orca without a synthesizer, flushing its log line by line so that nothing is lost when it
# is ended; English role names, whatever the machine's language.
start_orca() {
    local prefs=$XS_TMP/orca-prefs
    mkdir -p "$prefs" "$XS_TMP/home"
    cat >"$prefs/orca-customizations.py" <<'EOF'
import orca.debug
import orca.settings

orca.settings.speechServerFactory = "none"
orca.settings.speechFactoryModules = []
_println = orca.debug.println


def _println_flushed(*args, **kwargs):
    _println(*args, **kwargs)
    if orca.debug.debugFile:
        orca.debug.debugFile.flush()


orca.debug.println = _println_flushed

# Should Orca's main loop stand still for 15 s, every thread's stack goes to its stderr: the
# test shows it, to tell a stall of the reader's from a fault of the game's.
import faulthandler
import sys
from gi.repository import GLib


def _main_loop_alive():
    faulthandler.dump_traceback_later(15, file=sys.stderr)
    return True


GLib.timeout_add(1000, _main_loop_alive)
EOF
    # Orca's own launcher kills every other process named orca of the user (--replace) or will
    # not start beside one, be it the player's own screen reader or another test's Orca. The
    # test starts Orca's main loop itself, on its own accessibility bus, and leaves those alone.
    cat >"$XS_TMP/orca-alone.py" <<'EOF'
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[2], "w")
from orca import orca

manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {"enableBraille": False})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
EOF
    HOME=$XS_TMP/home XDG_CONFIG_HOME=$XS_TMP/home/.config XDG_DATA_HOME=$XS_TMP/home/.data \
        GSETTINGS_BACKEND=memory LC_ALL=C.UTF-8 LANGUAGE= \
        /usr/bin/python3 "$XS_TMP/orca-alone.py" "$prefs" "$LOG" >"$XS_TMP/orca.out" 2>&1 &
    ORCA=$!
    XS_PIDS+=("$ORCA")
}

spoken() { grep -a "SPEECH OUTPUT: '" "$LOG" 2>/dev/null | sed "s/^.*SPEECH OUTPUT: '//; s/' *{.*$//"; }

# said_since SINCE PATTERN: Orca has said something matching PATTERN (an extended regular
# expression) after its first SINCE utterances.
said_since() { grep -qE "$2" <<<"$(spoken | tail -n +"$(($1 + 1))")"; }
# Orca asks the game about every object it presents, over D-Bus, and on a loaded machine those
# round trips add up. Its deadlines are generous (four times the usual): they only bound how
# long a failure takes to show.
wait_said() { xs_until $((4 * XS_TIMEOUT)) said_since "$@"; }

# press KEY PATTERN: presses KEY and waits for Orca to say PATTERN.
press() {
    local since
    since=$(spoken | wc -l)
    xdotool key "$1"
    wait_said "$since" "$2" || { fail "after $1 Orca did not say /$2/; it said:"; spoken | tail -n +"$((since + 1))"; return 1; }
}

# keep_log: a copy of Orca's whole debug log that outlives the test, named on the output.
keep_log() {
    local kept
    kept=$(mktemp --tmpdir zolvenda-orca-XXXXXX.log)
    cp "$LOG" "$kept" 2>/dev/null && echo "Orca's whole debug log: $kept"
}

start_orca
# Orca's own start, a Python program loading its speech, braille and script modules and asking
# the accessibility bus for every application, is the slowest step on a loaded machine.
xs_until $((4 * XS_TIMEOUT)) said_since 0 '^Screen reader on' || {
    fail "Orca did not start"
    cat "$XS_TMP/orca.out"
    tail -n 20 "$LOG" 2>/dev/null
    keep_log
    e2e_end
}
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$GAME_BIN" &
GAME=$!
XS_PIDS+=("$GAME")
xsession_wait_window "$GAME" 'ゾルヴェンダ' >/dev/null || { fail "no main window"; e2e_end; }
wait_said 0 '^１ push button' || fail "Orca did not present the focused first key"

play() {
    press shift+Tab '^GO!! push button' && press shift+Tab '^閉じる\(C\) push button' &&
        press shift+Tab '^スタート push button' || return 1
    press Return '^notification 結果 ＳＴＡＲＴ ! !、試行回数 Count : 1\.$' || return 1
    press Tab '^閉じる' && press Tab '^GO!!' && press Tab '^１ push button' || return 1
    local digit
    for digit in ２ ３ ４; do
        xdotool key space
        press Tab "^$digit push button" || return 1
    done
    xdotool key space
    press shift+Tab '^３' && press shift+Tab '^２' && press shift+Tab '^１' &&
        press shift+Tab '^GO!! push button' || return 1
    local since
    since=$(spoken | wc -l)
    press space '^notification ヒット [0-4]、ブロー [0-4]、(試行回数 Count : 2|結果 正解!! 1234)\.$' ||
        return 1
    grep -q '正解' <<<"$(spoken | tail -n +"$((since + 1))")" && return 0
    press shift+Tab '^閉じる' && press shift+Tab '^スタート' &&
        press shift+Tab '^降参！！ push button' || return 1
    press space '^notification 結果 残念!! [0-9]{4}\.$'
}
play

# Orca first, so that its log is complete; then the game.
kill "$ORCA" 2>/dev/null
xs_until 5 xs_ended "$ORCA" || kill -9 "$ORCA" 2>/dev/null
kill "$GAME" 2>/dev/null
if [ "$E2E_FAILURES" -gt 0 ]; then
    # What Orca last heard of the focus and of the game's notification, to tell a fault of the
    # game's from one of the reader's.
    echo "Orca's last focus and notification events:"
    grep -a -E "OBJECT EVENT: object:state-changed:(focused|showing)" "$LOG" | tail -n 12
    grep -q '^Timeout' "$XS_TMP/orca.out" && { echo "Orca stood still, here:"; cat "$XS_TMP/orca.out"; }
    keep_log
fi
e2e_end "Orca spoke the game's news"
