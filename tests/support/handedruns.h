// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/variantbank.h"
#include "core/answeroutcome.h"
#include "core/resulttext.h"
#include "core/runtext.h"

#include <cstdint>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Finished runs as the run rules hand them over, and their texts, for the
// result's writer and its reader.
namespace handed {

inline const DrillVariant& variant(int number) { return *VariantBank::find(number); }

// The items 0 to 19 in order.
inline std::vector<int> firstTwenty()
{
    std::vector<int> order(kSquareCount);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// A run of the items in the order given, every answer right but those of
// the items listed as wrong, which get the other letter.
inline RunResult run(int number, const std::set<int>& wrong, std::int64_t seconds,
                     const std::vector<int>& order = firstTwenty())
{
    const DrillVariant& v = variant(number);
    std::vector<AnswerRecord> answers;
    for (const int index : order) {
        const DrillItem& item = v.items[static_cast<std::size_t>(index)];
        const std::u16string_view other = item.answer == kLetterE ? kLetterI : kLetterE;
        const std::u16string_view letter = wrong.contains(index) ? other : item.answer;
        answers.push_back({.index = index, .letter = std::u16string(letter), .right = isRight(item, letter)});
    }
    return runResult(std::move(answers), seconds);
}

inline constexpr LocalTime kNewYearsEve{.year = 2027, .month = 12, .day = 31, .hour = 10, .minute = 10};

inline std::u16string text(int number, const std::set<int>& wrong, std::int64_t seconds, std::u16string_view name = {},
                           const LocalTime& endedAt = kNewYearsEve)
{
    return resultText(variant(number), run(number, wrong, seconds), endedAt, name);
}

// A chat of a class handing in, each text under one messenger's line of
// its sender and followed by the teacher's answer, of at least the UTF-16
// code units given, no two texts alike; with the count of its texts.
inline std::pair<std::u16string, int> classChat(std::size_t units)
{
    std::u16string chat;
    int texts = 0;
    for (; chat.size() < units; ++texts) {
        const int n = texts;
        chat += u"Ученик " + decimalText(n % 300) + u", [30.12.2026 18:01]\n" +
                text(1 + n % kVariantCount, {n % kSquareCount}, 30 + n % 50, {},
                     {2027 + n / 12 / 28 / 24, 1 + n / 28 / 24 % 12, 1 + n / 24 % 28, n % 24, n % 60}) +
                u"\n\nВера Сидорова, [30.12.2026 18:03]\nСпасибо, получила. Завтра проверю всё остальное.\n\n";
    }
    return {chat, texts};
}

}  // namespace handed
