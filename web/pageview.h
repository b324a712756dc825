// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drillview.h"

// The drill screen of the web page: each call goes on to the page's script,
// which shows it with the browser's own elements. One view serves every
// variant's drill, since only the drill on display ever acts.
class PageView final : public DrillView {
public:
    void showFreshRun() override;
    void showWord(std::u16string_view prompt) override;
    void markSquare(int square, bool right, int rightSoFar, const DeferredText& note) override;
    void showRunEnd(int correctCount, Grade grade, const DeferredText& note) override;
    void showSeconds(std::int64_t seconds) override;
    void setCounting(bool running) override;
    void showStartScreen() override;
};
