// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/answeroutcome.h"
#include "core/drillstate.h"
#include "core/drillview.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DrillVariant;
class RandomSource;

// The run rules of one drill screen. They act on the screen through its
// view, draw their items from the random source, and hand back what each
// answer did; the screen only shows it.
class Drill {
public:
    Drill(const DrillVariant& variant, DrillView& view, RandomSource& random) noexcept;

    // Once, when the screen is created.
    void load();
    // An answer with letter ("е" or "и"), from a button, a key or a screen
    // reader alike. After the end of the run it changes nothing and the
    // outcome tells the result again.
    AnswerOutcome answer(std::u16string_view letter);

    // The seconds counter.
    void tick();
    void startCount();
    void stopCount();
    void resetCount();

    // "Повторить": a fresh run that starts with the item on display.
    void repeat();

    const DrillState& state() const noexcept { return state_; }
    bool ended() const noexcept { return state_.questionNumber >= kEndedQuestionNumber; }
    // The answers of the current run in the order given; emptied by repeat().
    const std::vector<AnswerRecord>& record() const noexcept { return record_; }
    // The finished run's result; none while the run goes on.
    std::optional<RunResult> result() const;
    // What a screen reader is told of the run as it stands: the word on
    // display, or the result once the run has ended.
    std::u16string status() const;
    const DrillVariant& variant() const noexcept { return variant_; }

private:
    void drawNext(int pool);
    void putOnDisplay(int index);
    void endRun();

    const DrillVariant& variant_;
    DrillView& view_;
    RandomSource& random_;
    DrillState state_;
    std::vector<AnswerRecord> record_;
};
