#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package into a directory of its own and checks its control
# fields, its file list and, unpacked, its tree; then, from a hardened build,
# lintian on it and the hardening of its program. Leaves the list of its
# files in WORK_DIR/files.txt for the rpm's check.
#   check-deb.sh BUILD_DIR SOURCE_DIR WORK_DIR VERSION hardened|unhardened
set -u
build=$1
source=$2
work=$3
version=$4
hardened=$5
. "$(dirname "$0")/checking.sh"

make_package DEB "$build" "$work"
arch=$(dpkg --print-architecture)
deb=$work/sorvenka_${version}_$arch.deb
[ -f "$deb" ] || { ls -l "$work"; stop "no $deb"; }

field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = sorvenka ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
# The project has no public home or mail address yet: the maintainer is a
# name alone, and there is no homepage.
field Maintainer | grep -Eq '^[^<>@]*[^<>@ ]$' || fail "Maintainer: $(field Maintainer)"
[ -z "$(field Homepage)" ] || fail "Homepage: $(field Homepage)"
dpkg-deb -f "$deb" >"$work/control"
sh "$(dirname "$0")/check-addresses.sh" "$work/control" || fail "addresses in the control fields"
[ "$(field Description | wc -l)" -ge 2 ] || fail "Description has no long part: $(field Description)"
long=$(field Description | LC_ALL=C.UTF-8 grep -E '^.{81}')
[ -z "$long" ] || fail "Description lines longer than 80 columns: $long"

# Dependencies computed from the binary, plus what it loads at run time.
depends=$(field Depends)
names=$(printf '%s\n' "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//')
# Where the 64-bit time_t transition renamed a library, its name ends in t64.
for package in libc6 'libstdc\+\+6' libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2; do
    printf '%s\n' "$names" | grep -Eqx "$package(t64)?" || fail "Depends lacks $package: $depends"
done
# Qt picks its Wayland platform only where the plugin is installed.
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"
# The pictures are bitmaps made at build time: no SVG renderer at run time.
! printf '%s\n' "$names" | grep -q svg || fail "Depends on an SVG library: $depends"

contents=$work/contents.txt
dpkg-deb -c "$deb" >"$contents"
for path in \
    ./usr/bin/sorvenka \
    ./usr/share/applications/org.sorvenka.Sorvenka.desktop \
    ./usr/share/metainfo/org.sorvenka.Sorvenka.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.sorvenka.Sorvenka.svg \
    ./usr/share/icons/hicolor/16x16/apps/org.sorvenka.Sorvenka.png \
    ./usr/share/icons/hicolor/24x24/apps/org.sorvenka.Sorvenka.png \
    ./usr/share/icons/hicolor/32x32/apps/org.sorvenka.Sorvenka.png \
    ./usr/share/icons/hicolor/48x48/apps/org.sorvenka.Sorvenka.png \
    ./usr/share/icons/hicolor/64x64/apps/org.sorvenka.Sorvenka.png \
    ./usr/share/icons/hicolor/128x128/apps/org.sorvenka.Sorvenka.png \
    ./usr/share/icons/hicolor/256x256/apps/org.sorvenka.Sorvenka.png \
    ./usr/share/doc/sorvenka/copyright \
    ./usr/share/doc/sorvenka/changelog.gz \
    ./usr/share/man/man1/sorvenka.1.gz \
    ./usr/share/man/ru/man1/sorvenka.1.gz; do
    grep -Eq " $path\$" "$contents" || fail "the package lacks $path"
done
grep -Eq '^-rwxr-xr-x root/root .* \./usr/bin/sorvenka$' "$contents" \
    || fail "the program is not an executable owned by root: $(grep ' ./usr/bin/sorvenka$' "$contents")"
loose=$(grep '^d' "$contents" | grep -v '^drwxr-xr-x root/root ')
[ -z "$loose" ] || fail "folders not rwxr-xr-x root/root: $loose"
outside=$(awk '{ print $NF }' "$contents" | grep -Ev '^\./(usr/?.*)?$')
[ -z "$outside" ] || fail "files outside /usr: $outside"
grep -Eq ' \./usr/local(/|$)' "$contents" && fail "files under /usr/local"
strays=$(grep -E 'tst_|bench|iconrender' "$contents")
[ -z "$strays" ] || fail "build-only files in the package: $strays"

root=$work/root
mkdir -p "$root"
dpkg-deb -x "$deb" "$root"
# Everything but the folders, as absolute paths.
(cd "$root" && find . ! -type d | sed 's|^\.||' | sort) >"$work/files.txt"
file -b "$root/usr/bin/sorvenka" | grep -q ', stripped' || fail "the program is not stripped"
sh "$(dirname "$0")/check-tree.sh" "$root" "$source" "$version" || fail "the unpacked tree"
if [ "$hardened" = hardened ]; then
    sh "$(dirname "$0")/check-lintian.sh" "$deb" || fail "lintian"
    sh "$(dirname "$0")/check-hardening.sh" "$root/usr/bin/sorvenka" "$build" || fail "the hardening"
else
    echo "an unhardened build: lintian and hardening-check are for the hardened one"
fi

finish "$deb is in order"
