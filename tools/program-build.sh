# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=sh
# Sourced by the scripts that build the program against a Qt of their own
# (tools/windows-installer), from the top of the tree.

# build_program TREE QT [CMAKE-OPTION...]: builds the program in the build
# tree TREE with the Qt installed at QT, configured with the options given
# besides the ones every such build has; the program's own test and its
# benchmarks are the caller's to choose. Uses $jobs jobs. Sets program_start
# to the time the program's own build began, after the build tools.
build_program() {
    tree="$1"
    qt="$2"
    shift 2
    # The pictures are drawn by tools of a native build, with the Qt of the
    # system the build runs on.
    host="$tree/host"
    cmake --preset release -B "$host" -G Ninja >/dev/null
    # shellcheck disable=SC2154 # $jobs is the caller's
    cmake --build "$host" --parallel "$jobs" --target sorvenka-picturerender sorvenka-iconrender

    # shellcheck disable=SC2034 # for the caller
    program_start=$(date +%s)
    # A build tree made with another Qt starts afresh: CMake keeps the first
    # toolchain a tree was configured with.
    fresh=--fresh
    if grep -qx "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$tree/CMakeCache.txt" 2>/dev/null; then
        fresh=""
    fi
    # shellcheck disable=SC2086 # $fresh is one option or none
    "$qt/bin/qt-cmake" $fresh --preset release -B "$tree" -G Ninja "$@" \
        -DSORVENKA_HOST_TOOLS="$(pwd)/$host/build-tools" >/dev/null
    cmake --build "$tree" --parallel "$jobs"
}
