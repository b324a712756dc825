// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Screen geometry is given in twips, 15 to a logical pixel.
inline constexpr int kTwipsPerPixel = 15;

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Both kinds of screen have the same client area.
inline constexpr int kClientWidthTwips = 9135;
inline constexpr int kClientHeightTwips = 6945;

// The two faces the screens are designed for; each is mapped to an
// installed sans-serif with Cyrillic when the screen is built.
enum class FontFace { MsSansSerif, Arial };

struct LayoutFont {
    FontFace face = FontFace::MsSansSerif;
    double points = 0;
};

// Every number of the layouts is a whole number of pixels.
constexpr int toPixels(int twips) noexcept { return twips / kTwipsPerPixel; }
