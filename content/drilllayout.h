// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/drillvariant.h"
#include "content/twips.h"

#include <array>

// The four buttons of a drill screen, for its keyboard focus order.
enum class DrillButton { LetterE, LetterI, Repeat, Exit };

// Where the controls of one variant's drill screen stand. The lower part
// (squares, score, time and the two lower buttons) is the same on every
// screen apart from a horizontal shift.
struct DrillLayout {
    TwipRect prompt;
    double promptPoints = 36;
    TwipRect buttonE;
    TwipRect buttonI;
    int lowerShift = 0;
    double gradePoints = 24;
    std::array<DrillButton, 4> focusOrder{};
};

// The layout of variant 1..20, or nullptr for any other number.
const DrillLayout* drillLayout(int variantNumber) noexcept;

inline constexpr LayoutFont kAnswerButtonFont{.face = FontFace::MsSansSerif, .points = 48};
inline constexpr LayoutFont kLowerFont{.face = FontFace::MsSansSerif, .points = 24};
inline constexpr FontFace kPromptFace = FontFace::Arial;

TwipRect squareRect(const DrillLayout& layout, int index) noexcept;
TwipRect scoreCaptionRect(const DrillLayout& layout) noexcept;
TwipRect scoreValueRect(const DrillLayout& layout) noexcept;
TwipRect gradeRect(const DrillLayout& layout) noexcept;
TwipRect timeCaptionRect(const DrillLayout& layout) noexcept;
TwipRect secondsRect(const DrillLayout& layout) noexcept;
TwipRect repeatButtonRect(const DrillLayout& layout) noexcept;
TwipRect exitButtonRect(const DrillLayout& layout) noexcept;
