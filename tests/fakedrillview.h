// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drillvariant.h"
#include "drillview.h"

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A screen without a window: it keeps what the logic put on it, logs every
// call in order and hands out scripted random numbers.
class FakeDrillView final : public DrillView {
public:
    std::map<DrillLabel, std::u16string> text;
    std::map<DrillLabel, bool> visible{{DrillLabel::Prompt, true},
                                       {DrillLabel::ScoreCaption, true},
                                       {DrillLabel::ScoreValue, true},
                                       {DrillLabel::Grade, true},
                                       {DrillLabel::Seconds, true}};
    std::array<Rgb, kSquareCount> squares;
    bool timerEnabled = false;
    bool screenVisible = true;
    int startScreenShows = 0;
    int seeds = 0;
    int randomCalls = 0;
    std::u16string caption = std::u16string(kLetterE);
    std::vector<std::string> log;
    std::vector<std::u16string> promptsSet;
    // The record of answers as the view was told of it: square and answer,
    // kept apart from the log, whose order the rules fix.
    std::vector<std::pair<int, AnswerRecord>> recorded;
    int recordClears = 0;

    // Numbers handed out first, in order; after them, fallback().
    std::deque<double> script;
    std::function<double()> fallback = [] { return 0.0; };

    FakeDrillView() { squares.fill(kUnansweredColor); }

    void setLabelText(DrillLabel label, std::u16string_view value) override
    {
        text[label] = std::u16string(value);
        if (label == DrillLabel::Prompt)
            promptsSet.emplace_back(value);
        log.push_back("text " + name(label));
    }
    void setLabelVisible(DrillLabel label, bool show) override
    {
        visible[label] = show;
        log.push_back((show ? "show " : "hide ") + name(label));
    }
    void setSquareColor(int index, Rgb color) override
    {
        squares.at(static_cast<std::size_t>(index)) = color;
        log.push_back("square " + std::to_string(index));
    }
    std::u16string pressedCaption() const override { return caption; }
    void setTimerEnabled(bool enabled) override
    {
        timerEnabled = enabled;
        log.push_back(enabled ? "timer on" : "timer off");
    }
    void setScreenVisible(bool show) override
    {
        screenVisible = show;
        log.push_back(show ? "show screen" : "hide screen");
    }
    void showStartScreen() override
    {
        ++startScreenShows;
        log.push_back("show start");
    }
    double random() override
    {
        ++randomCalls;
        if (script.empty())
            return fallback();
        const double r = script.front();
        script.pop_front();
        return r;
    }
    void seedRandomFromClock() override
    {
        ++seeds;
        log.push_back("seed");
    }
    void recordAnswer(int square, const AnswerRecord& answer) override { recorded.emplace_back(square, answer); }
    void clearRecord() override
    {
        ++recordClears;
        recorded.clear();
    }

    static std::string name(DrillLabel label)
    {
        switch (label) {
        case DrillLabel::Prompt: return "prompt";
        case DrillLabel::ScoreCaption: return "caption";
        case DrillLabel::ScoreValue: return "value";
        case DrillLabel::Grade: return "grade";
        case DrillLabel::Seconds: return "seconds";
        }
        return "?";
    }

    // The r that makes Int(r × pool) give index.
    static double rFor(int index, int pool) { return (index + 0.5) / pool; }
};
