#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream metadata validates with no issue at any level, pedantic ones
# included, but the two that checking.sh explains; its newest release is the
# project's version; it names its developer; and every English text it
# carries has a Russian twin.
#   check-metainfo.sh FILE.metainfo.xml VERSION
set -u
file=$1
version=$2
. "$(dirname "$0")/checking.sh"

appstream_validate validate --no-net --pedantic "$file"

newest=$(sed -n 's/.*<release [^>]*version="\([^"]*\)".*/\1/p' "$file" | head -n 1)
[ "$newest" = "$version" ] || fail "newest release is '$newest', the project is at $version"

# Before AppStream 1.0 the developer is a <developer_name>, from 1.0 on a
# <developer> with <name>s (packaging/metadata.cmake); neither validator
# asks for one that is missing.
grep -Eq '<developer_name>|<developer id="[^"]+">' "$file" || fail "no developer named"

# Captions come with screenshots, which the metadata leaves out while the
# project has no public address to show them from.
for tag in name summary developer_name p caption; do
    english=$(grep -o "<$tag>" "$file" | wc -l)
    russian=$(grep -o "<$tag xml:lang=\"ru\">" "$file" | wc -l)
    case $tag in
        developer_name | caption) needed=0 ;;
        *) needed=1 ;;
    esac
    if [ "$english" -lt "$needed" ] || [ "$english" -ne "$russian" ]; then
        fail "<$tag>: $english in English, $russian in Russian"
    fi
done
finish "$file validates and is in Russian too"
