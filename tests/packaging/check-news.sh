#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# NEWS, which the packages' changelogs are made from, agrees with the rest:
# its newest released version is the project's, each version it lists the
# AppStream metadata lists on the same day (and the other way round), newest
# first, and no day is later than the last commit, where there is a history.
# Nor does it name an address.
#   check-news.sh NEWS METAINFO VERSION SOURCE_DIR
set -u
news=$1
metainfo=$2
version=$3
source=$4
. "$(dirname "$0")/checking.sh"

# "VERSION DATE" for each release, as written.
released=$(sed -n 's/^\([0-9][0-9.]*\) (\([0-9-]*\))$/\1 \2/p' "$news")
listed=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo")
[ -n "$released" ] || fail "NEWS lists no released version"
newest=$(printf '%s\n' "$released" | head -n 1 | cut -d' ' -f1)
[ "$newest" = "$version" ] || fail "the newest version in NEWS is $newest, the project is at $version"
[ "$released" = "$listed" ] || fail "NEWS and the metadata list different releases:
NEWS:
$released
metadata:
$listed"
sorted=$(printf '%s\n' "$released" | sort -t' ' -k2,2r -k1,1Vr)
[ "$released" = "$sorted" ] || fail "NEWS is not newest first"

last=$(git -C "$source" log -1 --format=%cd --date=short 2>/dev/null)
if [ -n "$last" ]; then
    # Days as numbers (YYYYMMDD), which sh compares.
    while read -r v day; do
        [ "$(echo "$day" | tr -d -)" -gt "$(echo "$last" | tr -d -)" ] \
            && fail "$v is dated $day, after the last commit ($last)"
    done <<RELEASES
$released
RELEASES
fi
# It goes into the packages, so it names no address the project lacks.
sh "$(dirname "$0")/check-addresses.sh" "$news" || fail "addresses in $news"
finish "NEWS agrees with version $version and the metadata"
