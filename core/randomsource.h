// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

// The program's one generator, shared by all drill screens.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1).
    virtual double next() = 0;
    virtual void seedFromClock() = 0;

protected:
    RandomSource() = default;
    RandomSource(const RandomSource&) = default;
    RandomSource& operator=(const RandomSource&) = default;
};

// Int(r × pool), kept in 0..pool−1 whatever r a generator hands out
// (1.0, negatives and NaN included).
int drawIndex(double r, int pool) noexcept;

// The system clock in nanoseconds, so that screens created within the same
// second still get different seeds.
std::uint64_t clockSeed() noexcept;

// A 64-bit Mersenne Twister that starts from the seed it is given, so that
// its numbers can be replayed; seedFromClock() reseeds it from the clock.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);

    // Built from the top 53 bits, so it can never round up to 1.0 (as
    // std::generate_canonical can on some standard libraries).
    double next() override;
    void seedFromClock() override;
    void seed(std::uint64_t seed);

private:
    std::mt19937_64 engine_;
};

// The generator the program runs with: seeded from the clock when made.
class ClockSeededRandom final : public SeededRandom {
public:
    ClockSeededRandom();
};
