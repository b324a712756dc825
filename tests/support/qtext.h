// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string_view>

// The content's UTF-16 texts as QString, for comparing with what the screens
// show and for messages. The tests' own, so that a fault in the program's
// conversion shows as a difference.
inline QString qtext(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
