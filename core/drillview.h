// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/deferredtext.h"
#include "core/grade.h"

#include <cstdint>
#include <string_view>

// A square of the answer row: not yet answered, or the answer it marks was
// right or wrong.
enum class SquareMark { Unanswered, Right, Wrong };

constexpr SquareMark squareMark(bool right) noexcept { return right ? SquareMark::Right : SquareMark::Wrong; }

// What the run rules tell their screen, as intent: which word is on display,
// which square an answer marked and whether it was right, the end of a run,
// the seconds. How it shows (colours, which control appears or hides) is the
// front-end's own, so the window and the web page each implement it plainly.
// The answers come in as values (Drill::answer) and the random numbers from
// the drill's own source, so the screen is asked for nothing.
class DrillView {
public:
    virtual ~DrillView() = default;

    // A run begins: every square unanswered and without a note, the word
    // shown and the result hidden. At the screen's load and on "Повторить".
    virtual void showFreshRun() = 0;
    // The item on display, its prompt exactly as stored ("выход...шь").
    virtual void showWord(std::u16string_view prompt) = 0;
    // An answer marked square (0..19) right or wrong; rightSoFar counts the
    // run's right answers with this one. The note (the word as written and
    // why) is built only when read, so a view that shows none pays nothing
    // (core/deferredtext.h); it is read during the call or never.
    virtual void markSquare(int square, bool right, int rightSoFar, const DeferredText& note) = 0;
    // The run has ended with this score and grade; the note lists the words
    // answered wrong with the rule, as the grade shows it.
    virtual void showRunEnd(int correctCount, Grade grade, const DeferredText& note) = 0;
    // The seconds counter's value, and whether it runs.
    virtual void showSeconds(std::int64_t seconds) = 0;
    virtual void setCounting(bool running) = 0;
    // "Повторить" done: the screen gives way to the start screen.
    virtual void showStartScreen() = 0;

protected:
    DrillView() = default;
    DrillView(const DrillView&) = default;
    DrillView& operator=(const DrillView&) = default;
};
