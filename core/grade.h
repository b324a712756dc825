// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/drillvariant.h"

#include <array>

// The school grade of a finished run: every answer right a five, one wrong
// a four, two wrong a three; more wrong send the pupil to learn the rule.
enum class Grade { Five, Four, Three, LearnTheRule };

inline constexpr std::array<Grade, 4> kGrades{Grade::Five, Grade::Four, Grade::Three, Grade::LearnTheRule};

constexpr Grade gradeFor(int correctCount) noexcept
{
    const int wrong = kSquareCount - correctCount;
    if (wrong <= 0)
        return Grade::Five;
    if (wrong == 1)
        return Grade::Four;
    if (wrong == 2)
        return Grade::Three;
    return Grade::LearnTheRule;
}
