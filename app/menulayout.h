// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/twips.h"
#include "content/variantnumber.h"

// Where the controls of the start screen stand.
namespace menu {

inline constexpr int kChoiceColumns = 5;

inline constexpr TwipRect kHeading{.left = 360, .top = 480, .width = 8655, .height = 615};
inline constexpr TwipRect kInstruction{.left = 3000, .top = 1320, .width = 3615, .height = 735};
inline constexpr TwipRect kPicture{.left = 6960, .top = 2760, .width = 1965, .height = 2070};
inline constexpr TwipRect kFooter{.left = 1800, .top = 6360, .width = 5655, .height = 375};

inline constexpr LayoutFont kWindowFont{.face = FontFace::MsSansSerif, .points = 13.5};
inline constexpr LayoutFont kHeadingFont{.face = FontFace::MsSansSerif, .points = 24};
inline constexpr LayoutFont kInstructionFont{.face = FontFace::MsSansSerif, .points = 18};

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
    return {.left = kColumnLefts[column], .top = kRowTops[row], .width = width, .height = height};
}

// The keyboard moves through the choices in this order.
inline constexpr int kFocusOrder[kVariantCount] = {2,  3,  4,  5,  1,  6,  7,  8,  9,  10,
                                                   11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

}  // namespace menu
