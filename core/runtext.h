// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drillview.h"
#include "core/grade.h"

#include <cstdint>
#include <string>
#include <string_view>

// The texts a run shows: its grade ("Оценка 5", "Учи правила!") and its
// numbers in decimal digits.
std::u16string_view gradeText(Grade grade) noexcept;
std::u16string decimalText(std::int64_t value);

// What a screen reader is told of square number (1..20) of the answer row:
// "Ответ 3: верно".
std::u16string squareName(int number, SquareMark mark);
