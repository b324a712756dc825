// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/runtext.h"

std::u16string_view gradeText(Grade grade) noexcept
{
    switch (grade) {
    case Grade::Five: return u"Оценка 5";
    case Grade::Four: return u"Оценка 4";
    case Grade::Three: return u"Оценка 3";
    case Grade::LearnTheRule: return u"Учи правила!";
    }
    return u"Учи правила!";
}

std::u16string decimalText(std::int64_t value)
{
    std::u16string text;
    for (char c : std::to_string(value))
        text.push_back(static_cast<char16_t>(c));
    return text;
}

std::u16string squareName(int number, SquareMark mark)
{
    std::u16string_view state = u"нет ответа";
    switch (mark) {
    case SquareMark::Right: state = u"верно"; break;
    case SquareMark::Wrong: state = u"неверно"; break;
    case SquareMark::Unanswered: break;
    }
    return u"Ответ " + decimalText(number) + u": " + std::u16string(state);
}
