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

rm -rf "$work"
mkdir -p "$work"
root=$work/root
unset DESTDIR
# Under the umask of a user with a group of their own: the folders made are
# still writable by their owner alone.
if ! (umask 002 && cmake --install "$build" --prefix "$root/usr") >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    exit 1
fi
status=0
writable=$(find "$root/usr" -type d -perm /022)
if [ -n "$writable" ]; then
    echo "FAIL: folders writable by others than their owner: $writable"
    status=1
fi
sh "$(dirname "$0")/check-tree.sh" "$root" "$source" "$version" || status=1
exit "$status"
