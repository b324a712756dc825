# shellcheck shell=sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that start a program, ask it to end and check how
# it ended.

# on_own_x_server SCREEN SCRIPT [ARGUMENT...]: runs SCRIPT with its arguments
# once more on a virtual X server of its own, of SCREEN (WIDTHxHEIGHTxDEPTH),
# unless this is that run already, and ends as SCRIPT ends.
# The server picks a free display itself (-displayfd): xvfb-run -a guesses one
# from the lock files, and of tests starting at once two can end up on one
# server, one of them with a cookie that server refuses.
# -noreset: an X server resets when its last client leaves and drops a client
# connecting just then, such as a program starting while a window search ends.
on_own_x_server() {
    [ -n "${INSIDE_XVFB-}" ] && return
    x_screen=$1
    shift
    x_display="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "$x_screen" -nolisten tcp -noreset 3>"$x_display" >/dev/null 2>&1 &
    x_server=$!
    trap 'kill "$x_server" 2>/dev/null; rm -f "$x_display"' EXIT
    trap 'exit 1' INT TERM HUP
    x_deadline=$(($(date +%s) + 30))
    until [ "$(wc -l <"$x_display")" -ge 1 ]; do
        if ! kill -0 "$x_server" 2>/dev/null || [ "$(date +%s)" -ge "$x_deadline" ]; then
            echo "$0: no virtual X server started" >&2
            exit 1
        fi
        sleep 0.05
    done
    if DISPLAY=":$(cat "$x_display")" INSIDE_XVFB=1 "$@"; then exit 0; else exit $?; fi
}

# Debian 12's xdotool (3.20160805) ends a search at once, finding nothing,
# when a window goes away while it looks at it (BadWindow), as windows do
# while a program starts: a search that finds nothing is done again, and
# "--sync", which would end with it, is not used.

# first_window SECONDS SEARCH...: the first visible window that
# "xdotool search SEARCH" finds within SECONDS; nothing when none came.
first_window() {
    deadline=$(($(date +%s) + $1))
    shift
    while :; do
        first="$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1)"
        [ -n "$first" ] && echo "$first" && return 0
        [ "$(date +%s)" -lt "$deadline" ] || return 0
        sleep 0.1
    done
}

# visible_titles [SEARCH...]: the titles of the visible windows (of those
# "xdotool search SEARCH" finds), one a line, after a moment for a second
# window to come, were one wrongly shown as well.
visible_titles() {
    sleep 0.5
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        windows="$(xdotool search --onlyvisible "$@" --name . 2>/dev/null)" && break
        sleep 0.1
    done
    for w in $windows; do xdotool getwindowname "$w" 2>/dev/null; done
}

# wait_for_end PID SECONDS: waits until the process PID, started in the
# background by this shell, has ended, and sets end_status to its exit
# status. Returns 1 when it was still running after SECONDS seconds of wall
# time; it is then killed (end_status 137). The limit is generous: a
# sanitized build on a busy machine can take seconds to end.
wait_for_end() {
    deadline=$(($(date +%s) + $2))
    while kill -0 "$1" 2>/dev/null; do
        if [ "$(date +%s)" -ge "$deadline" ]; then
            kill -KILL "$1" 2>/dev/null
            wait "$1"
            end_status=$?
            return 1
        fi
        sleep 0.05
    done
    wait "$1"
    # shellcheck disable=SC2034 # the callers read it
    end_status=$?
}

# reported_error LOG: whether the program's output in LOG says it failed on
# the way (a sanitizer's report, a runtime error, a crash), whatever its
# exit status.
reported_error() {
    grep -qiE 'sanitizer|runtime error|segmentation|abort' "$1"
}
