// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/drillitem.h"

#include <string>
#include <string_view>

// The prompt with its gap (the run of full stops) replaced by the letter, or
// by any other text: "выход...шь" and "и" give "выходишь". Everything else
// stays as it is, a leading word and its space included. A prompt without a
// gap comes back unchanged.
std::u16string filledWord(std::u16string_view prompt, std::u16string_view letter);

// The item's prompt filled with its own answer.
std::u16string filledWord(const DrillItem& item);
