// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>

// The variants are numbered 1..kVariantCount: the start screen's choices,
// the bank's variants, their layouts and their drill screens all go by it.
inline constexpr int kVariantCount = 20;

// The place of variant `number` in a table with one entry per variant, or
// nothing for a number that names no variant. The one range check: every
// lookup by variant number goes through it.
constexpr std::optional<std::size_t> variantSlot(int number) noexcept
{
    if (number < 1 || number > kVariantCount)
        return std::nullopt;
    return static_cast<std::size_t>(number - 1);
}
