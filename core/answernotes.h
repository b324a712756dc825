// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/answerrecord.h"

#include <span>
#include <string>

struct DrillVariant;

// What an answered square tells the pupil: the word as it is written, and
// after a wrong answer the letter that was pressed instead, as a teacher
// notes it in the margin: "выходишь", "выходишь (не «е»)".
std::u16string answerNote(const DrillVariant& variant, const AnswerRecord& answer);

// What the grade of a finished run tells: the words answered wrong, as they
// are written, one a line in the order they came, under "Ошибки:"; or
// "Ошибок нет".
std::u16string mistakesNote(const DrillVariant& variant, std::span<const AnswerRecord> record);
