// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "twips.h"

// Where the controls of the start screen stand.
namespace menu {

inline constexpr int kChoiceCount = 20;
inline constexpr int kChoiceColumns = 5;

inline constexpr TwipRect kHeading{360, 480, 8655, 615};
inline constexpr TwipRect kInstruction{3000, 1320, 3615, 735};
inline constexpr TwipRect kPicture{6960, 2760, 1965, 2070};
inline constexpr TwipRect kFooter{1800, 6360, 5655, 375};

inline constexpr LayoutFont kWindowFont{FontFace::MsSansSerif, 13.5};
inline constexpr LayoutFont kHeadingFont{FontFace::MsSansSerif, 24};
inline constexpr LayoutFont kInstructionFont{FontFace::MsSansSerif, 18};

inline constexpr int kColumnLefts[kChoiceColumns] = {720, 1920, 3120, 4320, 5400};
inline constexpr int kRowTops[4] = {2160, 2760, 3360, 3960};

// Choice n (1..20) in row (n - 1) div 5, column (n - 1) mod 5.
constexpr TwipRect choiceRect(int n) noexcept
{
    const int row = (n - 1) / kChoiceColumns;
    const int column = (n - 1) % kChoiceColumns;
    int width = 735;
    int height = 375;
    if (n <= 9)
        width = 615;
    else if (n == 15)
        width = 855;
    else if (n >= 16)
        height = 495;
    if (n == 17)
        width = 855;
    return {kColumnLefts[column], kRowTops[row], width, height};
}

// The keyboard moves through the choices in this order.
inline constexpr int kFocusOrder[kChoiceCount] = {2,  3,  4,  5,  1,  6,  7,  8,  9,  10,
                                                  11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

}  // namespace menu
