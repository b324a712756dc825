#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check passes the project's own tree, and fails a small tree for
# each include against the layers, naming the file, the line and the rule,
# in whichever of a layer's files the include is.
# Usage: check-layers.sh PATH-TO-check-layers
set -u
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
. "$(dirname "$0")/support/checking.sh"

"$check" || fail "the project's tree does not pass"

# A tree whose files include only what their layers may, several files to a
# layer and several lines to a file, so that a fault in a layer's second or
# third file, on a later line, must be named by that file and that line.
make_tree() {
    rm -rf "${tree:?}"/*
    mkdir -p "$tree/content" "$tree/core" "$tree/screenkit" "$tree/drill" "$tree/app"
    printf '// Bank.\n#include <array>\n' >"$tree/content/bank.h"
    printf '// An item.\n#include "content/bank.h"\n\n#include <string>\n' >"$tree/content/item.h"
    printf '#include "content/item.h"\n\n#include <array>\n#include <cstdint>\n' >"$tree/content/table.cpp"
    printf '#include "content/item.h"\n#include <string>\n' >"$tree/core/answer.h"
    printf '#include "core/rules.h"\n\n#include "content/table.h"\n' >"$tree/core/rules.cpp"
    printf '#pragma once\n\n#include "core/answer.h"\n#include <vector>\n' >"$tree/core/rules.h"
    printf '#include "content/item.h"\n#include <QWidget>\n' >"$tree/screenkit/controls.h"
    printf '#include "screenkit/controls.h"\n\n#include <QFont>\n' >"$tree/screenkit/fonts.cpp"
    printf '#include "core/rules.h"\n#include "screenkit/controls.h"\n' >"$tree/drill/keys.cpp"
    printf '#include "drill/screen.h"\n\n#include "drill/keys.h"\n#include <QLabel>\n' >"$tree/drill/screen.cpp"
    printf '#include "drill/screen.h"\n#include "core/rules.h"\n' >"$tree/app/main.cpp"
    printf '#include "app/menu.h"\n\n#include "screenkit/fonts.h"\n#include <QRadioButton>\n' >"$tree/app/menu.cpp"
}

make_tree
"$check" "$tree" || fail "a tree within the layers does not pass"

# Each row: the file, the line put into it before its last line, and how
# the one message must begin.
while IFS='|' read -r file line says; do
    make_tree
    last="$(tail -n 1 "$tree/$file")"
    sed -i '$d' "$tree/$file"
    printf '%s\n%s\n' "$line" "$last" >>"$tree/$file"
    if out="$("$check" "$tree" 2>&1)"; then
        fail "$file with '$line' passes"
    elif [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ] || ! printf '%s' "$out" | grep -q "^$says"; then
        fail "$file with '$line' says: $out"
    fi
done <<'ROWS'
content/bank.h|#include "core/rules.h"|content/bank.h:2: includes "core/rules.h", but content/ may include only content/ (each library uses only those below it: content <- core <- screenkit <- drill <- app)$
content/table.cpp|#include "core/rules.h"|content/table.cpp:4: includes "core/rules.h", but content/ may include only content/ (each
core/rules.h|#include "drill/screen.h"|core/rules.h:4: includes "drill/screen.h", but core/ may include only content/ and core/ (
core/rules.cpp|  #  include "screenkit/controls.h"|core/rules.cpp:3: includes "screenkit/controls.h", but core/
screenkit/fonts.cpp|#include "drill/screen.h"|screenkit/fonts.cpp:3: includes "drill/screen.h", but screenkit/ may include only content/, core/ and screenkit/ (
drill/screen.cpp|#include "app/menuscreen.h"|drill/screen.cpp:4: includes "app/menuscreen.h", but drill/ may include only content/, core/, screenkit/ and drill/ (
drill/keys.cpp|#include "app/menuscreen.h"|drill/keys.cpp:2: includes "app/menuscreen.h", but drill/
app/menu.cpp|#include "tests/support/expected.h"|app/menu.cpp:4: includes "tests/support/expected.h", but app/ may include only content/, core/, screenkit/, drill/ and app/ (
drill/screen.cpp|#include "screen.h"|drill/screen.cpp:4: includes "screen.h", but drill/ may include only
core/rules.h|#include <QString>|core/rules.h:4: includes a Qt header, but core/ is plain C++ without Qt (content/ and core/ link no Qt)$
content/table.cpp|#include <QtCore/QString>|content/table.cpp:4: includes a Qt header, but content/ is plain C++
ROWS

# Faults in two files of one layer, two in one file, and one in another
# layer: each is named by its own file and line, and nothing else is.
make_tree
printf '#include "drill/keys.h"\n' >>"$tree/core/rules.cpp"
printf '#include "app/menu.h"\n#include <QObject>\n' >>"$tree/core/rules.h"
printf '#include "app/menu.h"\n' >>"$tree/drill/screen.cpp"
out="$("$check" "$tree" 2>&1)" && fail "a tree with four faults passes"
named="$(printf '%s\n' "$out" | cut -d: -f1,2 | sort | tr '\n' ' ')"
[ "$named" = "core/rules.cpp:4 core/rules.h:5 core/rules.h:6 drill/screen.cpp:5 " ] ||
    fail "four faults are named as: $out"
finish "the layer check passes the tree and fails each include against the layers, each named by its file and line"
