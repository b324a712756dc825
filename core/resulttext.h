// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/answeroutcome.h"
#include "core/localtime.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct DrillVariant;

// A finished run as the pupil hands it to the teacher: plain text, one fact
// a line, that reads the same in a messenger, a mail or on paper:
//
//     Сорвенка
//     Имя: Аня Петрова
//     Вариант 7
//     25.12.2026 09:05
//     Правильных ответов: 18 из 20
//     Оценка 3
//     Время: 95 с
//     Ошибки: ты можешь, доверяешь
//     Код: 160GRME85K9X2KANV5PXFRCEB63JADM7WMPHC6E7
//
// The name as one line (core/plainline.h), where one is given. The grade as
// the screen shows it, the words answered wrong as they are written, in the
// order they came ("Ошибок нет" when there were none). The last line
// carries the run and a check over it and the name (core/runcode.h), from
// which the class's reader makes the text again.
std::u16string resultText(const DrillVariant& variant, const RunResult& result, const LocalTime& endedAt,
                          std::u16string_view name = {});

// The words of the answers given wrong, as they are written.
std::vector<std::u16string> missedWords(const DrillVariant& variant, std::span<const AnswerRecord> wrong);

// The first line of every result, and the start of its name's and its
// code's lines.
inline constexpr std::u16string_view kResultHeading = u"Сорвенка";
inline constexpr std::u16string_view kNameLabel = u"Имя: ";
inline constexpr std::u16string_view kCodeLabel = u"Код: ";
