// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/classsummary.h"

#include "content/filledword.h"
#include "content/variantbank.h"
#include "core/resultreader.h"

#include <algorithm>
#include <map>

namespace {

// Adds up a class's read results into grade counts and into mistakes by rule and by word. Each
// wrong answer is traced back to its item in the variant, whose reason picks the group and whose
// filled word is the counting key. The counts gather in maps first and become sorted lists only
// after the last result.
std::vector<WordCount> mostMissedFirst(const std::map<std::u16string, int>& counts)
{
    std::vector<WordCount> words;
    words.reserve(counts.size());
    for (const auto& [word, count] : counts)
        words.push_back({word, count});
    // The map hands over its words in ascending order and a stable sort keeps that order among
    // equal counts: а 2, б 5, в 2 becomes б, а, в.
    std::stable_sort(words.begin(), words.end(),
                     [](const WordCount& a, const WordCount& b) { return a.count > b.count; });
    return words;
}

}  // namespace

MistakeGroup groupOf(ReasonKind kind) noexcept
{
    switch (kind) {
    case ReasonKind::First: return MistakeGroup::First;
    case ReasonKind::Second: return MistakeGroup::Second;
    case ReasonKind::FirstException:
    case ReasonKind::SecondException:
    case ReasonKind::Mixed: return MistakeGroup::Exceptions;
    case ReasonKind::StressedEnding: return MistakeGroup::StressedEnding;
    case ReasonKind::None: return MistakeGroup::Other;
    }
    // Reached only by a value that is none of the enumerators.
    return MistakeGroup::Other;
}

std::u16string_view groupText(MistakeGroup group) noexcept
{
    switch (group) {
    case MistakeGroup::First: return u"I спряжение";
    case MistakeGroup::Second: return u"II спряжение";
    case MistakeGroup::Exceptions: return u"исключения и разноспрягаемые";
    case MistakeGroup::StressedEnding: return u"ударные окончания";
    case MistakeGroup::Other: return u"другие";
    }
    return u"другие";
}

ClassSummary summarise(std::span<const ReadResult> results)
{
    ClassSummary summary;
    // Indexed by the enumerator's value, which fits because kMistakeGroups lists every group once,
    // in the order of declaration.
    std::array<std::map<std::u16string, int>, kMistakeGroups.size()> groupWords;
    std::array<int, kMistakeGroups.size()> groupCounts{};
    std::map<std::u16string, int> allWords;
    for (const ReadResult& read : results) {
        if (read.fault != ReadFault::None) {
            ++summary.unread;
            continue;
        }
        ++summary.results;
        ++summary.grades[static_cast<std::size_t>(read.result.grade)];
        // The pointer is used unchecked: a result without a fault must name a variant the bank
        // has, so the faulty ones are skipped first.
        const DrillVariant& variant = *VariantBank::find(read.variant);
        for (const AnswerRecord& answer : read.result.wrong) {
            const DrillItem& item = variant.items[static_cast<std::size_t>(answer.index)];
            const auto group = static_cast<std::size_t>(groupOf(answerReason(item).kind));
            const std::u16string word = filledWord(item);
            // The same spelling missed in two results, or in two variants, adds to one entry.
            ++groupCounts[group];
            ++groupWords[group][word];
            ++allWords[word];
        }
    }
    for (const MistakeGroup group : kMistakeGroups) {
        const auto at = static_cast<std::size_t>(group);
        if (groupCounts[at] > 0)
            summary.groups.push_back({group, groupCounts[at], mostMissedFirst(groupWords[at])});
    }
    summary.words = mostMissedFirst(allWords);
    return summary;
}
