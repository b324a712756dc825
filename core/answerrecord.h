// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/drillitem.h"

#include <string>
#include <string_view>

// The test of the answer itself: the letter given exactly as the item's own.
// The run rules ask it once, when the answer is taken; everything after reads
// the verdict from the record.
inline bool isRight(const DrillItem& item, std::u16string_view letter) { return letter == item.answer; }

// One answer of a run: the item that was on display, the letter given for
// it, and whether that was right. A run keeps them in the order they were
// given.
struct AnswerRecord {
    int index = 0;
    std::u16string letter;
    bool right = false;
    friend bool operator==(const AnswerRecord&, const AnswerRecord&) = default;
};
