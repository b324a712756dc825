// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

class QKeyEvent;

// The answer letter a key press on a drill screen gives, or an empty view
// when the key does not answer. The key's text counts, not its code, so
// "е" or "Е" answers "е" and "и" or "И" answers "и" on any layout; since
// many school machines type Latin, "e"/"E" and "i"/"I" do the same. A key
// held down answers once, and a key with Ctrl, Alt or Meta is left to
// whatever else wants it.
std::u16string_view answerLetterForKey(const QKeyEvent& event);
