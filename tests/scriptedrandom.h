// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "randomsource.h"

#include <deque>

// The shared generator of the screens, with the draws a test wants first.
class ScriptedRandom final : public RandomSource {
public:
    std::deque<double> script;
    int draws = 0;
    int seeds = 0;

    double next() override
    {
        ++draws;
        if (script.empty())
            return fallback_.next();
        const double r = script.front();
        script.pop_front();
        return r;
    }
    void seedFromClock() override { ++seeds; }

    // The r that makes Int(r × pool) give index.
    static double rFor(int index, int pool = 21) { return (index + 0.5) / pool; }

private:
    SeededRandom fallback_{12345};
};
