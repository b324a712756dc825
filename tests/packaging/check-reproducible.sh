#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The packager's build once more, from a copy of the source in another folder
# at another depth, with its build tree inside it as the README has it: its
# .deb and rpm have to be the same bytes as those of the first build
# (check-packager-build.sh's, in FIRST_WORK_DIR), and both carry the time of
# the commit, or SOURCE_DATE_EPOCH where it is set; without either (a tree
# with no git history) the check is skipped.
#   check-reproducible.sh SOURCE_DIR WORK_DIR GENERATOR FIRST_WORK_DIR
set -u
source=$1
work=$2
generator=$3
first=$4
here=$(realpath "$(dirname "$0")")
. "$here/checking.sh"

first_deb=$(ls "$first"/deb/sorvenka_*.deb 2>/dev/null)
first_rpm=$(ls "$first"/rpm/sorvenka-*.rpm 2>/dev/null)
if [ ! -f "$first_deb" ] || [ ! -f "$first_rpm" ]; then
    stop "no .deb and rpm of the packager's build in $first"
fi

wanted=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct 2>/dev/null)}
if [ -z "$wanted" ]; then
    echo "SKIP: neither a commit nor SOURCE_DATE_EPOCH gives the packages a time of their own"
    exit 77
fi
rm -rf "$work"
mkdir -p "$work/control"
dpkg-deb -e "$first_deb" "$work/control"
epoch=$(stat -c %Y "$work/control/control")
[ "$epoch" = "$wanted" ] || fail "the .deb's time is $epoch, not the commit's $wanted"
buildtime=$(rpm -qp --qf '%{BUILDTIME}' "$first_rpm" 2>/dev/null)
[ "$buildtime" = "$wanted" ] || fail "the rpm's build time is $buildtime, not the commit's $wanted"

# The tree as it is, uncommitted changes included, without build trees. Its
# files are a day older than the package's time, as in a checkout that the
# commit was pulled into: the times of the files reach no package.
copy=$work/another/folder/sorvenka
mkdir -p "$copy"
if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
    (cd "$source" && git ls-files -z --cached --others --exclude-standard | cpio -0pd --quiet "$copy")
else
    tar -C "$source" --exclude='./build*' -cf - . | tar -C "$copy" -xf -
fi
find "$copy" -exec touch -h -d "@$((epoch - 86400))" {} +

# The copy's own commit may be out of reach: it takes the first's time.
if ! SOURCE_DATE_EPOCH=$epoch sh "$here/check-packager-build.sh" "$copy" "$copy/build-again" "$generator" \
    >"$work/packager-build.log" 2>&1; then
    cat "$work/packager-build.log"
    stop "the packager's build of the copy failed"
fi
sh "$here/compare-packages.sh" "$first_deb" "$copy"/build-again/deb/sorvenka_*.deb "$work/deb-differences" ||
    fail "the .deb built again in another folder differs"
sh "$here/compare-packages.sh" "$first_rpm" "$copy"/build-again/rpm/sorvenka-*.rpm "$work/rpm-differences" ||
    fail "the rpm built again in another folder differs"
finish "the .deb and the rpm built again in another folder are the same bytes, of time $epoch"
