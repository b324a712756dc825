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

std::u16string kindText(const AnswerReason& reason, const Wording& w)
{
    std::u16string text;
    switch (reason.kind) {
    case ReasonKind::First: text = w.first; break;
    case ReasonKind::FirstException: text = std::u16string(w.first) + u", " + std::u16string(w.exception); break;
    case ReasonKind::Second: text = w.second; break;
    case ReasonKind::SecondException: text = std::u16string(w.second) + u", " + std::u16string(w.exception); break;
    case ReasonKind::Mixed: text = w.mixed; break;
    case ReasonKind::StressedEnding:
        text = std::u16string(w.stressed) + std::u16string(w.quoteOpen) + std::u16string(reason.letter) +
               std::u16string(w.quoteClose);
        break;
    case ReasonKind::None: break;
    }
    return text;
}

std::u16string reasonText(const AnswerReason& reason, const Wording& w)
{
    if (reason.kind == ReasonKind::None)
        return {};
    return std::u16string(w.verb) + std::u16string(reason.infinitive) + u", " + kindText(reason, w);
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

std::u16string writtenKind(const AnswerReason& reason) { return kindText(reason, kWritten); }

std::u16string writtenReason(const AnswerReason& reason) { return reasonText(reason, kWritten); }

std::u16string spokenReason(const AnswerReason& reason) { return reasonText(reason, kSpoken); }
