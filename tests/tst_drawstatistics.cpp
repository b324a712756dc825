// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The draws, made with the program's own generator at fixed seeds, must be
// uniform: chi-square goodness-of-fit on first draws and on the order of the
// items in full runs. A result is rejected only below p = 1e-6, so a fair
// draw practically never fails, yet a pool one item off, or an item drawn a
// few percent too often, is rejected by a wide margin. Distorted generators
// in the tables prove that the tests can fail.
#include "content/variantbank.h"
#include "core/drill.h"
#include "tests/support/chisquare.h"
#include "tests/support/recordingdrillview.h"
#include "tests/support/scriptedrandom.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Ways a draw could be wrong, put into the generator so that Drill is untouched.
enum class Distortion {
    None,
    // r × factor: below 1 the last item comes up less often, above 1 the pool
    // reads as wider (the clamp in drawIndex then piles the excess on the last item).
    Scaled,
    // With the given chance the number is 0, so item 0 comes up too often.
    SometimesZero,
};

// The numbers of the source's seeded generator, bent as distortion says.
void distort(ScriptedRandom& source, Distortion distortion, double amount)
{
    source.fallback = [&generator = source.generator(), distortion, amount] {
        const double r = generator.next();
        switch (distortion) {
        case Distortion::None: return r;
        case Distortion::Scaled: return std::min(r * amount, std::nextafter(1.0, 0.0));
        case Distortion::SometimesZero: return generator.next() < amount ? 0.0 : r;
        }
        return r;
    };
}

// The items of one full run in the order they were put on display: 20
// answered, then the one left over.
std::array<int, kItemsPerVariant> fullRun(const DrillVariant& variant, ScriptedRandom& source)
{
    RecordingDrillView view(source, Logging::Off);
    Drill drill(variant, view, view.random());
    drill.load();
    std::array<int, kItemsPerVariant> order{};
    order[0] = drill.state().currentIndex;
    for (int k = 1; k < kItemsPerVariant; ++k) {
        drill.answer(kLetterE);
        order[static_cast<std::size_t>(k)] = drill.state().currentIndex;
    }
    return order;
}

void addSourceColumns()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<Distortion>("distortion");
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("uniform");
}

}  // namespace

Q_DECLARE_METATYPE(Distortion)

class TestDrawStatistics : public QObject {
    Q_OBJECT

private slots:
    void chiSquareTailMatchesTables_data();
    void chiSquareTailMatchesTables();
    void firstDrawIsUniform_data();
    void firstDrawIsUniform();
    void runOrderIsUniform_data();
    void runOrderIsUniform();
};

void TestDrawStatistics::chiSquareTailMatchesTables_data()
{
    QTest::addColumn<double>("df");
    QTest::addColumn<double>("statistic");
    QTest::addColumn<double>("tail");
    QTest::addColumn<double>("tolerance");
    // Printed tables, to their three decimals.
    QTest::newRow("1 df, 5%") << 1.0 << 3.841 << 0.05 << 1e-3;
    QTest::newRow("1 df, 0.1%") << 1.0 << 10.828 << 0.001 << 1e-3;
    QTest::newRow("10 df, 5%") << 10.0 << 18.307 << 0.05 << 1e-3;
    QTest::newRow("10 df, 1%") << 10.0 << 23.209 << 0.01 << 1e-3;
    QTest::newRow("20 df, 5%") << 20.0 << 31.410 << 0.05 << 1e-3;
    QTest::newRow("20 df, 0.1%") << 20.0 << 45.315 << 0.001 << 1e-3;
    QTest::newRow("100 df, 1%") << 100.0 << 135.807 << 0.01 << 1e-3;
    QTest::newRow("100 df, 0.1%") << 100.0 << 149.449 << 0.001 << 1e-3;
    // Closed forms: Q = e^(−x/2) on 2 df and e^(−x/2)(1 + x/2) on 4 df, out to the rejection level and past it.
    const double x = -2.0 * std::log(1e-6);
    QTest::newRow("2 df, 1e-6") << 2.0 << x << 1e-6 << 1e-10;
    QTest::newRow("2 df, 1e-12") << 2.0 << 2 * x << 1e-12 << 1e-10;
    QTest::newRow("4 df, x = 60") << 4.0 << 60.0 << std::exp(-30.0) * 31.0 << 1e-10;
    QTest::newRow("4 df, x = 1") << 4.0 << 1.0 << std::exp(-0.5) * 1.5 << 1e-10;
    // Half the mass lies below the median, about df(1 − 2/(9 df))³ (Wilson–Hilferty).
    QTest::newRow("400 df, median") << 400.0 << 400.0 * std::pow(1.0 - 2.0 / 3600.0, 3) << 0.5 << 1e-3;
}

