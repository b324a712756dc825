# shellcheck shell=sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the packaging checks: the checks are counted as in every shell
# test (tests/support/checking.sh); make_package makes a package with CPack
# in a fresh folder of its own and ends the check when it cannot.
# shellcheck source=../support/checking.sh
. "$(dirname "$0")/../support/checking.sh"

# make_package GENERATOR BUILD_DIR WORK_DIR
# Under the umask of a user with a group of their own, so that a package that
# takes its permissions from the umask shows it.
make_package() {
    rm -rf "$3"
    mkdir -p "$3"
    if ! (umask 002 && cpack -G "$1" --config "$2/CPackConfig.cmake" -B "$3") >"$3/cpack.log" 2>&1; then
        cat "$3/cpack.log"
        stop "cpack -G $1 made no package"
    fi
}

# appstream_validate COMMAND ARGUMENT...: appstreamcli's COMMAND (validate
# or validate-tree) over the arguments; fails the check on any issue it
# reports, but two that no change to the metadata can mend:
# - the pedantic hint about the capital letter in the id, which has to match
#   the desktop file name the program announces;
# - AppStream 1.0's warning that there is no homepage: the project has no web
#   site, and an invented address would be worse than none.
# The homepage warning alone makes appstreamcli exit non-zero, so its status
# counts only where the validation did not run to its verdict.
appstream_validate() {
    out=$(appstreamcli "$@" 2>&1)
    rc=$?
    issues=$(printf '%s\n' "$out" | grep -E '^ *[EWIP]: ' \
        | grep -Ev '^ *(P: [^ ]+: cid-contains-uppercase-letter |W: [^ ]+: url-homepage-missing$)')
    if [ -n "$issues" ] || { [ $rc -ne 0 ] && ! printf '%s\n' "$out" | grep -q 'Validation failed: '; }; then
        printf 'appstreamcli %s (exit %s):\n%s\n' "$1" "$rc" "$out"
        fail "appstreamcli $1 finds more than the two issues no change can mend"
    fi
}
