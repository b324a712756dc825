// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/plainline.h"

namespace {

enum class CharClass { Kept, Space, Invisible };

constexpr CharClass classOf(char16_t c) noexcept
{
    // Letters, digits and marks of Latin and Cyrillic first: nearly all of a chat.
    if ((c > u' ' && c < u'\u007F') || (c >= u'\u0400' && c <= u'\u04FF'))
        return CharClass::Kept;
    if (c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u0085' || c == u'\u00A0' || c == u'\u1680' ||
        (c >= u'\u2000' && c <= u'\u200A') || c == u'\u2028' || c == u'\u2029' || c == u'\u202F' || c == u'\u205F' ||
        c == u'\u3000')
        return CharClass::Space;
    if ((c >= u'\u200B' && c <= u'\u200F') || (c >= u'\u202A' && c <= u'\u202E') ||
        (c >= u'\u2060' && c <= u'\u2064') || (c >= u'\u2066' && c <= u'\u2069') || c == u'\uFEFF' || c < u' ' ||
        c == u'\u007F')
        return CharClass::Invisible;
    return CharClass::Kept;
}

}  // namespace

void appendPlainLine(std::u16string& out, std::u16string_view text)
{
    // Whole runs of kept characters are appended at once: a pasted chat
    // is mostly such runs, and is read a character at a time only here.
    const std::size_t start = out.size();
    const char16_t* const begin = text.data();
    const char16_t* const end = begin + text.size();
    bool spacePending = false;
    for (const char16_t* p = begin; p != end;) {
        const CharClass kind = classOf(*p);
        if (kind != CharClass::Kept) {
            spacePending = spacePending || kind == CharClass::Space;
            ++p;
            continue;
        }
        const char16_t* run = p;
        while (p != end && classOf(*p) == CharClass::Kept)
            ++p;
        if (spacePending && out.size() > start)
            out += u' ';
        spacePending = false;
        out.append(run, static_cast<std::size_t>(p - run));
    }
}

std::u16string plainLine(std::u16string_view text)
{
    std::u16string line;
    appendPlainLine(line, text);
    return line;
}
