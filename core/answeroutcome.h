// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/answerrecord.h"
#include "core/drillstate.h"
#include "core/grade.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A finished run as the end of it shows it, and as a pupil hands it in.
struct RunResult {
    int correctCount = 0;
    Grade grade = Grade::LearnTheRule;
    // The seconds counter when the run ended.
    std::int64_t seconds = 0;
    // Every answer of the run, in the order given.
    std::vector<AnswerRecord> answers;
    // The answers given wrong, in the order they came.
    std::vector<AnswerRecord> wrong;
    friend bool operator==(const RunResult&, const RunResult&) = default;
};

// The result of a run of these answers, whoever ran it: the right ones
// counted and graded, the wrong ones picked out in their order.
RunResult runResult(std::vector<AnswerRecord> answers, std::int64_t seconds);

// What one answer press did, for the screen to show and to tell: everything
// in it is worked out by the run rules, so whoever shows it (the window, a
// web page's live region, a hand-in) says the same. Its texts are built when
// they are read, from its fields and the run as the press left it, so a caller
// that reads none of them (the draw statistics) pays for none.
class AnswerOutcome {
public:
    AnswerOutcome() = default;
    explicit AnswerOutcome(const DrillVariant& variant) noexcept : variant_(&variant) {}

    // False for a press after the end of the run, which changes nothing but
    // tells the result again; the fields of the answer stay empty then.
    bool counted = false;
    bool right = false;
    // The square the answer marked, 0..19; -1 when not counted.
    int square = -1;
    // The item answered and the letter given for it.
    AnswerRecord answer;
    // The run's result, on the answer that ends it and on every press after.
    std::optional<RunResult> result;

    // The item's word as it is written ("выходишь").
    std::u16string word() const;
    // The answered square's note ("выходишь (не «е») — выходить, II спряжение").
    std::u16string note() const;
    // What a screen reader is told of it: the verdict and the run as it now
    // stands, or the result again after the end (core/announcement.h).
    std::u16string news() const;

    // The run as the press left it, for news().
    void setAfter(const DrillState& after) noexcept { after_ = after; }

private:
    const DrillVariant* variant_ = nullptr;
    DrillState after_;
};
