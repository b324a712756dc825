// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/drillvariant.h"

#include <span>

// The 20 variants, constant for the life of the program.
struct VariantBank {
    static std::span<const DrillVariant, kVariantCount> variants() noexcept;
    // The variant numbered 1..20, or nullptr for any other number (the rule of
    // every lookup by variant number).
    static const DrillVariant* find(int number) noexcept;
};
