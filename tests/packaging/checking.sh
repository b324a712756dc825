# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the packaging checks: fail marks the check failed and goes on,
# so that one run reports every fault; make_package makes a package with
# CPack in a fresh folder of its own and ends the check when it cannot.
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

# make_package GENERATOR BUILD_DIR WORK_DIR
make_package() {
    rm -rf "$3"
    mkdir -p "$3"
    if ! cpack -G "$1" --config "$2/CPackConfig.cmake" -B "$3" >"$3/cpack.log" 2>&1; then
        cat "$3/cpack.log"
        exit 1
    fi
}
