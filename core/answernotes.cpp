// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/answernotes.h"

#include "content/drillvariant.h"
#include "content/filledword.h"
#include "core/answerreason.h"
#include "core/conjugation.h"
#include "core/grade.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// Two of the list's entries, set in under their heading, make a line that
// fits a tooltip at 200 % on a 1280 × 1024 screen.
constexpr std::size_t kEntriesPerLine = 2;
constexpr std::u16string_view kIndent = u"    ";

const DrillItem& itemOf(const DrillVariant& variant, const AnswerRecord& answer)
{
    return variant.items[static_cast<std::size_t>(answer.index)];
}

std::u16string joinWith(std::span<const std::u16string_view> words, std::u16string_view between)
{
    std::u16string text;
    for (std::u16string_view word : words) {
        if (!text.empty())
            text += between;
        text += word;
    }
    return text;
}

// The entries with ", " between, so many a line, each line set in.
std::u16string joinInLines(std::span<const std::u16string> entries, std::size_t perLine)
{
    std::u16string text;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (k > 0)
            text += k % perLine == 0 ? u",\n" : u", ";
        if (k % perLine == 0)
            text += kIndent;
        text += entries[k];
    }
    return text;
}

// A heading starts with a capital: the Cyrillic small letters а to я map
// to their capitals by one offset.
std::u16string capitalised(std::u16string text)
{
    if (!text.empty() && text.front() >= u'а' && text.front() <= u'я')
        text.front() = static_cast<char16_t>(text.front() - (u'а' - u'А'));
    return text;
}

// The rule as a teacher writes it under the mistakes, with the verbs it
// names taken from the rule itself.
std::u16string fullRule()
{
    const std::span<const std::u16string_view> second = secondConjugationExceptions();
    constexpr std::size_t kOnTheSecondLine = 4;
    std::u16string text = u"II спряжение (-ишь, -ит, -им, -ите, -ат, -ят): глаголы на -ить,\nкроме ";
    text += joinWith(firstConjugationExceptions(), u" и ") + u", и ";
    text += joinWith(second.first(kOnTheSecondLine), u", ") + u",\n";
    text += joinWith(second.subspan(kOnTheSecondLine), u", ") + u".\n";
    text += u"I спряжение (-ешь, -ет, -ем, -ете, -ут, -ют): все остальные глаголы.";
    return text;
}

constexpr std::u16string_view kBriefRule = u"II спряжение: глаголы на -ить и исключения, I — все остальные.";

struct Mistake {
    AnswerReason reason;
    std::u16string entry;
};

}  // namespace

std::u16string answerNote(const DrillVariant& variant, const AnswerRecord& answer)
{
    const DrillItem& item = itemOf(variant, answer);
    std::u16string note = filledWord(item);
    if (!answer.right)
        note.append(u" (не «").append(answer.letter).append(u"»)");
    if (const std::u16string reason = writtenReason(answerReason(item)); !reason.empty())
        note.append(u" — ").append(reason);
    return note;
}

std::u16string mistakesNote(const DrillVariant& variant, std::span<const AnswerRecord> record)
{
    std::vector<Mistake> mistakes;
    for (const AnswerRecord& answer : record) {
        if (answer.right)
            continue;
        const DrillItem& item = itemOf(variant, answer);
        const AnswerReason reason = answerReason(item);
        std::u16string entry = filledWord(item);
        if (reason.kind != ReasonKind::None)
            entry += u" (" + std::u16string(reason.infinitive) + u")";
        mistakes.push_back({reason, std::move(entry)});
    }
    if (mistakes.empty())
        return u"Ошибок нет";

    std::stable_sort(mistakes.begin(), mistakes.end(),
                     [](const Mistake& a, const Mistake& b) { return a.reason.kind < b.reason.kind; });
    std::u16string note = u"Ошибки:";
    for (auto group = mistakes.begin(); group != mistakes.end();) {
        const std::u16string kind = writtenKind(group->reason);
        std::vector<std::u16string> entries;
        auto end = group;
        for (; end != mistakes.end() && writtenKind(end->reason) == kind; ++end)
            entries.push_back(end->entry);
        if (!kind.empty())
            note += u'\n' + capitalised(kind) + u':';
        note += u'\n' + joinInLines(entries, kEntriesPerLine);
        group = end;
    }
    const int right = static_cast<int>(record.size() - mistakes.size());
    note += u"\n\n";
    note += gradeFor(right) == Grade::LearnTheRule ? fullRule() : std::u16string(kBriefRule);
    return note;
}
