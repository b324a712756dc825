// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// How texts cross between the program and the page's script, for every
// function a page calls (program.js): texts going in are written by the
// page into the buffer that sorvenka_input() hands out; texts coming back
// go through the page's takeText().

// A function the page's script calls by name.
#define SORVENKA_EXPORT(name) extern "C" __attribute__((export_name(#name)))

// The text the page wrote in last.
std::u16string_view pageInput() noexcept;

// Hands the page a text, the answer to the call it made.
void handText(std::u16string_view text);
