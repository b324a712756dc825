// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/filledword.h"

std::u16string filledWord(std::u16string_view prompt, std::u16string_view letter)
{
    std::u16string word(prompt);
    const std::size_t gap = word.find(u'.');
    if (gap == std::u16string::npos)
        return word;
    const std::size_t end = word.find_first_not_of(u'.', gap);
    word.replace(gap, (end == std::u16string::npos ? word.size() : end) - gap, letter);
    return word;
}

std::u16string filledWord(const DrillItem& item) { return filledWord(item.prompt, item.answer); }
