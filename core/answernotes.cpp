// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/answernotes.h"

#include "content/drillvariant.h"
#include "content/filledword.h"

#include <cstddef>

namespace {

const DrillItem& itemOf(const DrillVariant& variant, const AnswerRecord& answer)
{
    return variant.items[static_cast<std::size_t>(answer.index)];
}

// The same test as the answer itself: the caption exactly as the answer.
bool isRight(const DrillItem& item, const AnswerRecord& answer) { return answer.caption == item.answer; }

}  // namespace

std::u16string answerNote(const DrillVariant& variant, const AnswerRecord& answer)
{
    const DrillItem& item = itemOf(variant, answer);
    std::u16string note = filledWord(item);
    if (!isRight(item, answer))
        note += u" (не «" + answer.caption + u"»)";
    return note;
}

std::u16string mistakesNote(const DrillVariant& variant, std::span<const AnswerRecord> record)
{
    std::u16string note;
    for (const AnswerRecord& answer : record) {
        const DrillItem& item = itemOf(variant, answer);
        if (!isRight(item, answer))
            note += u'\n' + filledWord(item);
    }
    return note.empty() ? std::u16string(u"Ошибок нет") : u"Ошибки:" + note;
}
