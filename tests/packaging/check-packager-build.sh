#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the tree as a packager does with the README's
# commands (the default build type, whose debug information goes before
# packing), with neither the tests nor the benchmarks and with Qt Test and
# Google Benchmark not to be found, and makes both packages from that build,
# hardened, the .deb lintian-clean.
#   check-packager-build.sh SOURCE_DIR WORK_DIR GENERATOR
set -u
source=$1
work=$2
generator=$3
here=$(dirname "$0")
. "$here/checking.sh"

rm -rf "$work"
mkdir -p "$work"
build=$work/build
if ! cmake -S "$source" -B "$build" -G "$generator" \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON >"$work/configure.log" 2>&1; then
    cat "$work/configure.log"
    stop "a plain configure needs the test or benchmark libraries"
fi
cache=$build/CMakeCache.txt
grep -qx 'BUILD_TESTING:BOOL=OFF' "$cache" || fail "the tests are on by default"
grep -qx 'SORVENKA_BUILD_BENCH:BOOL=OFF' "$cache" || fail "the benchmarks are on by default"
if ! cmake --build "$build" -j"$(nproc)" >"$work/build.log" 2>&1; then
    tail -n 30 "$work/build.log"
    stop "the plain build failed"
fi
[ -x "$build/app/sorvenka" ] || fail "no program in $build/app"
for made in "$build/tests" "$build/bench"; do
    [ -e "$made" ] && fail "the plain build made $made"
done

# Both packages, each with its program hardened; the .deb as lintian sees it.
make_package DEB "$build" "$work/deb"
deb=$(ls "$work"/deb/sorvenka_*.deb 2>/dev/null)
if [ -f "$deb" ]; then
    mkdir -p "$work/deb/root"
    dpkg-deb -x "$deb" "$work/deb/root"
    sh "$here/check-hardening.sh" "$work/deb/root/usr/bin/sorvenka" "$build" || fail "the .deb's hardening"
    sh "$here/check-lintian.sh" "$deb" || fail "lintian"
else
    fail "no .deb from the plain build"
fi
make_package RPM "$build" "$work/rpm"
rpm=$(ls "$work"/rpm/sorvenka-*.rpm 2>/dev/null)
if [ -f "$rpm" ]; then
    mkdir -p "$work/rpm/root"
    (cd "$work/rpm/root" && rpm2cpio "$rpm" | cpio -idm --quiet) || fail "rpm2cpio | cpio failed"
    sh "$here/check-hardening.sh" "$work/rpm/root/usr/bin/sorvenka" "$build" || fail "the rpm's hardening"
else
    fail "no rpm from the plain build"
fi

finish "a plain configure builds the program, the .deb and the rpm, hardened"
