#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry passes desktop-file-validate without a single remark, and
# each text a menu shows has a Russian version beside the English one.
#   check-desktop-entry.sh ENTRY.desktop
set -u
entry=$1
. "$(dirname "$0")/../support/checking.sh"

if ! out=$(desktop-file-validate "$entry" 2>&1) || [ -n "$out" ]; then
    printf 'desktop-file-validate:\n%s\n' "$out"
    fail "desktop-file-validate has remarks on $entry"
fi

for key in GenericName Comment Keywords; do
    for variant in "$key" "${key}[ru]"; do
        grep -qF "$variant=" "$entry" || fail "no $variant in $entry"
    done
done
finish "$entry is valid and in Russian too"
