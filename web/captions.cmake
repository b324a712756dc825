# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's captions for a page's HTML, from the content's headers that
# the Qt screens take them from, so that a caption changed there changes the
# page too, and the page still shows it before any script runs. Read when
# the site is made (site.cmake, on every build), so an edited header needs
# no new configure; the header stays the one list of them, where a list here
# would be a second. Each @kName@ of a page is the constant kName, found as
#     inline constexpr std::u16string_view kName = u"text";
# on one line, the text written out or as \uXXXX; anything else stops the
# build naming the caption, so a renamed constant cannot leave a stale page.
include_guard()

# Sets, in the caller's scope, a variable kName to the HTML text of each
# caption the page TEMPLATE names, read from HEADERS.
function(read_page_captions template headers)
    file(READ ${template} page)
    string(REGEX MATCHALL "@k[A-Za-z0-9]+@" named "${page}")
    if(NOT named)
        return()
    endif()
    list(REMOVE_DUPLICATES named)
    # The C++ semicolons as a character CMake does not split its lists at,
    # so that a match stays one item.
    string(ASCII 1 semicolon)
    set(sources "")
    foreach(header IN LISTS headers)
        file(READ ${header} text)
        string(REPLACE ";" "${semicolon}" text "${text}")
        string(APPEND sources "${text}")
    endforeach()
    set(hex "[0-9A-Fa-f]")
    # A caption's text: no quote, backslash, line end or semicolon, but for
    # the escapes of whole UTF-16 code units.
    set(plain "[^\"\\\\${semicolon}\n]")
    set(escape "\\\\u${hex}${hex}${hex}${hex}")
    foreach(placeholder IN LISTS named)
        string(REPLACE "@" "" name "${placeholder}")
        set(form "\ninline constexpr std::u16string_view ${name} = u\"(${plain}|${escape})*\"${semicolon}\n")
        string(REGEX MATCHALL "${form}" found "${sources}")
        list(LENGTH found count)
        if(NOT count EQUAL 1)
            list(JOIN headers ", " searched)
            message(FATAL_ERROR "${template} shows the caption ${name}, but ${searched} "
                                "define it ${count} times as \"inline constexpr std::u16string_view ${name} "
                                "= u\"text\";\" on one line")
        endif()
        string(REGEX REPLACE "^[^\"]*\"(.*)\"${semicolon}\n$" "\\1" text "${found}")
        string(REPLACE "&" "&amp;" text "${text}")
        string(REPLACE "<" "&lt;" text "${text}")
        string(REPLACE ">" "&gt;" text "${text}")
        # The browser reads a character reference as the code unit itself.
        string(REGEX REPLACE "\\\\u(${hex}${hex}${hex}${hex})" "&#x\\1;" text "${text}")
        set(${name} "${text}" PARENT_SCOPE)
    endforeach()
endfunction()
