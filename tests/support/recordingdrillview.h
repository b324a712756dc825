// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/drillvariant.h"
#include "core/drillview.h"
#include "core/randomsource.h"
#include "core/runtext.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The drill screen's labels, as the window shows what the rules tell it.
enum class DrillLabel { Prompt, ScoreCaption, ScoreValue, Grade, Seconds };

// Their names, in the order of DrillLabel.
inline constexpr std::array<std::string_view, 5> kDrillLabelNames{"prompt", "caption", "value", "grade", "seconds"};

// One value for each label of the drill screen.
template <typename T> struct PerLabel {
    static bool exists(DrillLabel label) { return slot(label) < kDrillLabelNames.size(); }
    T& operator[](DrillLabel label) { return values[slot(label)]; }
    const T& operator[](DrillLabel label) const { return values[slot(label)]; }

    std::array<T, kDrillLabelNames.size()> values{};

private:
    static std::size_t slot(DrillLabel label) { return static_cast<std::size_t>(label); }
};

enum class Logging { On, Off };

// A drill screen without a window. It keeps how the screen looks now (its
// labels as the window shows them, the squares' marks) and, with logging on,
// every call of the logic in order ("fresh run", "word", "square 3 right",
// "end 18", "seconds 0", "counting off", "start screen", "seed"...), the
// prompts written and the random numbers the drill drew from random();
// logging off, it keeps only the look and the count of numbers, for runs of
// millions of calls. The numbers come from a generator shared as the program
// shares its one, and its seeding is logged among the screen's calls
// ("seed"). A call outside the view's contract (a square that does not
// exist) is not carried out but noted in fault.
//
// A new operation of DrillView keeps what it changes in a field here and
// records itself with record(); the notes are the one exception, kept out of
// the log because the tests compare whole logs of the rules' steps and a
// note is no step of them.
class RecordingDrillView final : public DrillView {
public:
    explicit RecordingDrillView(RandomSource& source, Logging logging = Logging::On)
        : logging_(logging), random_(*this, source)
    {
        // A fresh form shows all its controls.
        visible.values.fill(true);
        squares.fill(SquareMark::Unanswered);
    }

    // How the screen looks now.
    PerLabel<std::u16string> text;
    PerLabel<bool> visible;
    std::array<SquareMark, kSquareCount> squares{};
    bool timerEnabled = false;
    bool screenVisible = true;
    int startScreenShows = 0;
    int seeds = 0;
    // The squares marked with their notes, in order (with logging on: off,
    // the notes are never built), the last square's note and the grade's,
    // and how many fresh runs emptied them.
    std::vector<std::pair<int, std::u16string>> marked;
    std::u16string lastNote;
    std::u16string gradeNote;
    int freshRuns = 0;

    // The generator for the drill to draw from, recorded here.
    RandomSource& random() { return random_; }

    // What the logic did, with logging on.
    std::vector<std::string> log;
    std::vector<std::u16string> promptsSet;
    std::vector<double> draws;
    // Random numbers handed out, logging on or off.
    std::int64_t randomCalls = 0;
    // The first call outside the view's contract; kept until looked at.
    std::string fault;

    // Forgets what was logged; how the screen looks stays.
    void clearLog()
    {
        log.clear();
        promptsSet.clear();
        draws.clear();
    }

    // How many logged calls read exactly call.
    int count(std::string_view call) const { return static_cast<int>(std::count(log.begin(), log.end(), call)); }

    // The squares coloured, in the order of the log.
    std::vector<int> squaresSet() const
    {
        std::vector<int> indices;
        for (const std::string& entry : log)
            if (entry.starts_with("square "))
                indices.push_back(std::stoi(entry.substr(7)));
        return indices;
    }

    void showFreshRun() override
    {
        ++freshRuns;
        squares.fill(SquareMark::Unanswered);
        marked.clear();
        gradeNote.clear();
        visible[DrillLabel::Prompt] = true;
        visible[DrillLabel::ScoreCaption] = false;
        visible[DrillLabel::ScoreValue] = false;
        visible[DrillLabel::Grade] = false;
        record("fresh run");
    }
    void showWord(std::u16string_view prompt) override
    {
        text[DrillLabel::Prompt].assign(prompt);
        if (logging_ == Logging::On)
            promptsSet.emplace_back(prompt);
        record("word");
    }
    void markSquare(int square, bool right, int rightSoFar, const DeferredText& note) override
    {
        if (logging_ == Logging::On)
            log.push_back("square " + std::to_string(square) + (right ? " right" : " wrong"));
        if (square < 0 || square >= kSquareCount) {
            noteFault("square index " + std::to_string(square) + " outside 0..19");
            return;
        }
        squares[static_cast<std::size_t>(square)] = squareMark(right);
        text[DrillLabel::ScoreValue] = decimalText(rightSoFar);
        if (logging_ == Logging::On) {
            lastNote = note.text();
            marked.emplace_back(square, lastNote);
        }
    }
    void showRunEnd(int correctCount, Grade grade, const DeferredText& note) override
    {
        text[DrillLabel::ScoreValue] = decimalText(correctCount);
        text[DrillLabel::Grade] = gradeText(grade);
        visible[DrillLabel::Prompt] = false;
        visible[DrillLabel::ScoreCaption] = true;
        visible[DrillLabel::ScoreValue] = true;
        visible[DrillLabel::Grade] = true;
        if (logging_ == Logging::On)
            gradeNote = note.text();
        record("end", correctCount);
    }
    void showSeconds(std::int64_t seconds) override
    {
        text[DrillLabel::Seconds] = decimalText(seconds);
        record("seconds");
    }
    void setCounting(bool running) override
    {
        timerEnabled = running;
        record(running ? "counting on" : "counting off");
    }
    void showStartScreen() override
    {
        screenVisible = false;
        ++startScreenShows;
        record("start screen");
    }

private:
    // The shared generator as the drill sees it: each number and each
    // seeding is noted in the view.
    class Recorded final : public RandomSource {
    public:
        Recorded(RecordingDrillView& view, RandomSource& source) : view_(view), source_(source) {}
        double next() override
        {
            ++view_.randomCalls;
            const double r = source_.next();
            if (view_.logging_ == Logging::On)
                view_.draws.push_back(r);
            return r;
        }
        void seedFromClock() override
        {
            ++view_.seeds;
            view_.record("seed");
        }

    private:
        RecordingDrillView& view_;
        RandomSource& source_;
    };

    void noteFault(std::string what)
    {
        if (fault.empty())
            fault = std::move(what);
    }

    // Builds the entry only with logging on, so a silent view costs next to nothing.
    void record(std::string_view call)
    {
        if (logging_ == Logging::On)
            log.emplace_back(call);
    }
    void record(std::string_view call, int number)
    {
        if (logging_ == Logging::On)
            log.emplace_back(call).append(1, ' ').append(std::to_string(number));
    }

    Logging logging_;
    Recorded random_;
};
