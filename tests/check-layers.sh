#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check passes the project's own tree, and fails a small tree for
# each include against the layers, naming the file, the line and the rule.
# Usage: check-layers.sh PATH-TO-check-layers
set -u
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
. "$(dirname "$0")/support/checking.sh"

"$check" || fail "the project's tree does not pass"

# A tree whose files include only what their layers may.
make_tree() {
    rm -rf "${tree:?}"/*
    mkdir -p "$tree/content" "$tree/core" "$tree/screenkit" "$tree/drill" "$tree/app"
    printf '#include <array>\n' >"$tree/content/item.h"
    printf '#include "content/item.h"\n#include <string>\n' >"$tree/core/rules.h"
    printf '#include "content/item.h"\n#include <QWidget>\n' >"$tree/screenkit/controls.h"
    printf '#include "core/rules.h"\n#include "screenkit/controls.h"\n' >"$tree/drill/screen.cpp"
    printf '#include "drill/screen.h"\n#include "core/rules.h"\n' >"$tree/app/main.cpp"
}

make_tree
"$check" "$tree" || fail "a tree within the layers does not pass"

# Each row: the file, the line added at its end, and what the message must say.
while IFS='|' read -r file line says; do
    make_tree
    printf '%s\n' "$line" >>"$tree/$file"
    if out="$("$check" "$tree" 2>&1)"; then
        fail "$file with '$line' passes"
    elif ! printf '%s' "$out" | grep -qF "$says"; then
        fail "$file with '$line' says: $out"
    fi
done <<'ROWS'
content/item.h|#include "core/rules.h"|content/item.h:2: includes "core/rules.h", but content/ may include only content/ (each library uses only those below it: content <- core <- screenkit <- drill <- app)
core/rules.h|#include "drill/screen.h"|core/rules.h:3: includes "drill/screen.h", but core/ may include only content/ and core/
core/rules.h|  #  include "screenkit/controls.h"|core/rules.h:3: includes "screenkit/controls.h"
screenkit/controls.h|#include "drill/screen.h"|but screenkit/ may include only content/, core/ and screenkit/
drill/screen.cpp|#include "app/menuscreen.h"|but drill/ may include only content/, core/, screenkit/ and drill/
app/main.cpp|#include "tests/support/expected.h"|app/main.cpp:3: includes "tests/support/expected.h", but app/ may include
drill/screen.cpp|#include "screen.h"|includes "screen.h", but drill/ may include only
core/rules.h|#include <QString>|core/rules.h:3: includes a Qt header, but core/ is plain C++ without Qt
content/item.h|#include <QtCore/QString>|content/item.h:2: includes a Qt header, but content/ is plain C++
ROWS
finish "the layer check passes the tree and fails each include against the layers"
