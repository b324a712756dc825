#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on a virtual X server of its own and checks that it maps
# a window titled "Сорвенка", and that it ends with status 0 when that window
# is closed. The display has no window manager, so the window is closed the
# way one would close it: WINDOW-CLOSER sends it WM_DELETE_WINDOW.
# Usage: shows-its-window.sh PROGRAM WINDOW-CLOSER
set -u
. "$(dirname "$0")/support/waitforend.sh"
. "$(dirname "$0")/support/checking.sh"
on_own_x_server 1024x768x24 "$0" "$@"
program="$1"
closer="$2"
log="$(mktemp)"
trap 'kill -KILL "${pid-}" 2>/dev/null; show_if_failed "what it wrote" "$log"; rm -f "$log"' EXIT

env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$program" >"$log" 2>&1 &
pid=$!
window="$(first_window 30 --name '^Сорвенка$')"
[ -n "$window" ] || stop "no window titled \"Сорвенка\" was mapped within 30 seconds"
[ "$(xdotool getwindowpid "$window" 2>/dev/null)" = "$pid" ] || stop "the window \"Сорвенка\" is not the program's"

"$closer" "$window" || stop "could not ask the window to close"
wait_for_end "$pid" 30 || fail "still running 30 seconds after its window was closed"
[ "$end_status" -eq 0 ] || fail "ended with status $end_status after its window was closed"
reported_error "$log" && fail "reported an error"
finish "$program showed \"Сорвенка\" and ended with status 0 when it was closed"
