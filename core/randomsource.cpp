// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/randomsource.h"

#include <chrono>
#include <cmath>

int drawIndex(double r, int pool) noexcept
{
    if (pool <= 1 || !(r > 0.0))
        return 0;
    const double scaled = std::floor(r * pool);
    if (scaled >= pool)
        return pool - 1;
    return static_cast<int>(scaled);
}

std::uint64_t clockSeed() noexcept
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

SeededRandom::SeededRandom(std::uint64_t seed) { this->seed(seed); }

double SeededRandom::next()
{
    constexpr double kTwoToMinus53 = 1.0 / 9007199254740992.0;
    return static_cast<double>(engine_() >> 11) * kTwoToMinus53;
}

void SeededRandom::seedFromClock() { seed(clockSeed()); }

void SeededRandom::seed(std::uint64_t seed)
{
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(sequence);
}

ClockSeededRandom::ClockSeededRandom() : SeededRandom(clockSeed()) {}
