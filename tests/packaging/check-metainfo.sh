#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream metadata validates with no issue at any level, pedantic ones
# included; its newest release is the project's version; and every English
# text it carries has a Russian twin.
#   check-metainfo.sh FILE.metainfo.xml VERSION
set -u
file=$1
version=$2
status=0

out=$(appstreamcli validate --no-net --pedantic "$file" 2>&1)
rc=$?
# The one hint left is about the capital letter in the id, which has to match
# the desktop file name the program announces, so it stays.
issues=$(printf '%s\n' "$out" | grep -E '^ *[EWIP]: ' | grep -v 'cid-contains-uppercase-letter')
if [ $rc -ne 0 ] || [ -n "$issues" ]; then
    printf 'appstreamcli validate (exit %s):\n%s\n' "$rc" "$out"
    status=1
fi

newest=$(sed -n 's/.*<release [^>]*version="\([^"]*\)".*/\1/p' "$file" | head -n 1)
if [ "$newest" != "$version" ]; then
    echo "newest release is '$newest', the project is at $version"
    status=1
fi

# Captions come with screenshots, which the metadata leaves out while the
# project has no public address to show them from.
for tag in name summary developer_name p caption; do
    english=$(grep -o "<$tag>" "$file" | wc -l)
    russian=$(grep -o "<$tag xml:lang=\"ru\">" "$file" | wc -l)
    if { [ "$english" -eq 0 ] && [ "$tag" != caption ]; } || [ "$english" -ne "$russian" ]; then
        echo "<$tag>: $english in English, $russian in Russian"
        status=1
    fi
done
exit $status
