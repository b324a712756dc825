// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/resulttext.h"

#include "content/drillvariant.h"
#include "content/filledword.h"
#include "core/answernotes.h"
#include "core/drill.h"

#include <vector>

namespace {

std::u16string twoDigits(int value) { return (value < 10 ? u"0" : u"") + decimalText(value); }

std::u16string dateAndTime(const LocalTime& t)
{
    return twoDigits(t.day) + u'.' + twoDigits(t.month) + u'.' + decimalText(t.year) + u' ' + twoDigits(t.hour) + u':' +
           twoDigits(t.minute);
}

}  // namespace

std::u16string resultText(const DrillVariant& variant, std::span<const AnswerRecord> record, std::int64_t seconds,
                          const LocalTime& endedAt)
{
    int right = 0;
    std::u16string mistakes;
    for (const AnswerRecord& answer : record) {
        if (answeredRight(variant, answer)) {
            ++right;
            continue;
        }
        mistakes += mistakes.empty() ? u"Ошибки: " : u", ";
        mistakes += filledWord(variant.items[static_cast<std::size_t>(answer.index)]);
    }
    std::u16string text = u"Сорвенка\n";
    text += std::u16string(variant.title) + u'\n';
    text += dateAndTime(endedAt) + u'\n';
    text += u"Правильных ответов: " + decimalText(right) + u" из " + decimalText(kSquareCount) + u'\n';
    text += std::u16string(gradeText(right)) + u'\n';
    text += u"Время: " + decimalText(seconds) + u" с\n";
    text += mistakes.empty() ? u"Ошибок нет" : mistakes;
    return text;
}
