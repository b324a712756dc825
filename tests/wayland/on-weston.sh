#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a headless Weston of its own, started first and stopped
# when the command ends, however it ends. Each run has its own runtime
# folder and socket, so runs can go on side by side. The command sees the
# compositor in WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland, and can have
# every window on it asked to close by sending SIGUSR1 to WESTON_PID (the
# module closewindows.cpp). Exits with the command's status, or 1 when Weston
# did not outlive the command.
#   on-weston.sh WORK_DIR MODULES COMMAND [ARGUMENT...]
# MODULES is Weston's comma-separated list of modules to load.
set -u
work=$1
modules=$2
shift 2

rm -rf "$work"
runtime=$work/run
mkdir -p "$runtime"
chmod 700 "$runtime"
socket=wl-sorvenka-$$

weston_pid=
weston_status=
stop_weston() {
    [ -n "$weston_pid" ] || return 0
    kill -TERM "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
    weston_status=$?
    weston_pid=
}
trap stop_weston EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

XDG_RUNTIME_DIR=$runtime weston --no-config --backend=headless-backend.so --socket="$socket" \
    --idle-time=0 --modules="$modules" --log="$work/weston.log" </dev/null >"$work/weston.out" 2>&1 &
weston_pid=$!

waited=0
until [ -S "$runtime/$socket" ]; do
    if ! kill -0 "$weston_pid" 2>/dev/null || [ "$waited" -ge 100 ]; then
        echo "FAIL: Weston did not start"
        cat "$work/weston.log" "$work/weston.out"
        exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
done

env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    WESTON_PID="$weston_pid" "$@"
status=$?
# Weston that has ended is gone already when the shell has reaped it, and a
# zombie, to which kill -0 still answers, when not yet.
ended=
if ! kill -0 "$weston_pid" 2>/dev/null || [ "$(sed 's/.*) //; s/ .*//' "/proc/$weston_pid/stat" 2>/dev/null)" = Z ]; then
    ended=yes
fi
stop_weston
# Asked to stop, Weston ends with 0. Anything else means it ended on its
# own, however briefly it was still there above: a core dump takes a while.
[ "$weston_status" -eq 0 ] || ended=yes
if [ -n "$ended" ]; then
    # Above 128, the signal that ended it, plus 128.
    echo "FAIL: Weston ended while the command ran, with status $weston_status"
    cat "$work/weston.log" "$work/weston.out"
    status=1
fi
exit $status
