// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/drillitem.h"
#include "content/variantnumber.h"

#include <array>
#include <string_view>

inline constexpr int kItemsPerVariant = 21;
// A run puts 20 of the 21 items, one progress square each.
inline constexpr int kSquareCount = 20;

// One numbered exercise set; the order of the items is part of the content.
struct DrillVariant {
    int number = 0;
    std::u16string_view title;
    // Leading items from which the first question of a screen's first run comes.
    int firstDrawPool = kItemsPerVariant;
    std::array<DrillItem, kItemsPerVariant> items{};
};
