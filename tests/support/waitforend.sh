# shellcheck shell=sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that start a program, ask it to end and check how
# it ended.

# on_own_x_server SCRIPT [ARGUMENT...]: runs SCRIPT with its arguments once
# more on a virtual X server of its own, unless this is that run already.
on_own_x_server() {
    [ -n "${INSIDE_XVFB-}" ] && return
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$@"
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
