#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's captions come from the content's headers: the project's
# page finds every caption it names and shows the desktop's texts; a small
# fixture shows the texts filled in as HTML, and a caption missing, defined
# twice or spread over two lines stopping the build with its name.
# Usage: page-captions.sh CMAKE PROJECT-SOURCE-DIR
set -u
cmake="$1"
root="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/support/checking.sh"

# fill TEMPLATE HEADER...: the page TEMPLATE with its captions from the
# headers, in $work/page, what CMake said in $work/said.
cat >"$work/fill.cmake" <<'END'
include(${MODULE})
read_page_captions(${TEMPLATE} "${HEADERS}")
configure_file(${TEMPLATE} ${OUT} @ONLY)
END
fill() {
    template="$1"
    shift
    headers="$(printf '%s;' "$@")"
    rm -f "$work/page"
    "$cmake" -DMODULE="$root/web/captions.cmake" -DTEMPLATE="$template" -DHEADERS="${headers%;}" \
        -DOUT="$work/page" -DVERSION=9.9 -P "$work/fill.cmake" >"$work/said" 2>&1
}
shows() {
    grep -qF -- "$1" "$work/page"
}
said() {
    tr '\n' ' ' <"$work/said" | grep -qF -- "$1"
}

check "the project's page finds every caption it names" \
    fill "$root/web/index.html.in" "$root/content/captions.h" "$root/content/drillitem.h"
# The texts the start and drill screens show, as the page has them.
for text in '<title>Сорвенка</title>' '<h1 id="heading"> Лимпара</h1>' '<legend>Выберите вариант</legend>' \
    'alt="Сова"' '>Нажмите на номер варианта</p>' '>&#x0435;</button>' '>&#x0438;</button>' \
    'hidden>Правильных ответов - <span id="score-value">' '<span>Время - <span id="seconds">0</span>' \
    '>Повторить</button>' '>Выход</button>'; do
    check "the project's page shows $text" shows "$text"
done
check "the project's page keeps its own texts and settings" shows 'Сорвенка 9.9 · лицензии'
check "no caption's name is left on the project's page" sh -c "! grep -q '@k[A-Za-z0-9]*@' '$work/page'"

cat >"$work/one.h" <<'END'
// A header.
#pragma once

inline constexpr std::u16string_view kPlain = u"  две  части ";
inline constexpr std::u16string_view kMarked = u"a<b & c>d";
inline constexpr std::u16string_view kEscaped = u"\u0435и\u0438";
inline constexpr std::u16string_view kPlainer = u"другая";
inline constexpr std::u16string_view kWrapped =
    u"на второй строке";
inline constexpr std::u16string_view kTwice = u"раз";
END
cat >"$work/two.h" <<'END'
// Another header.
inline constexpr std::u16string_view kSecond = u"из второго";
inline constexpr std::u16string_view kTwice = u"два";
END

printf '<p>[@kPlain@][@kMarked@][@kEscaped@][@kSecond@][@kPlain@] @VERSION@</p>\n' >"$work/fixture.in"
check "a fixture's captions are filled in" fill "$work/fixture.in" "$work/one.h" "$work/two.h"
check "each caption as HTML text, every space kept, escapes as character references" \
    shows '<p>[  две  части ][a&lt;b &amp; c&gt;d][&#x0435;и&#x0438;][из второго][  две  части ] 9.9</p>'

# refused TEMPLATE-TEXT NAME WHY: a page naming a caption badly stops with
# its name.
refused() {
    printf '%s\n' "$1" >"$work/bad.in"
    if fill "$work/bad.in" "$work/one.h" "$work/two.h"; then
        fail "a page with $3 is made"
    else
        check "a page with $3 stops, naming $2" said "caption $2,"
    fi
    check "a page with $3 is not written" test ! -e "$work/page"
}
refused '<p>@kPlain@ @kGone@</p>' kGone 'a caption no header defines'
refused '<p>@kPlai@</p>' kPlai 'a caption named by the start of another'
refused '<p>@kTwice@</p>' kTwice 'a caption both headers define'
refused '<p>@kWrapped@</p>' kWrapped 'a caption over two lines'

finish "the web page takes its captions from the content's headers"
