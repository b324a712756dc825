// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/variantbank.h"
#include "core/answeroutcome.h"
#include "core/resulttext.h"

#include <cstdint>
#include <numeric>
#include <set>
#include <string>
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
    RunResult result;
    result.seconds = seconds;
    for (const int index : order) {
        const DrillItem& item = v.items[static_cast<std::size_t>(index)];
        const std::u16string_view other = item.answer == kLetterE ? kLetterI : kLetterE;
        AnswerRecord answer{.index = index, .letter = std::u16string(wrong.contains(index) ? other : item.answer)};
        answer.right = isRight(item, answer);
        result.answers.push_back(answer);
        if (answer.right)
            ++result.correctCount;
        else
            result.wrong.push_back(answer);
    }
    result.grade = gradeFor(result.correctCount);
    return result;
}

inline constexpr LocalTime kNewYearsEve{.year = 2027, .month = 12, .day = 31, .hour = 10, .minute = 10};

inline std::u16string text(int number, const std::set<int>& wrong, std::int64_t seconds, std::u16string_view name = {},
                           const LocalTime& endedAt = kNewYearsEve)
{
    return resultText(variant(number), run(number, wrong, seconds), endedAt, name);
}

}  // namespace handed
