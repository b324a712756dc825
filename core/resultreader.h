// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/answeroutcome.h"
#include "core/localtime.h"

#include <string>
#include <string_view>
#include <vector>

// Why a text that starts as a result could not be read as one.
enum class ReadFault { None, NoCode, NoStart, BadCode };

// Where the name shown for a result comes from.
enum class PupilFrom { Text, Chat, Nowhere };

// One result found in a pasted chat, with what its code says (core/runcode.h)
// made again from the bank; a text listed for its fault has only its line,
// its pupil and its fault.
struct ReadResult {
    // The line of the chat it starts on, from 1.
    int line = 0;
    // The name the text gives, else the sender the chat names, else "без имени".
    std::u16string pupil;
    PupilFrom from = PupilFrom::Nowhere;
    ReadFault fault = ReadFault::None;

    int variant = 0;
    LocalTime endedAt;
    RunResult result;
    // A line of the text, the name or the code is not as the code was made.
    bool edited = false;
    // Under a second an answer: faster than a pupil reads the words.
    bool tooFast = false;
    // The pupil's runs among those read, and whether this is the one that
    // ended last (of runs that ended in the same minute, the one later in
    // the chat). A result without a name is a pupil of its own.
    int runsOfPupil = 1;
    bool latest = true;
};

// Every result in a chat as pasted, in the order they come: messages of
// either messenger's copy, quoted or not, lines of any ending and spacing;
// other messages' lines between them are passed over, and a text pasted
// twice is read once.
std::vector<ReadResult> readResults(std::u16string_view chat);

// "нет последней строки «Код: …»" and the like.
std::u16string_view faultText(ReadFault fault) noexcept;

inline constexpr std::u16string_view kNoName = u"без имени";
inline constexpr std::u16string_view kEditedMark = u"изменён";
inline constexpr std::u16string_view kTooFastMark = u"быстрее секунды на ответ";
inline constexpr std::u16string_view kLatestMark = u"последний";
