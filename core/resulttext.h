// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/answeroutcome.h"

#include <string>
#include <string_view>

struct DrillVariant;

// A moment on the pupil's own clock.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

// A finished run as the pupil hands it to the teacher: plain text, one fact
// a line, that reads the same in a messenger, a mail or on paper:
//
//     Сорвенка
//     Вариант 7
//     25.12.2026 09:05
//     Правильных ответов: 18 из 20
//     Оценка 3
//     Время: 95 с
//     Ошибки: выходишь, смотрит
//
// The grade as the screen shows it, the words answered wrong as they are
// written, in the order they came ("Ошибок нет" when there were none).
// The pupil's name, where one is given, goes with it.
std::u16string resultText(const DrillVariant& variant, const RunResult& result, const LocalTime& endedAt,
                          std::u16string_view name = {});
