// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// The two answer letters, Cyrillic U+0435 and U+0438; they are also the
// captions of the answer buttons.
inline constexpr std::u16string_view kLetterE = u"\u0435";
inline constexpr std::u16string_view kLetterI = u"\u0438";

// One question: a verb form with its gap, and the letter that fills the gap.
// Texts are UTF-16 because answers are compared code unit by code unit.
struct DrillItem {
    std::u16string_view prompt;
    std::u16string_view answer;
};
