#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's own options through the real program.
#
#   command-line.sh opens PROGRAM TITLE WARNING [ARGUMENT...]
# starts it on a virtual X server of its own and checks that the one window
# it shows is titled TITLE, and that standard error has one line from the
# program, WARNING word for word, or none when WARNING is empty.
#
#   command-line.sh prints PROGRAM TEXT [ARGUMENT...]
# runs it with no display at all and checks that it prints a text whose
# first line is TEXT, writes nothing to standard error and ends with status 0.
set -u
mode="$1"
. "$(dirname "$0")/support/waitforend.sh"
. "$(dirname "$0")/support/checking.sh"
[ "$mode" = opens ] && on_own_x_server 1024x768x24 "$0" "$@"
program="$2"
expected="$3"
out="$(mktemp)"
err="$(mktemp)"
trap 'kill -KILL "${pid-}" 2>/dev/null
show_if_failed "$program${arguments-}, standard output" "$out" "standard error" "$err"
rm -f "$out" "$err"' EXIT

if [ "$mode" = prints ]; then
    shift 3
    arguments=" $*"
    env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" >"$out" 2>"$err" &
    pid=$!
    wait_for_end "$pid" 10 || fail "still running 10 seconds later"
    # shellcheck disable=SC2154 # wait_for_end (support/waitforend.sh) sets end_status
    [ "$end_status" -eq 0 ] || fail "ended with status $end_status"
    [ "$(head -n 1 "$out")" = "$expected" ] || fail "the first line is not \"$expected\""
    [ -s "$err" ] && fail "wrote to standard error"
    finish "$program$arguments printed \"$expected\" and ended with status 0"
fi

warning="$4"
shift 4
arguments=" $*"
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$program" "$@" >"$out" 2>"$err" &
pid=$!
window="$(first_window 30 --pid "$pid" --name '.')"
[ -n "$window" ] || stop "showed no window within 30 seconds"
titles="$(visible_titles --pid "$pid")"
[ "$titles" = "$expected" ] || fail "shows \"$(echo "$titles" | tr '\n' '|')\" instead of \"$expected\" alone"
lines="$(grep -c '^sorvenka: ' "$err")"
if [ -z "$warning" ]; then
    [ "$lines" -eq 0 ] || fail "warned though its arguments were sound"
else
    [ "$lines" -eq 1 ] || fail "wrote $lines lines of its own to standard error instead of one"
    [ "$(grep '^sorvenka: ' "$err")" = "$warning" ] || fail "the warning is not \"$warning\""
fi
kill -TERM "$pid"
wait "$pid"
reported_error "$err" && fail "reported an error"
finish "$program$arguments showed \"$expected\"${warning:+ and said \"$warning\"}"
