// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// What the page's script (page.js) gives the program: the module "page" of
// the WebAssembly imports. Texts go across as UTF-16 code units in the
// program's memory, which the page reads during the call.
#define SORVENKA_PAGE_IMPORT(name) __attribute__((import_module("page"), import_name(#name)))

extern "C" {
SORVENKA_PAGE_IMPORT(showFreshRun) void pageShowFreshRun();
SORVENKA_PAGE_IMPORT(showWord) void pageShowWord(const char16_t* text, int length);
SORVENKA_PAGE_IMPORT(markSquare)
void pageMarkSquare(int square, int right, int rightSoFar, const char16_t* note, int noteLength);
SORVENKA_PAGE_IMPORT(showRunEnd)
void pageShowRunEnd(int correctCount, const char16_t* grade, int gradeLength, const char16_t* note, int noteLength);
// Seconds as a double: a JavaScript number holds them exactly far beyond any run.
SORVENKA_PAGE_IMPORT(showSeconds) void pageShowSeconds(double seconds);
SORVENKA_PAGE_IMPORT(setCounting) void pageSetCounting(int running);
SORVENKA_PAGE_IMPORT(showStartScreen) void pageShowStartScreen();
// The answer to the last question the page asked (a title, a status, a result).
SORVENKA_PAGE_IMPORT(takeText) void pageTakeText(const char16_t* text, int length);
// 53 random bits from the browser's crypto.getRandomValues, as a whole number.
SORVENKA_PAGE_IMPORT(randomSeed) double pageRandomSeed();
}

inline int textLength(std::u16string_view text) { return static_cast<int>(text.size()); }
