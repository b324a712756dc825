// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the drill page's script calls: the drill on display, whose rules
// run here as on the desktop, made and kept for each variant. Texts cross
// as web/pageio.h says.

#include "content/variantbank.h"
#include "core/drill.h"
#include "core/randomsource.h"
#include "core/resulttext.h"
#include "core/runtext.h"
#include "web/pageimports.h"
#include "web/pageio.h"
#include "web/pageview.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

std::uint64_t pageSeed() { return static_cast<std::uint64_t>(pageRandomSeed()); }

// Seeded from the browser's crypto source, which is there before any clock
// question could be asked, and again at each drill's load.
class PageRandom final : public SeededRandom {
public:
    PageRandom() : SeededRandom(pageSeed()) {}
    void seedFromClock() override { seed(pageSeed()); }
};

// The page's drills, one per variant, made on the first opening and kept
// as left until the page goes, as the desktop keeps its drill screens.
struct Page {
    PageView view;
    PageRandom random;
    std::array<std::optional<Drill>, kVariantCount> drills;
    Drill* shown = nullptr;
};

Page& page()
{
    static Page instance;
    return instance;
}

}  // namespace

// Shows variant number's drill, made and loaded on its first opening, as
// left on a later one, and starts its count; 0 for a number outside the bank.
SORVENKA_EXPORT(sorvenka_open) int sorvenkaOpen(int number)
{
    const DrillVariant* variant = VariantBank::find(number);
    if (!variant)
        return 0;
    Page& p = page();
    std::optional<Drill>& drill = p.drills[static_cast<std::size_t>(number - 1)];
    if (!drill) {
        drill.emplace(*variant, p.view, p.random);
        p.shown = &*drill;
        drill->load();
    } else {
        // The page has one drill screen for all variants: it is shown this
        // drill as "Повторить" left it, the only way back to the start screen.
        p.shown = &*drill;
        const DrillState& state = drill->state();
        p.view.showFreshRun();
        p.view.showWord(variant->items[static_cast<std::size_t>(state.currentIndex)].prompt);
        p.view.showSeconds(state.elapsedSeconds);
    }
    p.shown->startCount();
    return 1;
}

// An answer with the letter in the input; its news comes back as the text.
// 1 when it was counted, 0 after the run's end (or with no drill shown).
SORVENKA_EXPORT(sorvenka_answer) int sorvenkaAnswer()
{
    Drill* drill = page().shown;
    if (!drill) {
        handText({});
        return 0;
    }
    const AnswerOutcome outcome = drill->answer(pageInput());
    handText(outcome.news());
    return outcome.counted ? 1 : 0;
}

SORVENKA_EXPORT(sorvenka_tick) void sorvenkaTick()
{
    if (Drill* drill = page().shown)
        drill->tick();
}

// "Повторить": the drill's fresh run, then the start screen.
SORVENKA_EXPORT(sorvenka_repeat) void sorvenkaRepeat()
{
    if (Drill* drill = page().shown) {
        page().shown = nullptr;
        drill->repeat();
    }
}

// What a screen reader is told of square number (1..20) with the mark 0
// (not answered), 1 (right) or 2 (wrong), as the desktop's square says it.
SORVENKA_EXPORT(sorvenka_square_name) void sorvenkaSquareName(int number, int mark)
{
    constexpr std::array kMarks{SquareMark::Unanswered, SquareMark::Right, SquareMark::Wrong};
    const bool known = mark >= 0 && mark < static_cast<int>(kMarks.size());
    handText(squareName(number, known ? kMarks[static_cast<std::size_t>(mark)] : SquareMark::Unanswered));
}

// What a screen reader is told of the drill on display as it stands.
SORVENKA_EXPORT(sorvenka_status) void sorvenkaStatus()
{
    const Drill* drill = page().shown;
    handText(drill ? drill->status() : std::u16string());
}

// The finished run's result to hand in, ended at the pupil's local time
// given, with the name in the input; empty while the run goes on.
SORVENKA_EXPORT(sorvenka_result_text) void sorvenkaResultText(int year, int month, int day, int hour, int minute)
{
    const Drill* drill = page().shown;
    const std::optional<RunResult> result = drill ? drill->result() : std::nullopt;
    if (!result) {
        handText({});
        return;
    }
    const LocalTime endedAt{.year = year, .month = month, .day = day, .hour = hour, .minute = minute};
    handText(resultText(drill->variant(), *result, endedAt, pageInput()));
}
