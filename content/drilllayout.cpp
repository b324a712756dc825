// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drilllayout.h"

#include <cstddef>

namespace {

using B = DrillButton;

constexpr std::array<DrillButton, 4> kOrderVariant1{B::Exit, B::LetterE, B::LetterI, B::Repeat};
constexpr std::array<DrillButton, 4> kOrderRepeatFirst{B::Repeat, B::Exit, B::LetterI, B::LetterE};
constexpr std::array<DrillButton, 4> kOrderVariant12{B::Repeat, B::Exit, B::LetterE, B::LetterI};
constexpr std::array<DrillButton, 4> kOrderVariant13{B::LetterE, B::LetterI, B::Exit, B::Repeat};
constexpr std::array<DrillButton, 4> kOrderLetterIFirst{B::LetterI, B::LetterE, B::Exit, B::Repeat};

constexpr int kPromptWidth = 7215;
constexpr int kPromptHeight = 1095;
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 1080;
constexpr int kTallButtonHeight = 1095;
constexpr int kShiftedLeft = -120;

constexpr TwipRect prompt(int left, int top) { return {left, top, kPromptWidth, kPromptHeight}; }
constexpr TwipRect button(int left, int top, int height = kButtonHeight) { return {left, top, kButtonWidth, height}; }

constexpr std::array<DrillLayout, 20> kLayouts{{
    // 1
    {prompt(240, 1320), 36, button(7680, 735), button(7680, 2160), 0, 24, kOrderVariant1},
    // 2: the only screen with a smaller grade font
    {prompt(240, 1305), 36, button(7680, 720), button(7680, 2145), 0, 18, kOrderRepeatFirst},
    // 3, 4
    {prompt(240, 1305), 36, button(7680, 720), button(7680, 2145), 0, 24, kOrderRepeatFirst},
    {prompt(240, 1305), 36, button(7680, 720), button(7680, 2145), 0, 24, kOrderRepeatFirst},
    // 5
    {prompt(120, 1305), 36, button(7560, 720), button(7560, 2145), 0, 24, kOrderRepeatFirst},
    // 6, 7, 8
    {prompt(240, 1305), 36, button(7680, 720), button(7680, 2145), 0, 24, kOrderRepeatFirst},
    {prompt(240, 1305), 36, button(7680, 720), button(7680, 2145), 0, 24, kOrderRepeatFirst},
    {prompt(240, 1305), 36, button(7680, 720), button(7680, 2145), 0, 24, kOrderRepeatFirst},
    // 9, 10, 11
    {prompt(240, 1305), 32.25, button(7680, 720), button(7680, 2145), 0, 24, kOrderRepeatFirst},
    {prompt(240, 1305), 32.25, button(7680, 720), button(7680, 2145), 0, 24, kOrderRepeatFirst},
    {prompt(240, 1305), 32.25, button(7680, 720), button(7680, 2145), 0, 24, kOrderRepeatFirst},
    // 12
    {prompt(120, 1905), 36, button(7560, 1200), button(7560, 2640, kTallButtonHeight), 0, 24, kOrderVariant12},
    // 13
    {prompt(120, 1305), 32.25, button(7560, 720), button(7560, 2145), kShiftedLeft, 24, kOrderVariant13},
    // 14
    {prompt(0, 1905), 36, button(7440, 1200), button(7440, 2640, kTallButtonHeight), kShiftedLeft, 24,
     kOrderLetterIFirst},
    // 15 to 20
    {prompt(0, 1905), 36, button(7440, 1200), button(7440, 2880, kTallButtonHeight), kShiftedLeft, 24,
     kOrderLetterIFirst},
    {prompt(0, 1905), 36, button(7440, 1200), button(7440, 2640, kTallButtonHeight), kShiftedLeft, 24,
     kOrderLetterIFirst},
    {prompt(0, 1905), 36, button(7440, 1080), button(7440, 2520, kTallButtonHeight), kShiftedLeft, 24,
     kOrderLetterIFirst},
    {prompt(0, 1905), 36, button(7440, 1440), button(7440, 2760, kTallButtonHeight), kShiftedLeft, 24,
     kOrderLetterIFirst},
    {prompt(0, 1905), 36, button(7440, 1320), button(7440, 2640, kTallButtonHeight), kShiftedLeft, 24,
     kOrderLetterIFirst},
    {prompt(0, 1905), 36, button(7440, 1320), button(7440, 2640, kTallButtonHeight), kShiftedLeft, 24,
     kOrderLetterIFirst},
}};

// The lower part as it stands on the unshifted screens.
constexpr int kSquareLeft = 840;
constexpr int kSquareStep = 360;
constexpr int kSquareTop = 4560;
constexpr int kSquareSize = 375;
constexpr TwipRect kScoreCaption{120, 5160, 4815, 615};
constexpr TwipRect kScoreValue{4920, 5160, 975, 615};
constexpr TwipRect kGrade{6120, 5160, 2895, 615};
constexpr TwipRect kTimeCaption{120, 6000, 1815, 615};
constexpr TwipRect kSeconds{1920, 6000, 2175, 615};
constexpr TwipRect kRepeatButton{4440, 6000, 2415, 735};
constexpr TwipRect kExitButton{7080, 6000, 1815, 735};

TwipRect shifted(TwipRect rect, const DrillLayout& layout) noexcept
{
    rect.left += layout.lowerShift;
    return rect;
}

}  // namespace

const DrillLayout* drillLayout(int variantNumber) noexcept
{
    if (variantNumber < 1 || variantNumber > static_cast<int>(kLayouts.size()))
        return nullptr;
    return &kLayouts[static_cast<std::size_t>(variantNumber - 1)];
}

TwipRect squareRect(const DrillLayout& layout, int index) noexcept
{
    return shifted({kSquareLeft + kSquareStep * index, kSquareTop, kSquareSize, kSquareSize}, layout);
}

TwipRect scoreCaptionRect(const DrillLayout& layout) noexcept { return shifted(kScoreCaption, layout); }
TwipRect scoreValueRect(const DrillLayout& layout) noexcept { return shifted(kScoreValue, layout); }
TwipRect gradeRect(const DrillLayout& layout) noexcept { return shifted(kGrade, layout); }
TwipRect timeCaptionRect(const DrillLayout& layout) noexcept { return shifted(kTimeCaption, layout); }
TwipRect secondsRect(const DrillLayout& layout) noexcept { return shifted(kSeconds, layout); }
TwipRect repeatButtonRect(const DrillLayout& layout) noexcept { return shifted(kRepeatButton, layout); }
TwipRect exitButtonRect(const DrillLayout& layout) noexcept { return shifted(kExitButton, layout); }
