#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/debian-archive on sample apt configurations: which Debian archive it
# finds, or that it finds none.
#   debian-archive.sh TOOL
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/support/checking.sh"

# put CASE FILE: FILE of CASE's apt folder, from the standard input.
put() {
    mkdir -p "$(dirname "$work/$1/$2")"
    cat >"$work/$1/$2"
}

# expect CASE ARCHIVE: the tool prints ARCHIVE (nothing when empty) and succeeds.
expect() {
    mkdir -p "$work/$1"
    got=$("$tool" "$work/$1" 2>&1)
    status=$?
    if [ "$status" -ne 0 ] || [ "$got" != "$2" ]; then
        fail "$1: wanted \"$2\", got \"$got\" (exit $status)"
    fi
}

# A host's deb822 files: a third party's first, and in the Debian one the
# security stanza before the release's, whose key (continuation lines)
# holds a field-like line that is no field.
put deb822 sources.list.d/debian.sources <<'EOF'
Types: deb
# http://snapshot.school.example/archive/debian-security/20250520T000000Z
URIs: http://mirror.school.example/debian-security
Suites: trixie-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb deb-src
URIs: http://mirror.school.example/debian/
Suites: trixie trixie-updates
Components: main contrib
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 URIs: http://wrong.example/debian
 .
 -----END PGP PUBLIC KEY BLOCK-----
EOF
put deb822 sources.list.d/a-nodesource.sources <<'EOF'
Types: deb
URIs: https://deb.nodesource.example/node_20.x
Suites: nodistro
Components: main
EOF
expect deb822 http://mirror.school.example/debian

# Field names in any case, several URIs, https.
put deb822-fields sources.list.d/debian.sources <<'EOF'
types: deb
uris: cdrom:[Debian_13]/ https://secure.school.example/debian
suites: stable
components: main
EOF
expect deb822-fields https://secure.school.example/debian

# Commented out, disabled, sources only: no archive.
put deb822-off sources.list.d/debian.sources <<'EOF'
# Types: deb
# URIs: http://commented.example/debian
# Suites: trixie
# Components: main

Types: deb
URIs: http://disabled.example/debian
Suites: trixie
Components: main
Enabled: no

Types: deb-src
URIs: http://sources.example/debian
Suites: trixie
Components: main
EOF
expect deb822-off ""

# The one-line format, with comments, options and a cache in front of the archive.
put one-line sources.list <<'EOF'
# deb http://commented.example/debian bookworm main
deb-src http://sources.example/debian bookworm main
deb http://mirror.school.example/debian-security bookworm-security main
deb http://mirror.school.example/debian bookworm/updates main
deb [ arch=amd64 signed-by=/usr/share/keyrings/x.gpg ] http://cache.school.example:3142/debian/ bookworm main # the cache
deb http://later.example/debian bookworm main
EOF
expect one-line http://cache.school.example:3142/debian

put one-line-options sources.list.d/debian.list <<'EOF'
deb [arch=amd64] file:/srv/debian bookworm main
deb mirror+file:/etc/apt/mirrors/debian.list bookworm main
deb [arch=amd64] http://mirror.school.example/debian bookworm main
EOF
expect one-line-options http://mirror.school.example/debian

# sources.list comes first, then the folder in the order of the names,
# whatever the format.
put order sources.list <<'EOF'
deb http://first.example/debian trixie main
EOF
put order sources.list.d/a.sources <<'EOF'
Types: deb
URIs: http://second.example/debian
Suites: trixie
Components: main
EOF
expect order http://first.example/debian
put order-folder sources.list.d/b.list <<'EOF'
deb http://third.example/debian trixie main
EOF
put order-folder sources.list.d/a.sources <<'EOF'
Types: deb
URIs: http://second.example/debian
Suites: trixie
Components: main
EOF
put order-folder sources.list.d/c.list.disabled <<'EOF'
deb http://disabled.example/debian trixie main
EOF
expect order-folder http://second.example/debian

# Ubuntu has no Debian archive; neither has a machine without sources.
put ubuntu sources.list.d/ubuntu.sources <<'EOF'
Types: deb
URIs: http://archive.ubuntu.example/ubuntu/
Suites: noble noble-updates noble-backports
Components: main restricted universe multiverse
EOF
put ubuntu sources.list <<'EOF'
# Ubuntu sources have moved to /etc/apt/sources.list.d/ubuntu.sources
EOF
expect ubuntu ""
expect none ""

# Sources that apt cannot read (a stanza without components): the tool
# fails and passes on apt's message, rather than finding no archive.
put malformed sources.list.d/debian.sources <<'EOF'
Types: deb
URIs: http://mirror.school.example/debian
Suites: trixie
EOF
if got=$("$tool" "$work/malformed" 2>&1) || ! echo "$got" | grep -q "Malformed entry"; then
    fail "malformed: wanted a failure with apt's message, got \"$got\""
fi

finish "the archive found in each sample configuration"
