#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the rpm package into a directory of its own and checks its header,
# its requirements and its files against the Debian package's (left by
# check-deb.sh in DEB_WORK_DIR), then its tree, unpacked.
#   check-rpm.sh BUILD_DIR SOURCE_DIR WORK_DIR VERSION DEB_WORK_DIR
set -u
build=$1
source=$2
work=$3
version=$4
deb_work=$5
. "$(dirname "$0")/checking.sh"

make_package RPM "$build" "$work"
arch=$(uname -m)
rpm=$work/sorvenka-$version-1.$arch.rpm
[ -f "$rpm" ] || { ls -l "$work"; stop "no $rpm"; }
deb=$(ls "$deb_work"/sorvenka_*.deb 2>/dev/null)
[ -f "$deb" ] && [ -f "$deb_work/files.txt" ] || stop "no Debian package in $deb_work to compare with"
root=$work/root
mkdir -p "$root"
(cd "$root" && rpm2cpio "$rpm" | cpio -idm --quiet) || fail "rpm2cpio | cpio failed"
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)

tag() {
    rpm -qp --qf "%{$1}" "$rpm"
}
[ "$(tag NAME)" = sorvenka ] || fail "Name: $(tag NAME)"
[ "$(tag VERSION)" = "$version" ] || fail "Version: $(tag VERSION)"
[ "$(tag ARCH)" = "$arch" ] || fail "Architecture: $(tag ARCH)"
licence=$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' "$metainfo")
[ "$(tag LICENSE)" = "$licence" ] || fail "License: $(tag LICENSE), the metadata says $licence"
[ "$(tag URL)" = "(none)" ] || fail "URL: $(tag URL)"
[ "$(tag PREFIXES)" = "(none)" ] || fail "relocatable to $(tag PREFIXES)"
rpm -qpi "$rpm" >"$work/header"
sh "$(dirname "$0")/check-addresses.sh" "$work/header" || fail "addresses in the header"

# One text each: the summary and the description are the Debian package's
# and the metadata's English ones. Compared paragraph by paragraph, each
# folded onto one line.
paragraphs() {
    awk 'BEGIN { RS = "" } { gsub(/[ \t\n]+/, " "); sub(/^ /, ""); sub(/ $/, ""); print }'
}
deb_summary=$(dpkg-deb -f "$deb" Description | head -n 1)
meta_summary=$(sed -n 's|.*<summary>\(.*\)</summary>.*|\1|p' "$metainfo")
[ "$(tag SUMMARY)" = "$deb_summary" ] || fail "Summary '$(tag SUMMARY)', the .deb's '$deb_summary'"
[ "$(tag SUMMARY)" = "$meta_summary" ] || fail "Summary '$(tag SUMMARY)', the metadata's '$meta_summary'"
tag DESCRIPTION | paragraphs >"$work/description"
dpkg-deb -f "$deb" Description | tail -n +2 | sed 's/^ //; s/^\.$//' | paragraphs >"$work/deb-description"
# The component's own description, not a release's; its English paragraphs.
awk '/<description>/ { n++ } n == 1 && /<p>/, n == 1 && /<\/p>/ { print } /<\/description>/ && n == 1 { exit }' "$metainfo" \
    | sed 's|<p>||; s|</p>|\n|; s/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g' | paragraphs >"$work/meta-description"
diff "$work/deb-description" "$work/description" >/dev/null || fail "the rpm's description is not the .deb's:
$(diff "$work/deb-description" "$work/description")"
diff "$work/meta-description" "$work/description" >/dev/null || fail "the rpm's description is not the metadata's:
$(diff "$work/meta-description" "$work/description")"

# Requirements: the libraries rpm found in the binary, with the Qt minor
# version it was built against, and the fonts by the one name that ALT and
# the Fedora family share. No rich dependency, which ALT's rpm cannot read.
[ "$(getconf LONG_BIT)" = 64 ] && bits='(64bit)' || bits=''
rpm -qpR "$rpm" >"$work/requires"
for library in libQt6Core libQt6Gui libQt6Widgets libc libstdc++; do
    grep -qxF "$library.so.6()$bits" "$work/requires" || fail "requires no $library.so.6()$bits"
done
# The pictures are bitmaps made at build time: no SVG renderer at run time.
grep -q 'Svg' "$work/requires" && fail "requires an SVG library"
grep -Eqx "libQt6Core\.so\.6\(Qt_6\.[0-9]+\)$(printf '%s' "$bits" | sed 's/[()]/\\&/g')" "$work/requires" \
    || fail "requires no Qt minor version"
