// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// A line of a pasted chat, with what a messenger puts around a message
// taken off: the marks of a quoted reply ("> "), one messenger's line of its
// own before a message, "Имя Фамилия, [30.12.2026 18:01]", and another's
// start of a message's first line, "[30.12, 18:05] Имя Фамилия: ".
struct ChatLine {
    // The sender a wrapper names; empty on a line without one.
    std::u16string_view sender;
    // True when the line starts a new message (a wrapper of either kind).
    bool startsMessage = false;
    // What the message says on this line.
    std::u16string_view text;
};

// The line is plain (core/plainline.h); the views are into it.
ChatLine unwrapChatLine(std::u16string_view line) noexcept;
