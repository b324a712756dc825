// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The run rules' own cost: the screen only keeps its look, with no log, so
// the logic and the generator are what is measured.
#include "content/variantbank.h"
#include "core/classsummary.h"
#include "core/drill.h"
#include "core/randomsource.h"
#include "core/resultreader.h"
#include "tests/support/handedruns.h"
#include "tests/support/recordingdrillview.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

const DrillVariant& variantFor(int screen)
{
    return VariantBank::variants()[static_cast<std::size_t>(screen % kVariantCount)];
}

// Many screens, so that per-batch set-up, done with the clock stopped, is
// shared by many timed calls.
struct Screens {
    explicit Screens(int count)
    {
        for (int k = 0; k < count; ++k) {
            views.push_back(std::make_unique<RecordingDrillView>(random, Logging::Off));
            drills.push_back(std::make_unique<Drill>(variantFor(k), *views.back(), views.back()->random()));
            drills.back()->load();
        }
    }

    std::int64_t draws() const
    {
        std::int64_t total = 0;
        for (const auto& view : views)
            total += view->randomCalls;
        return total;
    }

    SeededRandom random{20240901};
    std::vector<std::unique_ptr<RecordingDrillView>> views;
    std::vector<std::unique_ptr<Drill>> drills;
};

constexpr int kBatch = 256;

// One press of an answer button during a run, averaged over all 20 of a run.
void BM_Answer(benchmark::State& state)
{
    Screens screens(kBatch);
    int screen = 0;
    int round = 0;
    for (auto _ : state) {
        screens.drills[static_cast<std::size_t>(screen)]->answer(kLetterE);
        if (++screen < kBatch)
            continue;
        screen = 0;
        if (++round < kSquareCount)
            continue;
        round = 0;
        state.PauseTiming();
        for (auto& drill : screens.drills)
            drill->repeat();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Answer);

// A press after the run has ended, which only rewrites the score.
void BM_AnswerAfterTheEnd(benchmark::State& state)
{
    Screens screens(1);
    Drill& drill = *screens.drills.front();
    for (int k = 0; k < kSquareCount; ++k)
        drill.answer(kLetterE);
    for (auto _ : state)
        drill.answer(kLetterE);
    benchmark::DoNotOptimize(drill.state());
}
BENCHMARK(BM_AnswerAfterTheEnd);

// A screen created and loaded, then its whole run of 20 answers.
void BM_WholeRun(benchmark::State& state)
{
    SeededRandom random(7);
    RecordingDrillView view(random, Logging::Off);
    int screen = 0;
    for (auto _ : state) {
        Drill drill(variantFor(screen++), view, view.random());
        drill.load();
        for (int k = 0; k < kSquareCount; ++k)
            drill.answer(kLetterE);
        benchmark::DoNotOptimize(drill.state());
    }
    state.counters["draws per run"] =
        benchmark::Counter(static_cast<double>(view.randomCalls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeRun);

// The last answer of a run: its draw has one free item of 21 (21 tries on
// average, counted in "draws"), and the run ends. This is the worst-case
// draw as the program makes it, through Drill itself.
void BM_LastAnswer(benchmark::State& state)
{
    Screens screens(kBatch);
    const auto toLastQuestion = [&screens] {
        for (auto& drill : screens.drills) {
            drill->repeat();
            for (int k = 1; k < kSquareCount; ++k)
                drill->answer(kLetterE);
        }
    };
    toLastQuestion();
    std::int64_t untimedDraws = screens.draws();
    std::int64_t timedDraws = 0;
    int screen = 0;
    for (auto _ : state) {
        screens.drills[static_cast<std::size_t>(screen)]->answer(kLetterE);
        if (++screen < kBatch)
            continue;
        screen = 0;
        state.PauseTiming();
        timedDraws += screens.draws() - untimedDraws;
        toLastQuestion();
        untimedDraws = screens.draws();
        state.ResumeTiming();
    }
    timedDraws += screens.draws() - untimedDraws;
    state.counters["draws"] = benchmark::Counter(static_cast<double>(timedDraws), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LastAnswer);

// "Повторить": clear the squares and the flags and reset the counters.
void BM_Repeat(benchmark::State& state)
{
    Screens screens(1);
    Drill& drill = *screens.drills.front();
    for (int k = 0; k < kSquareCount; ++k)
        drill.answer(kLetterE);
    for (auto _ : state) {
        drill.repeat();
        benchmark::DoNotOptimize(drill.state());
    }
}
BENCHMARK(BM_Repeat);

// A class's chat of 10 MB pasted on the class page: every result found,
// read back and added up.
void BM_ReadClassChat(benchmark::State& state)
{
    const std::u16string chat = handed::classChat(10'000'000 / sizeof(char16_t)).first;
    for (auto _ : state) {
        const std::vector<ReadResult> read = readResults(chat);
        benchmark::DoNotOptimize(summarise(read));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(chat.size() * sizeof(char16_t)));
}
BENCHMARK(BM_ReadClassChat)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
