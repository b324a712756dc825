#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Succeeds when two packages (.deb or .rpm) are the same bytes; otherwise
# says what in them differs and fails: the archive's members, the listing of
# the files with their times, owners and modes, the files themselves and, of
# an rpm, the header's tags.
#   compare-packages.sh PACKAGE-A PACKAGE-B WORK_DIR
set -u
a=$(realpath "$1")
b=$(realpath "$2")
work=$3
cmp -s "$a" "$b" && exit 0
echo "$1 and $2 differ:"

rm -rf "$work"
mkdir -p "$work/a" "$work/b"

# say_diff WHAT FILE-A FILE-B: the lines of two listings that differ.
say_diff() {
    diff -u "$2" "$3" >"$work/diff" || { echo "$1 differ:"; sed -n '3,40p' "$work/diff"; }
}

# say_files DIR-A DIR-B: the files of two unpacked trees that differ.
say_files() {
    (cd "$1" && find . -type f | sort) >"$work/files"
    while read -r file; do
        [ -f "$2/$file" ] && ! cmp -s "$1/$file" "$2/$file" \
            && echo "file ${file#./} differs, first at $(cmp "$1/$file" "$2/$file" 2>&1 | sed 's/.* differ: //')"
    done <"$work/files"
}

case "$a" in
*.deb)
    (cd "$work/a" && ar tv "$a" >../ar-a && ar x "$a")
    (cd "$work/b" && ar tv "$b" >../ar-b && ar x "$b")
    say_diff "The ar members" "$work/ar-a" "$work/ar-b"
    for member in $(cd "$work/a" && ls); do
        cmp -s "$work/a/$member" "$work/b/$member" && continue
        echo "member $member differs"
        case "$member" in
        *.tar*)
            for side in a b; do
                mkdir -p "$work/$member-$side"
                tar -tv --full-time -f "$work/$side/$member" >"$work/$member-$side.list"
                tar -x -f "$work/$side/$member" -C "$work/$member-$side"
            done
            say_diff "Its listings" "$work/$member-a.list" "$work/$member-b.list"
            say_files "$work/$member-a" "$work/$member-b"
            ;;
        esac
    done
    ;;
*.rpm)
    # unpack_rpm SIDE PACKAGE
    unpack_rpm() {
        rpm -qp --xml "$2" >"$work/header-$1" 2>/dev/null
        rpm -qp --dump "$2" >"$work/dump-$1" 2>/dev/null
        mkdir -p "$work/$1/root"
        (cd "$work/$1/root" && rpm2cpio "$2" | cpio -idm --quiet)
    }
    unpack_rpm a "$a"
    unpack_rpm b "$b"
    say_diff "The header's tags" "$work/header-a" "$work/header-b"
    say_diff "The listings" "$work/dump-a" "$work/dump-b"
    say_files "$work/a/root" "$work/b/root"
    ;;
esac
exit 1
