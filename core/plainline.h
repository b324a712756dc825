// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// A line as it reads, whatever a messenger, a mail or an editor made of its
// spaces: every kind of space and line break one plain space, runs of them
// one, none at either end, and the invisible marks (zero width, direction)
// gone. Written and read the same way, a name or a line compares equal
// after any of these changes.
std::u16string plainLine(std::u16string_view text);
void appendPlainLine(std::u16string& out, std::u16string_view text);
