#!/bin/bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# usage: session_bus.sh COMMAND [ARGS...]
# Runs COMMAND inside a session bus of its own (dbus-run-session), which ends with it.
# dbus-daemon started by root raises its open-file limit and, where the hard limit is lower than
# it asks for (containers), says so on every start: harmless for a private bus, so that one line
# is left out.
exec dbus-run-session -- "$@" 2> >(grep -v --line-buffered 'Failed to set fd limit' >&2)
