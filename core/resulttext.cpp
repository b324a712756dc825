// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/resulttext.h"

#include "content/drillvariant.h"
#include "content/filledword.h"
#include "core/plainline.h"
#include "core/runcode.h"
#include "core/runtext.h"

std::vector<std::u16string> missedWords(const DrillVariant& variant, std::span<const AnswerRecord> wrong)
{
    std::vector<std::u16string> words;
    words.reserve(wrong.size());
    for (const AnswerRecord& answer : wrong)
        words.push_back(filledWord(variant.items[static_cast<std::size_t>(answer.index)]));
    return words;
}

std::u16string resultText(const DrillVariant& variant, const RunResult& result, const LocalTime& endedAt,
                          std::u16string_view name)
{
    const std::u16string pupil = plainLine(name);
    std::u16string text(kResultHeading);
    text += u'\n';
    if (!pupil.empty())
        text.append(kNameLabel).append(pupil).append(u"\n");
    text += std::u16string(variant.title) + u'\n';
    text += writtenTime(endedAt) + u'\n';
    text += u"Правильных ответов: " + decimalText(result.correctCount) + u" из " + decimalText(kSquareCount) + u'\n';
    text += std::u16string(gradeText(result.grade)) + u'\n';
    text += u"Время: " + decimalText(result.seconds) + u" с\n";
    const std::vector<std::u16string> words = missedWords(variant, result.wrong);
    if (words.empty())
        text += u"Ошибок нет";
    for (std::size_t k = 0; k < words.size(); ++k)
        text.append(k > 0 ? u", " : u"Ошибки: ").append(words[k]);
    const HandedRun run{
        .variant = variant.number, .answers = result.answers, .seconds = result.seconds, .endedAt = endedAt};
    return text.append(u"\n").append(kCodeLabel).append(runCode(run, pupil));
}
