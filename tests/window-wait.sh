#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window waits of tests/support/waitforend.sh while windows come and go
# around them, as they do while a program starts (Wine's above all): Debian
# 12's xdotool ends a search at once when a window goes away during it, and
# a wait must not take that for a window that is not there. WINDOW-CHURN
# makes and destroys windows without end and maps one titled "target" after
# a second, the one that names its process: first_window finds it,
# visible_titles names it, and a wait for a window that never comes takes
# its whole time.
# Usage: window-wait.sh WINDOW-CHURN
set -u
. "$(dirname "$0")/support/waitforend.sh"
. "$(dirname "$0")/support/checking.sh"
on_own_x_server 1024x768x24 "$0" "$@"
"$1" &
churn=$!
trap 'kill "$churn" 2>/dev/null' EXIT

[ -n "$(first_window 10 --name '^target$')" ] || fail "first_window did not find \"target\" among the windows coming and going"
titles="$(visible_titles --pid "$churn")"
[ "$titles" = target ] || fail "visible_titles gave \"$(echo "$titles" | tr '\n' '|')\", not \"target\""
start=$(date +%s)
[ -z "$(first_window 3 --name '^nothing$')" ] || fail "first_window found a window \"nothing\""
waited=$(($(date +%s) - start))
[ "$waited" -ge 2 ] || fail "first_window gave up on \"nothing\" after $waited s, not 3"
finish "the window waits see through windows that come and go"
