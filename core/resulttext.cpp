// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/resulttext.h"

#include "content/drillvariant.h"
#include "content/filledword.h"
#include "core/runtext.h"

namespace {

std::u16string twoDigits(int value) { return (value < 10 ? u"0" : u"") + decimalText(value); }

std::u16string dateAndTime(const LocalTime& t)
{
    return twoDigits(t.day) + u'.' + twoDigits(t.month) + u'.' + decimalText(t.year) + u' ' + twoDigits(t.hour) + u':' +
           twoDigits(t.minute);
}

}  // namespace

std::u16string resultText(const DrillVariant& variant, const RunResult& result, const LocalTime& endedAt,
                          std::u16string_view /*name*/)
{
    std::u16string text = u"Сорвенка\n";
    text += std::u16string(variant.title) + u'\n';
    text += dateAndTime(endedAt) + u'\n';
    text += u"Правильных ответов: " + decimalText(result.correctCount) + u" из " + decimalText(kSquareCount) + u'\n';
    text += std::u16string(gradeText(result.grade)) + u'\n';
    text += u"Время: " + decimalText(result.seconds) + u" с\n";
    if (result.wrong.empty())
        return text + u"Ошибок нет";
    text += u"Ошибки: ";
    for (std::size_t k = 0; k < result.wrong.size(); ++k) {
        if (k > 0)
            text += u", ";
        text += filledWord(variant.items[static_cast<std::size_t>(result.wrong[k].index)]);
    }
    return text;
}
