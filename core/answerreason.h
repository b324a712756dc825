// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

struct DrillItem;

// What decides the letter of an item's word, in the order a teacher takes
// them: the two conjugations, each with the verbs the rule names against
// their infinitive, the verbs of both conjugations, and the stressed endings
// that are heard. None for a word of no verb the bank knows.
enum class ReasonKind { Second, SecondException, First, FirstException, Mixed, StressedEnding, None };

struct AnswerReason {
    ReasonKind kind = ReasonKind::None;
    std::u16string_view infinitive;
    // The item's letter, which a stressed ending lets the pupil hear.
    std::u16string_view letter;
};

AnswerReason answerReason(const DrillItem& item) noexcept;

// The kind as the notes write it: "II спряжение", "II спряжение,
// исключение", "разноспрягаемый", "ударное окончание, слышно «и»".
std::u16string writtenKind(const AnswerReason& reason);

// The infinitive and the kind: "выходить, II спряжение"; empty for None.
std::u16string writtenReason(const AnswerReason& reason);

// The same for the ear, with the numbers in words and no marks that a
// screen reader would name: "глагол выходить, второе спряжение".
std::u16string spokenReason(const AnswerReason& reason);
