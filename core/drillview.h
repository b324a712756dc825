// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/answerrecord.h"
#include "core/deferredtext.h"

#include <cstdint>
#include <string>
#include <string_view>

// The labels the drill logic writes to or shows and hides.
enum class DrillLabel { Prompt, ScoreCaption, ScoreValue, Grade, Seconds };

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kUnansweredColor{255, 255, 255};
inline constexpr Rgb kRightColor{0, 255, 0};
inline constexpr Rgb kWrongColor{255, 0, 0};

// What the drill logic tells its screen to show. The answers come in as
// values (Drill::answer) and the random numbers from the drill's own source,
// so the screen is asked for nothing.
class DrillView {
public:
    virtual ~DrillView() = default;

    virtual void setLabelText(DrillLabel label, std::u16string_view text) = 0;
    virtual void setLabelVisible(DrillLabel label, bool visible) = 0;
    // index is 0..19.
    virtual void setSquareColor(int index, Rgb color) = 0;
    virtual void setTimerEnabled(bool enabled) = 0;
    virtual void setScreenVisible(bool visible) = 0;
    virtual void showStartScreen() = 0;

    // The run's record of answers: each answer as it is taken, with the
    // square (0..19) it marked and that square's note; after the last
    // answer of a run the grade's note; and the emptying of the record for
    // a new run. A view that shows no record leaves them alone, and the
    // notes are not even built (core/deferredtext.h).
    virtual void recordAnswer(int /*square*/, const AnswerRecord& /*answer*/, const DeferredText& /*note*/) {}
    virtual void setGradeNote(const DeferredText& /*note*/) {}
    virtual void clearRecord() {}

protected:
    DrillView() = default;
    DrillView(const DrillView&) = default;
    DrillView& operator=(const DrillView&) = default;
};
