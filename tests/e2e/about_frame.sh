#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# The About box's frame under a window manager: a dialog owned by the main window, modal, with a
# title and a border, a close box and no other, no icon, and no button in the task bar or pager,
# shown a second time as the first. Where the window manager grants more than the box asks for,
# it is named: openbox keeps offering minimising (it lets no window take buttons off its title
# bar) and shows its icon place empty.
# usage: about_frame.sh ZOLVENDA_BINARY [WINDOW_MANAGER [ARGS...]]
. "$(dirname "$0")/lib/harness.sh"
e2e_begin --keep-going "$@"
wm=("${@:2}")
# Fluxbox's default style sets a desktop background through a helper that, missing here, says so
# in a window of its own, which can take the keyboard from the game: no background.
if [ "${wm[0]:-}" = fluxbox ]; then
    fluxbox_rc=$(mktemp -d)
    echo 'background: none' >"$fluxbox_rc/overlay"
    echo "session.styleOverlay: $fluxbox_rc/overlay" >"$fluxbox_rc/init"
    wm=(fluxbox -rc "$fluxbox_rc/init")
    # Under load fluxbox now and then leaves a new window without the keyboard, where a player
    # would click it: the test asks for it.
    GAME_ASK_ACTIVE=1
fi
xsession_start 1024x768 "${wm[@]}" || exit 1
E2E_CONTEXT=$XS_WM_NAME

atoms_of() { xprop -id "$ABOUT" "$1" 2>/dev/null | sed 's/^[^=]*= *//; s/, */ /g'; }
has() { grep -qw "$2" <<<"$1"; }

check_frame() {
    local showing=$1 states actions motif
    states=$(atoms_of _NET_WM_STATE)
    for state in _NET_WM_STATE_MODAL _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER; do
        has "$states" "$state" || fail "$showing: not $state (states: $states)"
    done
    has "$(atoms_of _NET_WM_WINDOW_TYPE)" _NET_WM_WINDOW_TYPE_DIALOG || fail "$showing: no dialog"
    [ "$(atoms_of WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')" = "$(printf '0x%x' "$WIN")" ] ||
        fail "$showing: not owned by the main window"
    # Motif: flags, functions (move 4, close 32 and resize 2, which a fixed size makes moot),
    # decorations (border 2, title 8: no menu, no minimise or maximise box).
    motif=$(atoms_of _MOTIF_WM_HINTS)
    [ "$motif" = "0x3 0x26 0xa 0x0 0x0" ] || fail "$showing: Motif hints $motif"
    actions=$(atoms_of _NET_WM_ALLOWED_ACTIONS)
    has "$actions" _NET_WM_ACTION_MAXIMIZE_HORZ && fail "$showing: can be maximised ($actions)"
    if [ "$XS_WM_NAME" = openbox ]; then
        grep -q 'Icon (16 x 16)' <<<"$(xprop -id "$ABOUT" _NET_WM_ICON)" ||
            fail "$showing: no empty icon, where openbox would show the owner's"
    else
        has "$actions" _NET_WM_ACTION_MINIMIZE && fail "$showing: can be minimised ($actions)"
        grep -q 'not found' <<<"$(xprop -id "$ABOUT" _NET_WM_ICON)" || fail "$showing: has an icon"
    fi
}

game_start_located || exit 1
for showing in "first showing" "second showing"; do
    about_open_by_keys || { fail "$showing: the About box did not open"; break; }
    check_frame "$showing"
    game_keys Return
    xs_until "$XS_TIMEOUT" xs_gone "$ABOUT" || { fail "$showing: Enter did not close the box"; break; }
    xsession_wait_active "$WIN" || fail "$showing: the main window is not active again"
done
[ -n "${fluxbox_rc:-}" ] && rm -rf "$fluxbox_rc"
e2e_end "ok: the About box's frame under $XS_WM_NAME"
