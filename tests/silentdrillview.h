// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drillitem.h"
#include "drillview.h"

#include <cstdint>

// A screen that shows nothing and hands out the numbers of any source with
// next(): the logic alone, for statistics and timings.
template <typename Source> class SilentDrillView final : public DrillView {
public:
    explicit SilentDrillView(Source& source) : source_(&source) {}

    void setLabelText(DrillLabel, std::u16string_view) override {}
    void setLabelVisible(DrillLabel, bool) override {}
    void setSquareColor(int, Rgb) override {}
    std::u16string pressedCaption() const override { return std::u16string(kLetterE); }
    void setTimerEnabled(bool) override {}
    void setScreenVisible(bool) override {}
    void showStartScreen() override {}
    double random() override
    {
        ++draws;
        return source_->next();
    }
    void seedRandomFromClock() override {}

    std::int64_t draws = 0;

private:
    Source* source_;
};
