#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program ends when asked to close even on a crowded processor, run
# under on-weston.sh: eight copies share one CPU, each shows its start
# screen, the compositor asks them all to close at once, and each must end
# with code 0. Crowded, Qt's Wayland reading thread is often not woken
# before the program tears Qt down; without the round trip of
# app/waylandexit.h most runs leave at least one copy hanging for ever.
#   check-crowded-end.sh PROGRAM WORK_DIR
set -u
program=$1
work=$2
. "$(dirname "$0")/../support/waitforend.sh"
. "$(dirname "$0")/../support/checking.sh"
copies=8
cpu=$(taskset -pc $$ | sed 's/.*: //; s/[,-].*//')

pids=""
for copy in $(seq "$copies"); do
    WAYLAND_DEBUG=1 taskset -c "$cpu" "$program" >"$work/copy-$copy.log" 2>&1 &
    pids="$pids $!"
done
trap 'kill -KILL $pids 2>/dev/null' EXIT

# The compositor tells a surface it is on an output once it shows it
# (wl_surface@13 in the log of libwayland before 1.23, wl_surface#13 after).
deadline=$(($(date +%s) + 60))
for copy in $(seq "$copies"); do
    until grep -Eq '^\[[^]]*\]( \{[^}]*\})? +wl_surface[@#][0-9]+\.enter\(' "$work/copy-$copy.log"; do
        if [ "$(date +%s)" -ge "$deadline" ]; then
            cat "$work/copy-$copy.log"
            stop "copy $copy showed no window within 60 seconds"
        fi
        sleep 0.1
    done
done

kill -USR1 "$WESTON_PID"
seconds=30
limit=$seconds
copy=0
for pid in $pids; do
    copy=$((copy + 1))
    # All were asked at once: once one is found hanging, the others have
    # had as long.
    if ! wait_for_end "$pid" "$limit"; then
        fail "copy $copy did not end within $seconds seconds of being asked to close"
        limit=0
    elif [ "$end_status" -ne 0 ]; then
        fail "copy $copy ended with code $end_status"
    fi
done
trap - EXIT
finish "$copies copies on one CPU all ended with code 0 when asked to close"
