// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/drillvariant.h"
#include "core/randomsource.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <numeric>
#include <vector>

// The screens' shared generator with the numbers a test wants: first the
// script, in order, then whatever fallback gives, by default the numbers of
// a generator from a fixed seed. It counts its draws and its seedings, and
// seeding leaves the script and the numbers as they are.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::uint64_t seed = 12345) : generator_(seed) {}
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    std::deque<double> script;
    std::function<double()> fallback = [this] { return generator_.next(); };
    int draws = 0;
    int seeds = 0;

    double next() override
    {
        ++draws;
        if (script.empty())
            return fallback();
        const double r = script.front();
        script.pop_front();
        return r;
    }
    void seedFromClock() override { ++seeds; }

    // The same number, times times over, after what is scripted already.
    void repeat(double r, int times) { script.insert(script.end(), static_cast<std::size_t>(times), r); }

    // The fixed seed's generator, for a fallback that bends its numbers.
    SeededRandom& generator() { return generator_; }

    // The r that makes Int(r × pool) give index.
    static double rFor(int index, int pool = kItemsPerVariant) { return (index + 0.5) / pool; }

    // The draws that put the items in the order given on a new screen whose
    // first draw comes from the leading firstDrawPool items.
    static std::deque<double> drawsPutting(const std::vector<int>& items, int firstDrawPool)
    {
        std::deque<double> draws;
        for (std::size_t k = 0; k < items.size(); ++k)
            draws.push_back(rFor(items[k], k == 0 ? firstDrawPool : kItemsPerVariant));
        return draws;
    }

    // The draws that put items 0 to 20 in order on such a screen.
    static std::deque<double> itemsInOrder(int firstDrawPool)
    {
        std::vector<int> items(kItemsPerVariant);
        std::iota(items.begin(), items.end(), 0);
        return drawsPutting(items, firstDrawPool);
    }

private:
    SeededRandom generator_;
};
