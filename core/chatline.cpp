// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/chatline.h"

#include <algorithm>

namespace {

// No messenger writes a longer stamp ("30.12.2026, 18:05:59" at the most)
// nor a longer name before a message.
constexpr std::size_t kLongestStamp = 24;
constexpr std::size_t kLongestSender = 80;

// Day, month, year and time as messengers write them: digits with dots,
// slashes, colons, commas and spaces, and some digit.
bool isStamp(std::u16string_view text) noexcept
{
    const auto stampChar = [](char16_t c) {
        return (c >= u'0' && c <= u'9') || c == u'.' || c == u'/' || c == u':' || c == u',' || c == u' ';
    };
    return !text.empty() && text.size() <= kLongestStamp && std::all_of(text.begin(), text.end(), stampChar) &&
           std::any_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }) &&
           text.find(u':') != std::u16string_view::npos;
}

bool isSender(std::u16string_view name) noexcept { return !name.empty() && name.size() <= kLongestSender; }

std::u16string_view withoutQuoteMarks(std::u16string_view line) noexcept
{
    while (!line.empty() && line.front() == u'>') {
        line.remove_prefix(1);
        while (!line.empty() && line.front() == u' ')
            line.remove_prefix(1);
    }
    return line;
}

}  // namespace

ChatLine unwrapChatLine(std::u16string_view line) noexcept
{
    line = withoutQuoteMarks(line);
    // "Имя Фамилия, [30.12.2026 18:01]", the whole line.
    if (!line.empty() && line.back() == u']') {
        const std::size_t open = line.rfind(u", [");
        if (open != std::u16string_view::npos) {
            const std::u16string_view sender = line.substr(0, open);
            if (isSender(sender) && isStamp(line.substr(open + 3, line.size() - open - 4)))
                return {.sender = sender, .startsMessage = true, .text = {}};
        }
    }
    // "[30.12, 18:05] Имя Фамилия: " before the message's first line.
    if (!line.empty() && line.front() == u'[') {
        const std::size_t close = line.find(u"] ");
        std::size_t colon = close == std::u16string_view::npos ? close : line.find(u": ", close + 2);
        // A message that starts on the next line leaves the colon last.
        if (close != std::u16string_view::npos && colon == std::u16string_view::npos && line.back() == u':')
            colon = line.size() - 1;
        if (colon != std::u16string_view::npos && isStamp(line.substr(1, close - 1))) {
            const std::u16string_view sender = line.substr(close + 2, colon - close - 2);
            if (isSender(sender))
                return {.sender = sender, .startsMessage = true, .text = line.substr(std::min(colon + 2, line.size()))};
        }
    }
    return {.sender = {}, .startsMessage = false, .text = line};
}
