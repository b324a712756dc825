// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/pageview.h"

#include "core/runtext.h"
#include "web/pageimports.h"

#include <string>

// Forwards each drill event to the page's script through the imported functions, turning texts
// into pointer and length pairs and bools into 1 or 0, and keeps no state of its own.
void PageView::showFreshRun() { pageShowFreshRun(); }

void PageView::showWord(std::u16string_view prompt) { pageShowWord(prompt.data(), textLength(prompt)); }

void PageView::markSquare(int square, bool right, int rightSoFar, const DeferredText& note)
{
    // Built once into a local, so pointer and length describe the same buffer and it outlives the
    // call that reads it.
    const std::u16string text = note.text();
    pageMarkSquare(square, right ? 1 : 0, rightSoFar, text.data(), textLength(text));
}

void PageView::showRunEnd(int correctCount, Grade grade, const DeferredText& note)
{
    const std::u16string_view gradeLabel = gradeText(grade);
    const std::u16string text = note.text();
    pageShowRunEnd(correctCount, gradeLabel.data(), textLength(gradeLabel), text.data(), textLength(text));
}

// A 64-bit integer would reach JavaScript as a BigInt; a double arrives as an ordinary number.
void PageView::showSeconds(std::int64_t seconds) { pageShowSeconds(static_cast<double>(seconds)); }

void PageView::setCounting(bool running) { pageSetCounting(running ? 1 : 0); }

void PageView::showStartScreen() { pageShowStartScreen(); }
