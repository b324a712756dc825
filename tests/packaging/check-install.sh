#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks the installed tree.
#   check-install.sh BUILD_DIR SOURCE_DIR WORK_DIR VERSION
set -u
build=$1
source=$2
work=$3
version=$4
. "$(dirname "$0")/../support/checking.sh"

rm -rf "$work"
mkdir -p "$work"
root=$work/root
unset DESTDIR
# Under the umask of a user with a group of their own: the folders made are
# still writable by their owner alone.
if ! (umask 002 && cmake --install "$build" --prefix "$root/usr") >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    stop "cmake --install failed"
fi
writable=$(find "$root/usr" -type d -perm /022)
[ -z "$writable" ] || fail "folders writable by others than their owner: $writable"
sh "$(dirname "$0")/check-tree.sh" "$root" "$source" "$version" || fail "the installed tree"
finish "the install into $root/usr is in order"
