// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/drillvariant.h"
#include "content/filledword.h"
#include "content/verbs.h"
#include "core/answerrecord.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The notes on the answers as the model walk and the monkey expect them,
// worked out apart from the program's own: the conjugation comes from the
// bank's letter, not from the rule's lists, and an exception is a verb whose
// letter goes against its infinitive's ending. Only the infinitive and the
// stress mark are read from the content.
namespace notemodel {

// What decides the letter, as a note names it after the infinitive; the
// grade's list groups its words by them in this order. The stressed ending
// goes on with the letter heard and "»".
inline constexpr std::array<std::u16string_view, 6> kKinds{u"II спряжение",    u"II спряжение, исключение",
                                                           u"I спряжение",     u"I спряжение, исключение",
                                                           u"разноспрягаемый", u"ударное окончание, слышно «"};
inline constexpr int kStressed = 5;
// The same for the ear, with the numbers in words and no marks around the letter.
inline constexpr std::array<std::u16string_view, 6> kSpokenKinds{u"второе спряжение", u"второе спряжение, исключение",
                                                                 u"первое спряжение", u"первое спряжение, исключение",
                                                                 u"разноспрягаемый",  u"ударное окончание, слышно "};

inline constexpr std::u16string_view kFullRule =
    u"II спряжение (-ишь, -ит, -им, -ите, -ат, -ят): глаголы на -ить,\n"
    u"кроме брить и стелить, и гнать, держать, дышать, слышать,\n"
    u"смотреть, видеть, ненавидеть, обидеть, терпеть, вертеть, зависеть.\n"
    u"I спряжение (-ешь, -ет, -ем, -ете, -ут, -ют): все остальные глаголы.";
inline constexpr std::u16string_view kBriefRule = u"II спряжение: глаголы на -ить и исключения, I — все остальные.";

struct Expected {
    // Into kKinds; -1 for a word of no verb the content knows.
    int group = -1;
    std::u16string infinitive;
    std::u16string letter;
};

inline Expected expectedFor(const DrillItem& item)
{
    const Verb* verb = verbOf(item.prompt);
    if (!verb)
        return {};
    std::u16string infinitive(verb->infinitive);
    std::u16string_view bare = infinitive;
    if (bare.ends_with(u"ся") || bare.ends_with(u"сь"))
        bare.remove_suffix(2);
    const bool second = item.answer == u"и";
    int group = second ? (bare.ends_with(u"ить") ? 0 : 1) : (bare.ends_with(u"ить") ? 3 : 2);
    if (bare.ends_with(u"хотеть") || bare.ends_with(u"бежать"))
        group = 4;
    if (verb->stressedEnding)
        group = kStressed;
    return {group, infinitive, std::u16string(item.answer)};
}

inline std::u16string kindName(const Expected& e)
{
    std::u16string name(kKinds[static_cast<std::size_t>(e.group)]);
    return e.group == kStressed ? name + e.letter + u"»" : name;
}

inline std::u16string squareNote(const DrillItem& item, std::u16string_view caption)
{
    std::u16string note = filledWord(item);
    if (caption != item.answer)
        note += u" (не «" + std::u16string(caption) + u"»)";
    const Expected e = expectedFor(item);
    if (e.group >= 0)
        note += u" — " + e.infinitive + u", " + kindName(e);
    return note;
}

// What a screen reader hears after a wrong answer, before the run as it stands.
inline std::u16string spokenVerdict(const DrillItem& item)
{
    std::u16string verdict = u"Неверно, пишется " + filledWord(item);
    const Expected e = expectedFor(item);
    if (e.group >= 0) {
        verdict +=
            u", глагол " + e.infinitive + u", " + std::u16string(kSpokenKinds[static_cast<std::size_t>(e.group)]);
        if (e.group == kStressed)
            verdict += e.letter;
    }
    return verdict;
}

inline std::u16string gradeNote(const DrillVariant& variant, const std::vector<AnswerRecord>& answers)
{
    std::array<std::vector<std::u16string>, kKinds.size()> groups;
    std::array<std::u16string, kKinds.size()> headings;
    std::vector<std::u16string> unknown;
    int right = 0;
    for (const AnswerRecord& a : answers) {
        const DrillItem& item = variant.items[static_cast<std::size_t>(a.index)];
        if (a.letter == item.answer) {
            ++right;
            continue;
        }
        const Expected e = expectedFor(item);
        if (e.group < 0) {
            unknown.push_back(filledWord(item));
            continue;
        }
        const auto g = static_cast<std::size_t>(e.group);
        groups[g].push_back(filledWord(item) + u" (" + e.infinitive + u")");
        headings[g] = kindName(e);
        // Headings start with a capital.
        if (headings[g].front() >= u'а' && headings[g].front() <= u'я')
            headings[g].front() = static_cast<char16_t>(headings[g].front() - u'а' + u'А');
    }
    if (right == static_cast<int>(answers.size()))
        return u"Ошибок нет";
    std::u16string note = u"Ошибки:";
    auto list = [&note](const std::vector<std::u16string>& entries) {
        note += u'\n';
        for (std::size_t k = 0; k < entries.size(); ++k)
            note += (k == 0 ? u"    " : k % 2 == 0 ? u",\n    " : u", ") + entries[k];
    };
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].empty())
            continue;
        note += u'\n' + headings[g] + u':';
        list(groups[g]);
    }
    if (!unknown.empty())
        list(unknown);
    // "Учи правила!" is the grade of 17 right answers and fewer.
    note += u"\n\n" + std::u16string(right <= 17 ? kFullRule : kBriefRule);
    return note;
}

}  // namespace notemodel
