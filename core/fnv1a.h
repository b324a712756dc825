// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

// FNV-1a of 64 bits over 16-bit units, each as its two bytes, low first: a
// quick hash for a check and for telling texts apart, not against an
// adversary.
class Fnv1a {
public:
    constexpr void add(std::uint32_t unit) noexcept
    {
        for (int shift = 0; shift < 16; shift += 8) {
            hash_ ^= (unit >> shift) & 0xFFU;
            hash_ *= kPrime;
        }
    }
    constexpr void add(std::u16string_view text) noexcept
    {
        for (const char16_t unit : text)
            add(unit);
    }
    constexpr std::uint64_t value() const noexcept { return hash_; }

private:
    static constexpr std::uint64_t kOffset = 14695981039346656037ULL;
    static constexpr std::uint64_t kPrime = 1099511628211ULL;
    std::uint64_t hash_ = kOffset;
};
