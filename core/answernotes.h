// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/answerrecord.h"

#include <span>
#include <string>

struct DrillVariant;

// What an answered square tells the pupil, as a teacher notes it in the
// margin: the word as it is written, after a wrong answer the letter that
// was pressed instead, and why the word takes its letter: "выходишь —
// выходить, II спряжение", "выходишь (не «е») — выходить, II спряжение".
std::u16string answerNote(const DrillVariant& variant, const AnswerRecord& answer);

// What the grade of a finished run tells: "Ошибок нет"; or under "Ошибки:"
// the words answered wrong, each with its infinitive, under the conjugation
// or the other reason that decides it, in the order they came; then the
// rule, in full when the grade sends the pupil to learn it and in brief
// otherwise.
std::u16string mistakesNote(const DrillVariant& variant, std::span<const AnswerRecord> record);
