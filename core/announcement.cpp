// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/announcement.h"

#include "content/filledword.h"
#include "core/answerreason.h"
#include "core/runtext.h"

namespace {

// Speech reads the full stops of a gap as a pause, which a pupil who cannot
// see the screen does not hear as a missing letter.
constexpr std::u16string_view kGapInWords = u", пропуск, ";

}  // namespace

std::u16string statusAnnouncement(const DrillVariant& variant, const DrillState& state)
{
    if (state.questionNumber >= kEndedQuestionNumber)
        return u"Правильных ответов " + decimalText(state.correctCount) + u". " +
               std::u16string(gradeText(gradeFor(state.correctCount)));
    return u"Слово " + filledWord(variant.items[static_cast<std::size_t>(state.currentIndex)].prompt, kGapInWords);
}

std::u16string answerAnnouncement(const DrillVariant& variant, const AnswerRecord& answered, const DrillState& after)
{
    const DrillItem& item = variant.items[static_cast<std::size_t>(answered.index)];
    const std::u16string why = spokenReason(answerReason(item));
    const std::u16string verdict =
        answered.right ? u"Верно" : u"Неверно, пишется " + filledWord(item) + (why.empty() ? u"" : u", " + why);
    return verdict + u". " + statusAnnouncement(variant, after);
}
