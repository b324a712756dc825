#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# An installed manual page reads without a single warning from man (groff's
# warnings included, as lintian asks man for them), gives whatis its NAME
# line, names the version it came with and every option the program takes,
# and names no address the project does not have.
#   check-manpage.sh PAGE.1.gz VERSION
set -u
page=$1
version=$2
. "$(dirname "$0")/checking.sh"

gzip -t "$page" || stop "$page is not gzip"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man --warnings $page:
$warnings"
lexgrog "$page" | grep -q ': "sorvenka - [^"]' || fail "whatis finds no NAME line in $page: $(lexgrog "$page")"

text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null | col -bx)
printf '%s\n' "$text" | grep -Eq "^(Sorvenka|Сорвенка) $version " || fail "$page is not the page of version $version"
for option in '-h, --help' '--version' '--variant N, --variant=N' '-platform'; do
    printf '%s\n' "$text" | grep -qF -e "$option" || fail "$page does not name $option"
done
plain=$(mktemp)
printf '%s\n' "$text" >"$plain"
sh "$(dirname "$0")/check-addresses.sh" "$plain" || fail "in $page"
rm -f "$plain"
finish "$page reads as it should"
