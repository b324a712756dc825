#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed tree, wherever it came from (an install into a prefix,
# the unpacked .deb, the unpacked rpm): everything the desktop entry and the
# AppStream metadata name is there (the program, the entry itself, the icon
# at every size, each PNG really that size, and the screenshots, where the
# repository has them); the entry and the metadata pass their validators as
# installed; the metadata names no address the project does not own; and
# the manual pages and the changelog are there and read as they should.
#   check-tree.sh ROOT SOURCE_DIR VERSION
set -u
root=$1
source=$2
version=$3
here=$(dirname "$0")
prefix=$root/usr
. "$here/checking.sh"

metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml 2>/dev/null)
[ "$(printf '%s\n' "$metainfo" | grep -c .)" -eq 1 ] || stop "expected one metainfo file, found: $metainfo"
element() {
    sed -n "s|.*<$1[^>]*>\([^<]*\)</$1>.*|\1|p" "$metainfo"
}
id=$(element id)
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "metainfo file $(basename "$metainfo") does not carry its id $id"

desktop_id=$(element launchable)
entry=$prefix/share/applications/$desktop_id
[ "$desktop_id" = "$id.desktop" ] || fail "launchable $desktop_id is not named after the id $id"
[ -f "$entry" ] || stop "no desktop entry $entry"

key() {
    sed -n "s/^$1=//p" "$entry" | head -n 1
}
exec_name=$(key Exec | cut -d' ' -f1)
binary=$(element binary)
for program in "$exec_name" "$(key TryExec)" "$binary"; do
    case $program in
        */*) path=$root$program ;;
        *) path=$prefix/bin/$program ;;
    esac
    [ -x "$path" ] && [ -f "$path" ] || fail "program '$program' is not installed as $path"
done
[ "$binary" = "$exec_name" ] || fail "metainfo provides '$binary', the entry runs '$exec_name'"

icon=$(key Icon)
[ -n "$icon" ] || fail "the entry names no icon"
hicolor=$prefix/share/icons/hicolor
svg=$hicolor/scalable/apps/$icon.svg
file -b "$svg" | grep -q 'SVG' || fail "no SVG icon at $svg"
for size in 16 24 32 48 64 128 256; do
    png=$hicolor/${size}x$size/apps/$icon.png
    if [ ! -f "$png" ]; then
        fail "no $size px icon at $png"
        continue
    fi
    described=$(file -b "$png")
    case $described in
        "PNG image data, $size x $size, "*) ;;
        *) fail "$png: $described" ;;
    esac
done

# The entry and the metadata as they were installed, each on its own and
# together as a tree: the launchable entry found where a software centre
# looks for it.
sh "$here/check-desktop-entry.sh" "$entry" || fail "the installed desktop entry"
sh "$here/check-metainfo.sh" "$metainfo" "$version" || fail "the installed metadata"
appstream_validate validate-tree --no-net "$root"
sh "$here/check-addresses.sh" "$metainfo" "$entry" "$prefix"/share/doc/*/copyright || fail "addresses in the metadata"

# The manual page in English and in Russian, where man looks for each.
for page in man1/sorvenka.1.gz ru/man1/sorvenka.1.gz; do
    if [ -f "$prefix/share/man/$page" ]; then
        sh "$here/check-manpage.sh" "$prefix/share/man/$page" "$version" || fail "the manual page $page"
    else
        fail "no manual page $prefix/share/man/$page"
    fi
done

# The changelog, in Debian's format, from the project's version down.
changelog=$prefix/share/doc/sorvenka/changelog.gz
if [ -f "$changelog" ]; then
    text=$(mktemp)
    gzip -dc "$changelog" >"$text" || fail "$changelog is not gzip"
    for field in Source:sorvenka "Version:$version"; do
        value=$(dpkg-parsechangelog -l "$text" -S "${field%%:*}" 2>&1)
        [ "$value" = "${field#*:}" ] || fail "$changelog: ${field%%:*} $value"
    done
    rm -f "$text"
else
    fail "no changelog $changelog"
fi

# Screenshots are published under the names they have in docs/screenshots;
# once they are in the repository, each one the metadata shows must be there.
shots=$source/docs/screenshots
if [ -f "$shots/start-100.png" ]; then
    for url in $(element image); do
        name=${url##*/}
        file -b "$shots/$name" 2>/dev/null | grep -q '^PNG image data' \
            || fail "screenshot $name named in the metadata is not in docs/screenshots"
    done
fi

finish "installed tree in $root is complete"
