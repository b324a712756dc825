// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/answerreason.h"
#include "core/grade.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ReadResult;

// The rules a class gets wrong, as a teacher takes them: the two
// conjugations, the verbs the rule names apart (the exceptions of either
// and the verbs of both), and the stressed endings that are heard.
enum class MistakeGroup { First, Second, Exceptions, StressedEnding, Other };

inline constexpr std::array<MistakeGroup, 5> kMistakeGroups{MistakeGroup::First, MistakeGroup::Second,
                                                            MistakeGroup::Exceptions, MistakeGroup::StressedEnding,
                                                            MistakeGroup::Other};

MistakeGroup groupOf(ReasonKind kind) noexcept;
// "I спряжение", "исключения", ...
std::u16string_view groupText(MistakeGroup group) noexcept;

struct WordCount {
    std::u16string word;
    int count = 0;
    friend bool operator==(const WordCount&, const WordCount&) = default;
};

struct GroupMistakes {
    MistakeGroup group = MistakeGroup::Other;
    int count = 0;
    // The most missed first; of as many misses, in the order of the alphabet.
    std::vector<WordCount> words;
};

// What a class's results add up to: the results read (those listed for a
// fault are not), their grades in the order of kGrades, and their mistakes
// by the rule behind each, the groups that have any in kMistakeGroups order.
struct ClassSummary {
    int results = 0;
    int unread = 0;
    std::array<int, kGrades.size()> grades{};
    std::vector<GroupMistakes> groups;
    // Every word missed, the most missed first, as in a group.
    std::vector<WordCount> words;
};

ClassSummary summarise(std::span<const ReadResult> results);
