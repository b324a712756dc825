// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/drill.h"

#include "content/drillvariant.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

namespace {

// A broken generator (one that keeps returning the same value) must not hang
// the draw; a working one never gets near this many tries.
constexpr int kMaxDrawTries = 10000;

std::size_t at(int index) { return static_cast<std::size_t>(index); }

}  // namespace

int drawIndex(double r, int pool) noexcept
{
    if (pool <= 1 || !(r > 0.0))
        return 0;
    const double scaled = std::floor(r * pool);
    if (scaled >= pool)
        return pool - 1;
    return static_cast<int>(scaled);
}

std::u16string_view gradeText(int correctCount) noexcept
{
    if (correctCount > 19)
        return u"Оценка 5";
    if (correctCount > 18)
        return u"Оценка 4";
    if (correctCount > 17)
        return u"Оценка 3";
    return u"Учи правила!";
}

std::u16string decimalText(std::int64_t value)
{
    std::u16string text;
    for (char c : std::to_string(value))
        text.push_back(static_cast<char16_t>(c));
    return text;
}

Drill::Drill(const DrillVariant& variant, DrillView& view) noexcept : variant_(variant), view_(view) {}

void Drill::load()
{
    // A run holds at most its 20 answers: one allocation for the screen's life.
    record_.reserve(kSquareCount);
    view_.seedRandomFromClock();
    view_.setLabelVisible(DrillLabel::ScoreValue, false);
    view_.setLabelVisible(DrillLabel::ScoreCaption, false);
    view_.setLabelVisible(DrillLabel::Grade, false);
    drawNext(variant_.firstDrawPool);
    // The counter starts at creation.
    view_.setLabelText(DrillLabel::Seconds, u"0");
    startCount();
}

void Drill::answer()
{
    if (state_.questionNumber < kEndedQuestionNumber) {
        ++state_.answeredCount;
        std::u16string caption = view_.pressedCaption();
        const bool right = caption == state_.currentAnswer;
        const int square = state_.answeredCount - 1;
        view_.setSquareColor(square, right ? kRightColor : kWrongColor);
        if (right)
            ++state_.correctCount;
        // Noted before the draw replaces the item on display.
        record_.push_back({state_.currentIndex, std::move(caption)});
        view_.recordAnswer(square, record_.back());
        drawNext(kItemsPerVariant);
        if (state_.questionNumber == kEndedQuestionNumber)
            endRun();
    }
    view_.setLabelText(DrillLabel::ScoreValue, decimalText(state_.correctCount));
}

void Drill::drawNext(int pool)
{
    // The bank only has pools of 19 and 21; anything else must still index the 21 items.
    pool = std::clamp(pool, 1, kItemsPerVariant);
    int index = drawIndex(view_.random(), pool);
    for (int tries = 1; state_.drawn[at(index)]; ++tries) {
        if (tries >= kMaxDrawTries) {
            // Take the next free item after the last draw.
            for (int step = 0; step < kItemsPerVariant && state_.drawn[at(index)]; ++step)
                index = (index + 1) % kItemsPerVariant;
            break;
        }
        index = drawIndex(view_.random(), pool);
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
    view_.setLabelText(DrillLabel::Grade, gradeText(state_.correctCount));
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
