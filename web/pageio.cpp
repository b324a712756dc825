// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/pageio.h"

#include "web/pageimports.h"

#include <cstddef>
#include <string>

namespace {

std::u16string& input()
{
    static std::u16string text;
    return text;
}

}  // namespace

// Room for a text of length UTF-16 code units, for the page to write in.
SORVENKA_EXPORT(sorvenka_input) char16_t* sorvenkaInput(int length)
{
    input().assign(static_cast<std::size_t>(length < 0 ? 0 : length), u'\0');
    return input().data();
}

std::u16string_view pageInput() noexcept { return input(); }

void handText(std::u16string_view text) { pageTakeText(text.data(), textLength(text)); }
