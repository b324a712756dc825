// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/drillvariant.h"

#include <array>
#include <cstdint>
#include <string_view>

// The question number once the run has ended: one past its last square.
inline constexpr int kEndedQuestionNumber = kSquareCount + 1;

// The run of one drill screen.
struct DrillState {
    // Items put on display in this run, the one on display included;
    // kEndedQuestionNumber once the run has ended.
    int questionNumber = 0;
    int answeredCount = 0;
    std::int16_t correctCount = 0;
    int currentIndex = 0;
    std::u16string_view currentAnswer;
    std::array<bool, kItemsPerVariant> drawn{};
    // Ticks of the current run; never wraps in practice.
    std::int64_t elapsedSeconds = 0;
};
