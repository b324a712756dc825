// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/drilllayout.h"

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

constexpr TwipRect prompt(int left, int top)
{
    return {.left = left, .top = top, .width = kPromptWidth, .height = kPromptHeight};
}
constexpr TwipRect button(int left, int top, int height = kButtonHeight)
{
    return {.left = left, .top = top, .width = kButtonWidth, .height = height};
}

// Variants 3, 4 and 6 to 8, and 9 to 11 with a smaller prompt.
constexpr DrillLayout kRepeatFirst{.prompt = prompt(240, 1305),
                                   .promptPoints = 36,
                                   .buttonE = button(7680, 720),
                                   .buttonI = button(7680, 2145),
                                   .lowerShift = 0,
                                   .gradePoints = 24,
                                   .focusOrder = kOrderRepeatFirst};
constexpr DrillLayout kRepeatFirstSmallerPrompt = [] {
    DrillLayout layout = kRepeatFirst;
    layout.promptPoints = 32.25;
    return layout;
}();

// Variants 14 to 20: the prompt higher and the lower part shifted left; only
// the tops of the answer buttons differ.
struct ButtonTops {
    int letterE = 0;
    int letterI = 0;
};
constexpr DrillLayout lowerLeft(ButtonTops tops)
{
    return {.prompt = prompt(0, 1905),
            .promptPoints = 36,
            .buttonE = button(7440, tops.letterE),
            .buttonI = button(7440, tops.letterI, kTallButtonHeight),
            .lowerShift = kShiftedLeft,
            .gradePoints = 24,
            .focusOrder = kOrderLetterIFirst};
}

constexpr std::array<DrillLayout, kVariantCount> kLayouts{{
    // 1
    {.prompt = prompt(240, 1320),
     .promptPoints = 36,
     .buttonE = button(7680, 735),
     .buttonI = button(7680, 2160),
     .lowerShift = 0,
     .gradePoints = 24,
     .focusOrder = kOrderVariant1},
    // 2: the only screen with a smaller grade font
    {.prompt = prompt(240, 1305),
     .promptPoints = 36,
     .buttonE = button(7680, 720),
     .buttonI = button(7680, 2145),
     .lowerShift = 0,
     .gradePoints = 18,
     .focusOrder = kOrderRepeatFirst},
    // 3, 4
    kRepeatFirst,
    kRepeatFirst,
    // 5
    {.prompt = prompt(120, 1305),
     .promptPoints = 36,
     .buttonE = button(7560, 720),
     .buttonI = button(7560, 2145),
     .lowerShift = 0,
     .gradePoints = 24,
     .focusOrder = kOrderRepeatFirst},
    // 6, 7, 8
    kRepeatFirst,
    kRepeatFirst,
    kRepeatFirst,
    // 9, 10, 11
    kRepeatFirstSmallerPrompt,
    kRepeatFirstSmallerPrompt,
    kRepeatFirstSmallerPrompt,
    // 12
    {.prompt = prompt(120, 1905),
     .promptPoints = 36,
     .buttonE = button(7560, 1200),
     .buttonI = button(7560, 2640, kTallButtonHeight),
     .lowerShift = 0,
     .gradePoints = 24,
     .focusOrder = kOrderVariant12},
    // 13
    {.prompt = prompt(120, 1305),
     .promptPoints = 32.25,
     .buttonE = button(7560, 720),
     .buttonI = button(7560, 2145),
     .lowerShift = kShiftedLeft,
     .gradePoints = 24,
     .focusOrder = kOrderVariant13},
    // 14 to 20
    lowerLeft({.letterE = 1200, .letterI = 2640}),
    lowerLeft({.letterE = 1200, .letterI = 2880}),
    lowerLeft({.letterE = 1200, .letterI = 2640}),
    lowerLeft({.letterE = 1080, .letterI = 2520}),
    lowerLeft({.letterE = 1440, .letterI = 2760}),
    lowerLeft({.letterE = 1320, .letterI = 2640}),
    lowerLeft({.letterE = 1320, .letterI = 2640}),
}};

// The lower part as it stands on the unshifted screens.
constexpr int kSquareLeft = 840;
constexpr int kSquareStep = 360;
constexpr int kSquareTop = 4560;
constexpr int kSquareSize = 375;
constexpr TwipRect kScoreCaption{.left = 120, .top = 5160, .width = 4815, .height = 615};
constexpr TwipRect kScoreValue{.left = 4920, .top = 5160, .width = 975, .height = 615};
constexpr TwipRect kGrade{.left = 6120, .top = 5160, .width = 2895, .height = 615};
constexpr TwipRect kTimeCaption{.left = 120, .top = 6000, .width = 1815, .height = 615};
constexpr TwipRect kSeconds{.left = 1920, .top = 6000, .width = 2175, .height = 615};
constexpr TwipRect kRepeatButton{.left = 4440, .top = 6000, .width = 2415, .height = 735};
constexpr TwipRect kExitButton{.left = 7080, .top = 6000, .width = 1815, .height = 735};

TwipRect shifted(TwipRect rect, const DrillLayout& layout) noexcept
{
    rect.left += layout.lowerShift;
    return rect;
}

}  // namespace

const DrillLayout* drillLayout(int variantNumber) noexcept
{
    const auto slot = variantSlot(variantNumber);
    return slot ? &kLayouts[*slot] : nullptr;
}

TwipRect squareRect(const DrillLayout& layout, int index) noexcept
{
    return shifted(
        {.left = kSquareLeft + kSquareStep * index, .top = kSquareTop, .width = kSquareSize, .height = kSquareSize},
        layout);
}

TwipRect scoreCaptionRect(const DrillLayout& layout) noexcept { return shifted(kScoreCaption, layout); }
TwipRect scoreValueRect(const DrillLayout& layout) noexcept { return shifted(kScoreValue, layout); }
TwipRect gradeRect(const DrillLayout& layout) noexcept { return shifted(kGrade, layout); }
TwipRect timeCaptionRect(const DrillLayout& layout) noexcept { return shifted(kTimeCaption, layout); }
TwipRect secondsRect(const DrillLayout& layout) noexcept { return shifted(kSeconds, layout); }
TwipRect repeatButtonRect(const DrillLayout& layout) noexcept { return shifted(kRepeatButton, layout); }
TwipRect exitButtonRect(const DrillLayout& layout) noexcept { return shifted(kExitButton, layout); }
