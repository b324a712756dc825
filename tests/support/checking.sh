# shellcheck shell=sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests and tools/test-windows: the one way they count
# their checks. A failed check is reported and counted and the test goes on,
# so that one run reports every fault; finish ends the test with the count.

failures=0

# fail DESCRIPTION...: a check failed; the test goes on.
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# stop DESCRIPTION...: a check failed that the test cannot go on after; it
# ends here, and its EXIT trap, if it has one, still runs.
stop() {
    fail "$@"
    exit 1
}

# check DESCRIPTION COMMAND...: runs COMMAND as a check, "ok: DESCRIPTION"
# when it succeeds.
check() {
    description=$1
    shift
    if "$@"; then
        echo "ok: $description"
    else
        fail "$description"
    fi
}

# failed: whether a check has failed so far (for an EXIT trap that shows the
# program's output only then).
failed() {
    [ "$failures" -gt 0 ]
}

# show_if_failed [LABEL FILE]...: for an EXIT trap: after a failed check,
# each FILE (what the program under test wrote) under its LABEL, for the
# cause.
show_if_failed() {
    failed || return 0
    while [ $# -ge 2 ]; do
        echo "--- $1:"
        cat "$2"
        shift 2
    done >&2
}

# finish SUMMARY...: ends the test, with "PASS: SUMMARY" and status 0 when no
# check failed, else with their count and status 1.
finish() {
    if failed; then
        if [ "$failures" -eq 1 ]; then
            echo "1 check failed" >&2
        else
            echo "$failures checks failed" >&2
        fi
        exit 1
    fi
    echo "PASS: $*"
    exit 0
}
