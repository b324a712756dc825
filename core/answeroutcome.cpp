// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/answeroutcome.h"

#include "content/drillvariant.h"
#include "content/filledword.h"
#include "core/announcement.h"
#include "core/answernotes.h"

#include <cstddef>

RunResult runResult(std::vector<AnswerRecord> answers, std::int64_t seconds)
{
    RunResult result;
    result.seconds = seconds;
    for (const AnswerRecord& answer : answers) {
        if (answer.right)
            ++result.correctCount;
        else
            result.wrong.push_back(answer);
    }
    result.grade = gradeFor(result.correctCount);
    result.answers = std::move(answers);
    return result;
}

std::u16string AnswerOutcome::word() const
{
    if (!counted || variant_ == nullptr)
        return {};
    return filledWord(variant_->items[static_cast<std::size_t>(answer.index)]);
}

std::u16string AnswerOutcome::note() const
{
    if (!counted || variant_ == nullptr)
        return {};
    return answerNote(*variant_, answer);
}

std::u16string AnswerOutcome::news() const
{
    if (variant_ == nullptr)
        return {};
    return counted ? answerAnnouncement(*variant_, answer, after_) : statusAnnouncement(*variant_, after_);
}
