#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's lintian, pedantic, finds nothing in the .deb at any level (error,
# warning, information, pedantic) but what no change to the package can
# mend. The project has no mail address and no web site yet, and invented
# ones would be worse than none, so
# - malformed-contact: the Maintainer field is a name alone;
# - bogus-mail-host-in-debian-changelog: the changelog's lines that name
#   who made each version carry the same name with empty brackets, the
#   format wanting an address there;
# - appstream-metadata-validation-failed (a warning, from AppStream 1.0, as
#   in Debian 13): appstreamcli fails the tree for the missing homepage, a
#   warning there that makes it exit non-zero. check-tree.sh validates the
#   same tree and lets nothing else pass (appstream_validate in checking.sh).
#   check-lintian.sh PACKAGE.deb
set -u
deb=$1
. "$(dirname "$0")/checking.sh"

# lintian warns on its own about running as root; only its tags count.
# With --fail-on none, a non-zero exit means it did not run to its verdict.
out=$(lintian --pedantic --display-info --tag-display-limit 0 --fail-on none "$deb" 2>&1)
rc=$?
left=$(printf '%s\n' "$out" | grep -E '^[A-Z]: ' \
    | grep -Ev '^E: sorvenka: (malformed-contact Maintainer |bogus-mail-host-in-debian-changelog )' \
    | grep -Ev '^W: sorvenka: appstream-metadata-validation-failed ')
if [ $rc -ne 0 ] || [ -n "$left" ]; then
    printf 'lintian (exit %s):\n%s\n' "$rc" "$out"
    fail "lintian finds more than the missing addresses"
fi
finish "lintian finds nothing in $deb but the missing addresses"
