// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <string_view>

// Writes TEXT (UTF-8) to STREAM, standard output or standard error, and
// flushes it; whether all of it went out. On Windows the program is a window
// program, which has no console of its own: there a console it was started
// from gets the text, as characters whatever the console's code page, and a
// stream redirected to a file or a pipe gets the bytes, as on the desktop.
bool printText(std::FILE* stream, std::string_view text);
