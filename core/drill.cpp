// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drill.h"

#include "content/drillvariant.h"
#include "core/announcement.h"
#include "core/answernotes.h"
#include "core/randomsource.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace {

// A broken generator (one that keeps returning the same value) must not hang
// the draw; a working one never gets near this many tries.
constexpr int kMaxDrawTries = 10000;

std::size_t at(int index) { return static_cast<std::size_t>(index); }

}  // namespace

Drill::Drill(const DrillVariant& variant, DrillView& view, RandomSource& random) noexcept
    : variant_(variant), view_(view), random_(random)
{
}

void Drill::load()
{
    // A run holds at most its 20 answers: one allocation for the screen's life.
    record_.reserve(kSquareCount);
    random_.seedFromClock();
    view_.showFreshRun();
    drawNext(variant_.firstDrawPool);
    // The counter starts at creation.
    view_.showSeconds(0);
    startCount();
}

AnswerOutcome Drill::answer(std::u16string_view letter)
{
    AnswerOutcome outcome(variant_);
    if (!ended()) {
        ++state_.answeredCount;
        outcome.counted = true;
        outcome.right = isRight(variant_.items[at(state_.currentIndex)], letter);
        outcome.square = state_.answeredCount - 1;
        if (outcome.right)
            ++state_.correctCount;
        // Noted before the draw replaces the item on display.
        record_.push_back({state_.currentIndex, std::u16string(letter), outcome.right});
        outcome.answer = record_.back();
        view_.markSquare(outcome.square, outcome.right, state_.correctCount,
                         DeferredText([&outcome] { return outcome.note(); }));
        drawNext(kItemsPerVariant);
        if (ended())
            endRun();
    }
    outcome.setAfter(state_);
    outcome.result = result();
    return outcome;
}

std::optional<RunResult> Drill::result() const
{
    if (!ended())
        return std::nullopt;
    return runResult(record_, state_.elapsedSeconds);
}

std::u16string Drill::status() const { return statusAnnouncement(variant_, state_); }

void Drill::drawNext(int pool)
{
    // The bank only has pools of 19 and 21; anything else must still index the 21 items.
    pool = std::clamp(pool, 1, kItemsPerVariant);
    int index = drawIndex(random_.next(), pool);
    for (int tries = 1; state_.drawn[at(index)]; ++tries) {
        if (tries >= kMaxDrawTries) {
            // Take the next free item after the last draw.
            for (int step = 0; step < kItemsPerVariant && state_.drawn[at(index)]; ++step)
                index = (index + 1) % kItemsPerVariant;
            break;
        }
        index = drawIndex(random_.next(), pool);
    }
    putOnDisplay(index);
}

void Drill::putOnDisplay(int index)
{
    const DrillItem& item = variant_.items[at(index)];
    state_.currentIndex = index;
    view_.showWord(item.prompt);
    state_.currentAnswer = item.answer;
    state_.drawn[at(index)] = true;
    ++state_.questionNumber;
}

void Drill::endRun()
{
    stopCount();
    // The grade shows with the whole list of the run's mistakes behind it.
    view_.showRunEnd(state_.correctCount, gradeFor(state_.correctCount),
                     DeferredText([this] { return mistakesNote(variant_, record_); }));
}

void Drill::tick()
{
    ++state_.elapsedSeconds;
    view_.showSeconds(state_.elapsedSeconds);
}

void Drill::startCount() { view_.setCounting(true); }

void Drill::stopCount() { view_.setCounting(false); }

void Drill::resetCount()
{
    state_.elapsedSeconds = 0;
    view_.showSeconds(0);
}

void Drill::repeat()
{
    record_.clear();
    for (int index = 0; index < kItemsPerVariant; ++index)
        state_.drawn[at(index)] = index == state_.currentIndex;
    state_.questionNumber = 1;
    state_.answeredCount = 0;
    state_.correctCount = 0;
    view_.showFreshRun();
    stopCount();
    resetCount();
    view_.showStartScreen();
}
