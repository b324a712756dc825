// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Pearson's chi-square goodness of fit with the tail probability it needs,
// for testing that random draws are uniform.
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

// A fit is rejected only below this p: a fair draw practically never is,
// a clearly biased one by a wide margin.
inline constexpr double kRejectBelow = 1e-6;

// P(a, x), the regularized lower incomplete gamma function, by its power
// series; converges fast for x < a + 1.
inline double lowerGammaSeries(double a, double x)
{
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < 100000; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * 1e-16)
            break;
    }
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Q(a, x) = 1 − P(a, x) by its continued fraction (modified Lentz); converges
// fast for x ≥ a + 1, and keeps its precision for tiny tails.
inline double upperGammaFraction(double a, double x)
{
    constexpr double tiny = 1e-300;
    double b = x + 1.0 - a;
    double c = 1.0 / tiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < 100000; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < tiny)
            d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny)
            c = tiny;
        d = 1.0 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1.0) < 1e-16)
            break;
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

// P(X ≥ statistic) for X chi-square distributed with df degrees of freedom:
// Q(df/2, statistic/2).
inline double chiSquareTail(double statistic, double df)
{
    const double a = df / 2.0;
    const double x = statistic / 2.0;
    if (x <= 0.0)
        return 1.0;
    return x < a + 1.0 ? 1.0 - lowerGammaSeries(a, x) : upperGammaFraction(a, x);
}

// The statistic at which the tail falls to p, for the failure messages.
inline double chiSquareCritical(double df, double p)
{
    double low = 0.0;
    double high = df + 10.0;
    while (chiSquareTail(high, df) > p)
        high *= 2.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2.0;
        (chiSquareTail(mid, df) > p ? low : high) = mid;
    }
    return high;
}

struct Verdict {
    std::string what;
    double statistic = 0;
    double df = 0;
    double p = 1;
    bool rejected() const { return p < kRejectBelow; }
    std::string describe() const
    {
        char line[200];
        std::snprintf(line, sizeof line, "%s: chi-square %.1f on %.0f df (rejected above %.1f), p = %.3g", what.c_str(),
                      statistic, df, chiSquareCritical(df, kRejectBelow), p);
        return line;
    }
};

inline double pearson(const std::vector<double>& observed, const std::vector<double>& expected)
{
    double sum = 0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        const double d = observed[i] - expected[i];
        sum += d * d / expected[i];
    }
    return sum;
}

// Counts of independent draws against the cells' probabilities.
inline Verdict goodnessOfFit(std::string what, const std::vector<double>& counts,
                             const std::vector<double>& probabilities)
{
    const double total = std::accumulate(counts.begin(), counts.end(), 0.0);
    std::vector<double> expected;
    for (double p : probabilities)
        expected.push_back(p * total);
    Verdict v{std::move(what), pearson(counts, expected), static_cast<double>(counts.size() - 1), 1};
    v.p = chiSquareTail(v.statistic, v.df);
    return v;
}

// An n × n table that is the sum of N uniform random permutation matrices
// (item by position). Rows and columns each sum to N, so the cells are not
// independent: the Pearson sum is n/(n−1) times a chi-square on (n−1)² df.
inline Verdict permutationFit(std::string what, const std::vector<double>& table, int n)
{
    const double runs = std::accumulate(table.begin(), table.end(), 0.0) / n;
    const std::vector<double> expected(table.size(), runs / n);
    const double df = static_cast<double>((n - 1) * (n - 1));
    Verdict v{std::move(what), pearson(table, expected) * (n - 1) / n, df, 1};
    v.p = chiSquareTail(v.statistic, v.df);
    return v;
}
