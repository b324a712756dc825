// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drill.h"

#include "content/drillvariant.h"
#include "core/announcement.h"
#include "core/answernotes.h"
#include "core/randomsource.h"
#include "core/runtext.h"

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
    view_.setLabelVisible(DrillLabel::ScoreValue, false);
    view_.setLabelVisible(DrillLabel::ScoreCaption, false);
    view_.setLabelVisible(DrillLabel::Grade, false);
    drawNext(variant_.firstDrawPool);
    // The counter starts at creation.
    view_.setLabelText(DrillLabel::Seconds, u"0");
    startCount();
}

AnswerOutcome Drill::answer(std::u16string_view letter)
{
    AnswerOutcome outcome(variant_, state_);
    if (!ended()) {
        ++state_.answeredCount;
        outcome.counted = true;
        outcome.right = letter == state_.currentAnswer;
        outcome.square = state_.answeredCount - 1;
        view_.setSquareColor(outcome.square, outcome.right ? kRightColor : kWrongColor);
        if (outcome.right)
            ++state_.correctCount;
        // Noted before the draw replaces the item on display.
        record_.push_back({state_.currentIndex, std::u16string(letter), outcome.right});
        outcome.answer = record_.back();
        view_.recordAnswer(outcome.square, outcome.answer, DeferredText([&outcome] { return outcome.note(); }));
        // The last answer of a run: the grade shows with the whole list behind it.
        if (outcome.square == kSquareCount - 1)
            view_.setGradeNote(DeferredText([this] { return mistakesNote(variant_, record_); }));
        drawNext(kItemsPerVariant);
        if (ended())
            endRun();
    }
    view_.setLabelText(DrillLabel::ScoreValue, decimalText(state_.correctCount));
    outcome.setAfter(state_);
    outcome.result = result();
    return outcome;
}

std::optional<RunResult> Drill::result() const
{
    if (!ended())
        return std::nullopt;
    RunResult result{.correctCount = state_.correctCount,
                     .grade = gradeFor(state_.correctCount),
                     .seconds = state_.elapsedSeconds,
                     .answers = record_,
                     .wrong = {}};
    for (const AnswerRecord& answer : record_)
        if (!isRight(variant_.items[at(answer.index)], answer))
            result.wrong.push_back(answer);
    return result;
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
    view_.setLabelText(DrillLabel::Prompt, item.prompt);
    state_.currentAnswer = item.answer;
    state_.drawn[at(index)] = true;
    ++state_.questionNumber;
}

void Drill::endRun()
{
    view_.setLabelVisible(DrillLabel::Prompt, false);
    view_.setLabelVisible(DrillLabel::ScoreValue, true);
    view_.setLabelVisible(DrillLabel::ScoreCaption, true);
    stopCount();
    view_.setLabelText(DrillLabel::Grade, gradeText(gradeFor(state_.correctCount)));
    view_.setLabelVisible(DrillLabel::Grade, true);
}

void Drill::tick()
{
    ++state_.elapsedSeconds;
    view_.setLabelText(DrillLabel::Seconds, decimalText(state_.elapsedSeconds));
}

void Drill::startCount() { view_.setTimerEnabled(true); }

void Drill::stopCount() { view_.setTimerEnabled(false); }

void Drill::resetCount()
{
    state_.elapsedSeconds = 0;
    view_.setLabelText(DrillLabel::Seconds, u"0");
}

void Drill::repeat()
{
    for (int square = 0; square < kSquareCount; ++square)
        view_.setSquareColor(square, kUnansweredColor);
    record_.clear();
    view_.clearRecord();
    for (int index = 0; index < kItemsPerVariant; ++index)
        state_.drawn[at(index)] = index == state_.currentIndex;
    state_.questionNumber = 1;
    view_.setLabelVisible(DrillLabel::Prompt, true);
    view_.setLabelVisible(DrillLabel::ScoreCaption, false);
    view_.setLabelVisible(DrillLabel::ScoreValue, false);
    stopCount();
    view_.setLabelVisible(DrillLabel::Grade, false);
    state_.answeredCount = 0;
    // Cleared before the counter's reset rather than between its two steps:
    // nothing reads the counts in between, and the screen sees the same calls.
    state_.correctCount = 0;
    resetCount();
    view_.setScreenVisible(false);
    view_.showStartScreen();
}