grep -qx 'liberation-fonts' "$work/requires" || fail "requires no liberation-fonts"
grep -q 'RichDependencies' "$work/requires" && fail "rich dependencies"
recommends=$(rpm -qp --recommends "$rpm" | sort | tr '\n' ' ')
[ "$recommends" = "qt6-qtwayland qt6-wayland " ] || fail "Recommends: $recommends"

# The same files as the Debian package, and no folder but its own: the
# others belong to the system.
rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$rpm" >"$work/contents.txt"
grep -v '^d' "$work/contents.txt" | cut -d' ' -f2- | sort >"$work/files.txt"
diff "$deb_work/files.txt" "$work/files.txt" >/dev/null || fail "files differ from the .deb's (< .deb, > rpm):
$(diff "$deb_work/files.txt" "$work/files.txt")"
folders=$(grep '^d' "$work/contents.txt")
[ "$folders" = "drwxr-xr-x /usr/share/doc/sorvenka" ] || fail "folders owned: $folders"
grep -Eq '^-rwxr-xr-x /usr/bin/sorvenka$' "$work/contents.txt" || fail "the program is not executable"
# Read from the package, not taken as fine when the reading fails.
owners=$(rpm -qp --qf '[%{FILEUSERNAME}:%{FILEGROUPNAME}\n]' "$rpm")
[ -n "$owners" ] && ! printf '%s\n' "$owners" | grep -qvx 'root:root' \
    || fail "files not owned by root: $(printf '%s\n' "$owners" | sort -u | tr '\n' ' ')"
rpm -qpL "$rpm" | grep -qx /usr/share/doc/sorvenka/copyright || fail "the licence file is not marked as one"

file -b "$root/usr/bin/sorvenka" | grep -q ', stripped' || fail "the program is not stripped"
# Byte for byte the .deb's files, but for the program: rpmbuild strips its
# .comment section too, so it is the same build when its build id is.
build_id() {
    file -b "$1" | sed -n 's/.*BuildID\[[a-z0-9]*\]=\([0-9a-f]*\).*/\1/p'
}
[ -n "$(build_id "$root/usr/bin/sorvenka")" ] \
    && [ "$(build_id "$root/usr/bin/sorvenka")" = "$(build_id "$deb_work/root/usr/bin/sorvenka")" ] \
    || fail "the program is not the .deb's build"
while read -r path; do
    [ "$path" = /usr/bin/sorvenka ] || cmp -s "$deb_work/root$path" "$root$path" || fail "$path differs from the .deb's"
done <"$deb_work/files.txt"
sh "$(dirname "$0")/check-tree.sh" "$root" "$source" "$version" || fail "the unpacked tree"

# The rpm's own changelog says what the .deb's changelog.gz says, version by
# version, each on the same day: the headings' versions and days, then the
# items' lines without their marks.
rpm -qp --changelog "$rpm" >"$work/rpm-changelog"
gzip -dc "$root/usr/share/doc/sorvenka/changelog.gz" >"$work/deb-changelog"
sed -n 's/^\* [A-Z][a-z]* \([A-Z][a-z]*\) \([0-9]*\) \([0-9]*\) .* - \([^ ]*\)$/\4 \2 \1 \3/p' \
    "$work/rpm-changelog" >"$work/rpm-versions"
awk '/^sorvenka \(/ { v = substr($2, 2, length($2) - 2) }
     /^ -- / { sub(/.*  [A-Z][a-z]*, /, ""); print v, $1, $2, $3 }' "$work/deb-changelog" >"$work/deb-versions"
[ -s "$work/deb-versions" ] && diff "$work/deb-versions" "$work/rpm-versions" >/dev/null \
    || fail "the rpm's changelog has other versions or days than the .deb's (< .deb, > rpm):
$(diff "$work/deb-versions" "$work/rpm-versions")"
sed -n 's/^  \* //p; s/^    //p' "$work/deb-changelog" >"$work/deb-items"
sed -n 's/^- //p; s/^  //p' "$work/rpm-changelog" >"$work/rpm-items"
[ -s "$work/deb-items" ] && diff "$work/deb-items" "$work/rpm-items" >/dev/null \
    || fail "the rpm's changelog says other things than the .deb's (< .deb, > rpm):
$(diff "$work/deb-items" "$work/rpm-items")"

finish "$rpm is in order"
