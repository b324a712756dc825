#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program with the given arguments and no display but the one the
# arguments name, and checks that it is still running a second later, then
# ends it. Arguments that neither Qt nor the program knows are set aside
# (with a line on standard error); they must not end or crash it.
# Usage: keeps-running.sh PROGRAM [ARGUMENT...]
set -u
program="$1"
. "$(dirname "$0")/support/waitforend.sh"
. "$(dirname "$0")/support/checking.sh"
shift
log="$(mktemp)"
trap 'show_if_failed "what it wrote" "$log"; rm -f "$log"' EXIT

# Without a display in the environment only "-platform offscreen" among the
# arguments can give the program a screen.
env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" >"$log" 2>&1 &
pid=$!
sleep 1
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    stop "$program $* ended within a second with status $?"
fi
kill -TERM "$pid"
wait "$pid"
status=$?
# 143 is death by SIGTERM: it was still running when asked to stop.
[ "$status" -eq 143 ] || fail "$program $* exited with status $status instead of being ended"
reported_error "$log" && fail "$program $* reported an error"
finish "$program $* kept running"