void TestDrawStatistics::chiSquareTailMatchesTables()
{
    QFETCH(double, df);
    QFETCH(double, statistic);
    QFETCH(double, tail);
    QFETCH(double, tolerance);
    const double p = chiSquareTail(statistic, df);
    QVERIFY2(std::fabs(p - tail) <= tolerance * tail, std::to_string(p).c_str());
    QVERIFY(std::fabs(chiSquareCritical(df, tail) - statistic) <= 1e-2 * statistic);
}

void TestDrawStatistics::firstDrawIsUniform_data()
{
    addSourceColumns();
    QTest::newRow("pool 21, variant 1") << 1 << Distortion::None << 0.0 << true;
    QTest::newRow("pool 21, variant 15") << 15 << Distortion::None << 0.0 << true;
    QTest::newRow("pool 19, variant 2") << 2 << Distortion::None << 0.0 << true;
    QTest::newRow("pool 19, variant 6") << 6 << Distortion::None << 0.0 << true;
    // Int(r × 20) on a pool of 19, and Int(r × 20) on a pool of 21.
    QTest::newRow("control: pool 19 read as 20") << 2 << Distortion::Scaled << 20.0 / 19.0 << false;
    QTest::newRow("control: pool 21 read as 20") << 1 << Distortion::Scaled << 20.0 / 21.0 << false;
    QTest::newRow("control: last item half as often") << 1 << Distortion::Scaled << 20.5 / 21.0 << false;
    QTest::newRow("control: item 0 2% too often") << 2 << Distortion::SometimesZero << 0.02 << false;
}

void TestDrawStatistics::firstDrawIsUniform()
{
    QFETCH(int, variant);
    QFETCH(Distortion, distortion);
    QFETCH(double, amount);
    QFETCH(bool, uniform);
    const DrillVariant& v = *VariantBank::find(variant);
    ScriptedRandom source(0x51a7 + static_cast<std::uint64_t>(variant));
    distort(source, distortion, amount);
    constexpr int kScreens = 100'000;
    std::vector<double> counts(kItemsPerVariant, 0.0);
    for (int k = 0; k < kScreens; ++k) {
        RecordingDrillView view(source, Logging::Off);
        Drill drill(v, view, view.random());
        drill.load();
        counts[static_cast<std::size_t>(drill.state().currentIndex)] += 1;
    }

    // Any item from beyond the pool is a fault by itself; a pool read one too
    // wide gives an even spread over the pool's own items, so the fit alone
    // would not see it.
    const double beyond = std::accumulate(counts.begin() + v.firstDrawPool, counts.end(), 0.0);
    counts.resize(static_cast<std::size_t>(v.firstDrawPool));
    const Verdict verdict =
        goodnessOfFit("first items", counts, std::vector<double>(counts.size(), 1.0 / v.firstDrawPool));
    const std::string result =
        verdict.describe() + "; " + std::to_string(static_cast<long>(beyond)) + " from beyond the pool";
    qInfo("%s", result.c_str());
    const bool accepted = beyond == 0 && !verdict.rejected();
    QVERIFY2(accepted == uniform,
             ((uniform ? "a fair draw was rejected: " : "a distorted draw passed: ") + result).c_str());
}

