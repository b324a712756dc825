// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/answerrecord.h"
#include "core/localtime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the last line of a result carries, enough to make the rest of the
// text again from the bank.
struct HandedRun {
    int variant = 0;
    // The items asked, in order, each with the letter pressed. The code
    // keeps whether the letter was right, which tells it of the two.
    std::vector<AnswerRecord> answers;
    std::int64_t seconds = 0;
    LocalTime endedAt;
    friend bool operator==(const HandedRun&, const HandedRun&) = default;
};

// The run in letters and digits that no messenger changes (at most 54 of
// them), ending in a check over the run and the pupil's name. Anyone who
// reads this code can make a check of his own: it is there to tell an
// edited text, not to stop a programmer.
std::u16string runCode(const HandedRun& run, std::u16string_view name);

struct ReadCode {
    // Each answer's letter the item's own when right, the other when wrong.
    HandedRun run;
    // False when the run or the name is not the one the code was made for.
    bool checkHolds = false;
};

// None for a code that is not one: wrong letters or length, a variant,
// item, letter or time that cannot be.
std::optional<ReadCode> readRunCode(std::u16string_view code, std::u16string_view name);
