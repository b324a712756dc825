// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/answerreason.h"

#include "content/drillitem.h"
#include "content/verbs.h"
#include "core/conjugation.h"

namespace {

// The words of a reason, for the eye and for the ear.
struct Wording {
    std::u16string_view first;
    std::u16string_view second;
    std::u16string_view exception;
    std::u16string_view mixed;
    std::u16string_view stressed;
    std::u16string_view quoteOpen;
    std::u16string_view quoteClose;
    std::u16string_view verb;
};

constexpr Wording kWritten{.first = u"I спряжение",
                           .second = u"II спряжение",
                           .exception = u"исключение",
                           .mixed = u"разноспрягаемый",
                           .stressed = u"ударное окончание, слышно ",
                           .quoteOpen = u"«",
                           .quoteClose = u"»",
                           .verb = u""};
// Roman numerals and guillemets a screen reader would read as letters and
// by name.
constexpr Wording kSpoken{.first = u"первое спряжение",
                          .second = u"второе спряжение",
                          .exception = u"исключение",
                          .mixed = u"разноспрягаемый",
                          .stressed = u"ударное окончание, слышно ",
                          .quoteOpen = u"",
                          .quoteClose = u"",
                          .verb = u"глагол "};

ReasonKind kindOf(const ConjugationRule& rule)
{
    switch (rule.conjugation) {
    case Conjugation::First: return rule.exception ? ReasonKind::FirstException : ReasonKind::First;
    case Conjugation::Second: return rule.exception ? ReasonKind::SecondException : ReasonKind::Second;
    case Conjugation::Mixed: return ReasonKind::Mixed;
    }
    return ReasonKind::None;
}

void appendKind(std::u16string& text, const AnswerReason& reason, const Wording& w)
{
    switch (reason.kind) {
    case ReasonKind::First: text += w.first; break;
    case ReasonKind::FirstException: text.append(w.first).append(u", ").append(w.exception); break;
    case ReasonKind::Second: text += w.second; break;
    case ReasonKind::SecondException: text.append(w.second).append(u", ").append(w.exception); break;
    case ReasonKind::Mixed: text += w.mixed; break;
    case ReasonKind::StressedEnding:
        text.append(w.stressed).append(w.quoteOpen).append(reason.letter).append(w.quoteClose);
        break;
    case ReasonKind::None: break;
    }
}

std::u16string reasonText(const AnswerReason& reason, const Wording& w)
{
    std::u16string text;
    if (reason.kind == ReasonKind::None)
        return text;
    text.append(w.verb).append(reason.infinitive).append(u", ");
    appendKind(text, reason, w);
    return text;
}

}  // namespace

AnswerReason answerReason(const DrillItem& item) noexcept
{
    const Verb* verb = verbOf(item.prompt);
    if (!verb)
        return {ReasonKind::None, {}, item.answer};
    const ReasonKind kind = verb->stressedEnding ? ReasonKind::StressedEnding : kindOf(conjugationOf(verb->infinitive));
    return {kind, verb->infinitive, item.answer};
}

std::u16string writtenKind(const AnswerReason& reason)
{
    std::u16string text;
    appendKind(text, reason, kWritten);
    return text;
}

std::u16string writtenReason(const AnswerReason& reason) { return reasonText(reason, kWritten); }

std::u16string spokenReason(const AnswerReason& reason) { return reasonText(reason, kSpoken); }
