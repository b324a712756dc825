// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// One answer of a run: the item that was on display and the caption of the
// button pressed for it. A run keeps them in the order they were given.
struct AnswerRecord {
    int index = 0;
    std::u16string caption;
    friend bool operator==(const AnswerRecord&, const AnswerRecord&) = default;
};