void TestDrawStatistics::runOrderIsUniform_data()
{
    addSourceColumns();
    QTest::newRow("pool 21, variant 1") << 1 << Distortion::None << 0.0 << true;
    QTest::newRow("pool 21, variant 20") << 20 << Distortion::None << 0.0 << true;
    QTest::newRow("pool 19, variant 2") << 2 << Distortion::None << 0.0 << true;
    QTest::newRow("pool 19, variant 5") << 5 << Distortion::None << 0.0 << true;
    QTest::newRow("control: last item half as often, pool 21") << 1 << Distortion::Scaled << 20.5 / 21.0 << false;
    QTest::newRow("control: last item half as often, pool 19") << 2 << Distortion::Scaled << 20.5 / 21.0 << false;
    QTest::newRow("control: item 0 2% too often, pool 21") << 1 << Distortion::SometimesZero << 0.02 << false;
    QTest::newRow("control: item 0 2% too often, pool 19") << 2 << Distortion::SometimesZero << 0.02 << false;
}

// Over many full runs: where each item stood, where the items after the first
// stood, and which item was left over.
void TestDrawStatistics::runOrderIsUniform()
{
    QFETCH(int, variant);
    QFETCH(Distortion, distortion);
    QFETCH(double, amount);
    QFETCH(bool, uniform);
    const DrillVariant& v = *VariantBank::find(variant);
    ScriptedRandom source(0x0a1d + static_cast<std::uint64_t>(variant));
    distort(source, distortion, amount);
    constexpr int kRuns = 20'000;
    constexpr int n = kItemsPerVariant;
    constexpr int later = n - 1;
    std::vector<double> itemByPosition(n * n, 0.0);
    std::vector<double> laterByPosition(later * later, 0.0);
    std::vector<double> leftover(n, 0.0);
    for (int run = 0; run < kRuns; ++run) {
        const std::array<int, n> order = fullRun(v, source);
        const int first = order[0];
        for (int position = 0; position < n; ++position) {
            const int item = order[static_cast<std::size_t>(position)];
            itemByPosition[static_cast<std::size_t>(item * n + position)] += 1;
            // After the first, the other 20 items, numbered in order without
            // the first, come in a uniform order whatever the first was.
            if (position > 0) {
                const int rank = item < first ? item : item - 1;
                laterByPosition[static_cast<std::size_t>(rank * later + position - 1)] += 1;
            }
        }
        leftover[static_cast<std::size_t>(order[n - 1])] += 1;
    }

    std::vector<Verdict> verdicts;
    // The first item comes from the pool, so the whole order is a uniform
    // permutation only when the pool is all 21.
    if (v.firstDrawPool == n)
        verdicts.push_back(permutationFit("item by position", itemByPosition, n));
    verdicts.push_back(permutationFit("later items by position", laterByPosition, later));
    // The leftover is any item but the first, each alike.
    std::vector<double> leftoverChance(n);
    for (int i = 0; i < n; ++i)
        leftoverChance[static_cast<std::size_t>(i)] = (i < v.firstDrawPool ? 1.0 - 1.0 / v.firstDrawPool : 1.0) / later;
    verdicts.push_back(goodnessOfFit("leftover item", leftover, leftoverChance));

    bool rejected = false;
    std::string results;
    for (const Verdict& verdict : verdicts) {
        qInfo("%s", verdict.describe().c_str());
        rejected = rejected || verdict.rejected();
        results += "\n   " + verdict.describe();
    }
    QVERIFY2(!rejected == uniform,
             ((uniform ? "a fair draw was rejected:" : "a distorted draw passed:") + results).c_str());
}

QTEST_APPLESS_MAIN(TestDrawStatistics)
#include "tst_drawstatistics.moc"
