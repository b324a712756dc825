#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The project has no public home or mail address yet, so its metadata must
# name none: no web address but the two that are not the project's (the GNU
# licences' page, which the licence notice names, and the one that names the
# format of the Debian copyright file) and no mail address at all.
#   check-addresses.sh FILE...
set -u
allowed='https://www.gnu.org/licenses/
https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'
. "$(dirname "$0")/../support/checking.sh"
for file in "$@"; do
    if [ ! -f "$file" ]; then
        fail "no $file"
        continue
    fi
    web=$(grep -Eo '[A-Za-z][A-Za-z0-9+.-]*://[^][:space:]<>"()]*' "$file" | grep -vxF "$allowed")
    mail=$(grep -Eo '[^][:space:]<>"():]+@[^][:space:]<>"()]+\.[A-Za-z]+' "$file")
    for address in $web $mail; do
        fail "$file names $address"
    done
done
finish "no address in $*"
