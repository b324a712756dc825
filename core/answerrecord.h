// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/drillitem.h"

#include <string>

// One answer of a run: the item that was on display and the letter given
// for it. A run keeps them in the order they were given.
struct AnswerRecord {
    int index = 0;
    std::u16string letter;
    bool right = false;
    friend bool operator==(const AnswerRecord&, const AnswerRecord&) = default;
};

// The test of the answer itself: the letter given exactly as the item's own.
inline bool isRight(const DrillItem& item, const AnswerRecord& answer) { return answer.letter == item.answer; }
