// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drillstate.h"
#include "core/drillview.h"

#include <string>
#include <string_view>
#include <vector>

struct DrillVariant;

// Int(r × pool), kept in 0..pool−1 whatever r a generator hands out
// (1.0, negatives and NaN included).
int drawIndex(double r, int pool) noexcept;

// The grade label's text for the right answers of a finished run.
std::u16string_view gradeText(int correctCount) noexcept;

std::u16string decimalText(std::int64_t value);

// The run rules of one drill screen, acting on the screen only through its view.
class Drill {
public:
    Drill(const DrillVariant& variant, DrillView& view) noexcept;

    // Once, when the screen is created.
    void load();
    // A press of either answer button; the view gives the caption.
    void answer();

    // The seconds counter.
    void tick();
    void startCount();
    void stopCount();
    void resetCount();

    // "Повторить": a fresh run that starts with the item on display.
    void repeat();

    const DrillState& state() const noexcept { return state_; }
    // The answers of the current run in the order given; emptied by repeat().
    const std::vector<AnswerRecord>& record() const noexcept { return record_; }
    const DrillVariant& variant() const noexcept { return variant_; }

private:
    void drawNext(int pool);
    void putOnDisplay(int index);
    void endRun();

    const DrillVariant& variant_;
    DrillView& view_;
    DrillState state_;
    std::vector<AnswerRecord> record_;
};
