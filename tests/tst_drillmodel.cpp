// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A long random walk over many drill screens at once. After every event the
// screen's record (squares, label texts and visibility, timer, the answers it
// was told of) and the logic's state and record of answers are checked
// against the run rules and against a small model of each run kept here,
// independently of Drill; after every answer the notes the screen makes of
// them are checked against the tests' model of the notes.
#include "content/variantbank.h"
#include "core/answernotes.h"
#include "core/drill.h"
#include "core/randomsource.h"
#include "core/resulttext.h"
#include "core/runcode.h"
#include "core/runtext.h"
#include "tests/support/notemodel.h"
#include "tests/support/qtext.h"
#include "tests/support/recordingdrillview.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::u16string_view kLatinE = u"e";

constexpr DrillLabel kPrompt = DrillLabel::Prompt;
constexpr DrillLabel kScoreCaption = DrillLabel::ScoreCaption;
constexpr DrillLabel kScoreValue = DrillLabel::ScoreValue;
constexpr DrillLabel kGrade = DrillLabel::Grade;
constexpr DrillLabel kSeconds = DrillLabel::Seconds;

// Items as bits, item i at bit i.
using ItemSet = std::uint32_t;
constexpr ItemSet kAllItems = (ItemSet{1} << kItemsPerVariant) - 1;
constexpr ItemSet itemBit(int index) { return ItemSet{1} << index; }

// The checks run a million times, also unoptimised under the sanitizers, so
// they compare memory directly rather than through the library's comparisons.
bool same(std::u16string_view a, std::u16string_view b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

// What one screen's run should look like, worked out from the rules alone.
struct RunModel {
    bool ended = false;
    int answered = 0;
    int correct = 0;
    std::int64_t elapsed = 0;
    bool timer = false;
    bool screenVisible = true;
    int startScreenShows = 0;
    int seeds = 0;
    int onDisplay = 0;
    // Items put on display in this run, the one on display included.
    ItemSet shown = 0;
    std::array<SquareMark, kSquareCount> squares{};
    // The number the score value label must show; −1 while the rules leave it open.
    int scoreShown = -1;
    std::u16string_view grade;
    // Chance of pressing the right letter in this run, so every grade comes up.
    double skill = 1.0;
    // The answers of this run as they were given, one a square: the item on
    // display and the caption pressed.
    std::array<int, kSquareCount> answeredItems{};
    std::array<std::u16string_view, kSquareCount> captions{};
    // The note each answered square should carry.
    std::array<std::u16string_view, kSquareCount> notes{};
    int recordClears = 0;
};

// The screen's record is cleared before each event, so it holds what that
// event did; random numbers come from the walk's shared generator, as in the
// program.
struct Screen {
    Screen(const DrillVariant& variant, RandomSource& source) : view(source), drill(variant, view, view.random()) {}
    RecordingDrillView view;
    Drill drill;
    RunModel model;
};

enum class Event { Answer, Tick, Start, Stop, ResetCount, Repeat, Recreate };
enum class Press { Right, OtherLetter, LatinE };

std::u16string_view captionFor(const DrillItem& item, Press press)
{
    switch (press) {
    case Press::Right: return item.answer;
    case Press::OtherLetter: return item.answer == kLetterE ? kLetterI : kLetterE;
    case Press::LatinE: return kLatinE;
    }
    return kLatinE;
}

// How often the walk met the situations worth checking; a walk that never met
// one would pass without proving anything.
struct Coverage {
    int loads = 0;
    int shortPoolLoads = 0;
    int endedRuns = 0;
    std::array<int, 4> grades{};
    int latinPresses = 0;
    int pressesAfterEnd = 0;
    int repeatsMidRun = 0;
    int repeatsAfterEnd = 0;
    int startsAfterEnd = 0;
    std::size_t longestDraw = 0;
};

bool showsNumber(std::u16string_view text, std::int64_t value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    const auto length = static_cast<std::size_t>(result.ptr - digits);
    if (text.size() != length)
        return false;
    for (std::size_t i = 0; i < length; ++i)
        if (text[i] != static_cast<char16_t>(digits[i]))
            return false;
    return true;
}

std::u16string_view expectedGrade(int correct)
{
    switch (correct) {
    case 20: return u"Оценка 5";
    case 19: return u"Оценка 4";
    case 18: return u"Оценка 3";
    default: return u"Учи правила!";
    }
}

// The result a pupil hands in gives the model's count and grade, the seconds
// counted, and on its line before the code exactly the words the model
// answered wrong, as written, in the order they came; its code carries the
// items the model put, in order, each right or wrong as the model marked it.
bool resultNamesTheRun(const DrillVariant& variant, const RunModel& m, const std::optional<RunResult>& result)
{
    if (!result)
        return false;
    const std::u16string text = resultText(variant, *result, LocalTime{});
    const std::size_t codeLine = text.rfind(u'\n');
    const std::optional<ReadCode> code = readRunCode(text.substr(codeLine + 1 + kCodeLabel.size()), {});
    if (!code || !code->checkHolds || code->run.answers.size() != kSquareCount)
        return false;
    for (int k = 0; k < kSquareCount; ++k) {
        const AnswerRecord& answer = code->run.answers[static_cast<std::size_t>(k)];
        if (answer.index != m.answeredItems[static_cast<std::size_t>(k)] ||
            answer.right != (m.squares[static_cast<std::size_t>(k)] == SquareMark::Right))
            return false;
    }
    std::u16string mistakes;
    for (int k = 0; k < kSquareCount; ++k) {
        if (m.squares[static_cast<std::size_t>(k)] == SquareMark::Right)
            continue;
        mistakes += mistakes.empty() ? u"Ошибки: " : u", ";
        mistakes += filledWord(variant.items[static_cast<std::size_t>(m.answeredItems[static_cast<std::size_t>(k)])]);
    }
    const std::u16string lines = u"\nПравильных ответов: " + decimalText(m.correct) + u" из 20\n" +
                                 std::u16string(m.grade) + u"\nВремя: " + decimalText(m.elapsed) + u" с\n" +
                                 (mistakes.empty() ? u"Ошибок нет" : mistakes);
    return text.starts_with(u"Сорвенка\n" + std::u16string(variant.title) + u'\n') &&
           std::u16string_view(text).substr(0, codeLine).ends_with(lines);
}

int gradeSlot(int correct) { return std::clamp(correct - 17, 0, 3); }

// Int(r × pool) for the generator's r in [0, 1).
int modelDraw(double r, int pool) { return static_cast<int>(r * pool); }

#define EXPECT(condition)                                                                                              \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            return failure(__LINE__, #condition);                                                                      \
    } while (false)

class Walk {
public:
    static constexpr int kScreens = kVariantCount;

    explicit Walk(std::uint64_t seed) : events_(seed), generator_(seed) {}

    // One screen per variant, each loaded as when it is created.
    std::string start()
    {
        for (int n = 0; n < kScreens; ++n) {
            screens_.push_back(nullptr);
            if (std::string message = recreate(n); !message.empty())
                return message;
        }
        return {};
    }

    // One random event on a random screen, then all the checks.
    std::string step()
    {
        const int n = static_cast<int>(events_() % kScreens);
        const unsigned roll = static_cast<unsigned>(events_() % 1000);
        Event event = Event::Answer;
        if (roll >= 620)
            event = Event::Tick;
        if (roll >= 820)
            event = Event::Start;
        if (roll >= 860)
            event = Event::Stop;
        if (roll >= 900)
            event = Event::ResetCount;
        if (roll >= 940)
            event = Event::Repeat;
        if (roll >= 995)
            event = Event::Recreate;
        return apply(n, event);
    }

    std::string apply(int n, Event event)
    {
        switch (event) {
        case Event::Answer: return answer(n, pickPress(screens_[static_cast<std::size_t>(n)]->model));
        case Event::Tick: return tick(n);
        case Event::Start: return startOrStop(n, true);
        case Event::Stop: return startOrStop(n, false);
        case Event::ResetCount: return resetCount(n);
        case Event::Repeat: return repeat(n);
        case Event::Recreate: return recreate(n);
        }
        return "unknown event";
    }

    std::string answer(int n, Press press)
    {
        note(n, Event::Answer);
        Screen& screen = *screens_[static_cast<std::size_t>(n)];
        RunModel& m = screen.model;
        const DrillItem& item = screen.drill.variant().items[static_cast<std::size_t>(m.onDisplay)];
        const std::u16string_view pressed = captionFor(item, press);
        const bool right = press == Press::Right;
        coverage.latinPresses += press == Press::LatinE;

        screen.view.clearLog();
        const AnswerOutcome outcome = screen.drill.answer(pressed);
        const RecordingDrillView& view = screen.view;
        if (m.ended) {
            // Nothing changes on the screen.
            EXPECT(view.log.empty());
            EXPECT(view.draws.empty());
            ++coverage.pressesAfterEnd;
            return check(n);
        }

        ++m.answered;
        m.correct += right;
        m.squares[static_cast<std::size_t>(m.answered - 1)] = right ? SquareMark::Right : SquareMark::Wrong;
        m.answeredItems[static_cast<std::size_t>(m.answered - 1)] = m.onDisplay;
        m.captions[static_cast<std::size_t>(m.answered - 1)] = pressed;
        EXPECT(view.squaresSet() == std::vector<int>{m.answered - 1});
        // The note the screen puts on the square, from what the view was told.
        EXPECT(!view.marked.empty());
        const DrillVariant& variant = screen.drill.variant();
        m.notes[static_cast<std::size_t>(m.answered - 1)] = expectedNote(variant, m.onDisplay, press);
        EXPECT(same(view.marked.back().second, m.notes[static_cast<std::size_t>(m.answered - 1)]));

        // Draws over all 21 items, taking the first that is not yet on this run.
        EXPECT(!view.draws.empty());
        for (std::size_t k = 0; k + 1 < view.draws.size(); ++k) {
            const int rejected = modelDraw(view.draws[k], kItemsPerVariant);
            EXPECT(rejected >= 0 && rejected < kItemsPerVariant);
            EXPECT(m.shown & itemBit(rejected));
        }
        const int next = modelDraw(view.draws.back(), kItemsPerVariant);
        EXPECT(next >= 0 && next < kItemsPerVariant);
        EXPECT(!(m.shown & itemBit(next)));
        EXPECT(view.count("word") == 1);
        coverage.longestDraw = std::max(coverage.longestDraw, view.draws.size());
        m.shown |= itemBit(next);
        m.onDisplay = next;
        m.scoreShown = m.correct;

        if (m.answered == kSquareCount) {
            m.ended = true;
            m.timer = false;
            m.grade = expectedGrade(m.correct);
            // And the grade's, from the whole record of the run.
            std::vector<AnswerRecord> given;
            for (int k = 0; k < kSquareCount; ++k)
                given.push_back({m.answeredItems[static_cast<std::size_t>(k)],
                                 std::u16string(m.captions[static_cast<std::size_t>(k)])});
            EXPECT(same(mistakesNote(variant, screen.drill.record()), notemodel::gradeNote(variant, given)));
            EXPECT(resultNamesTheRun(variant, m, screen.drill.result()));
            ++coverage.endedRuns;
            ++coverage.grades[static_cast<std::size_t>(gradeSlot(m.correct))];
        }
        return check(n);
    }

    std::string tick(int n)
    {
        note(n, Event::Tick);
        Screen& screen = *screens_[static_cast<std::size_t>(n)];
        screen.view.clearLog();
        screen.drill.tick();
        ++screen.model.elapsed;
        EXPECT(screen.view.count("seconds") == 1);
        EXPECT(screen.view.draws.empty());
        return check(n);
    }

    std::string startOrStop(int n, bool on)
    {
        note(n, on ? Event::Start : Event::Stop);
        Screen& screen = *screens_[static_cast<std::size_t>(n)];
        coverage.startsAfterEnd += on && screen.model.ended;
        screen.view.clearLog();
        if (on)
            screen.drill.startCount();
        else
            screen.drill.stopCount();
        screen.model.timer = on;
        EXPECT(screen.view.draws.empty());
        EXPECT(screen.view.squaresSet().empty());
        return check(n);
    }

    std::string resetCount(int n)
    {
        note(n, Event::ResetCount);
        Screen& screen = *screens_[static_cast<std::size_t>(n)];
        screen.view.clearLog();
        screen.drill.resetCount();
        screen.model.elapsed = 0;
        EXPECT(screen.view.draws.empty());
        EXPECT(screen.view.squaresSet().empty());
        return check(n);
    }

    std::string repeat(int n)
    {
        note(n, Event::Repeat);
        Screen& screen = *screens_[static_cast<std::size_t>(n)];
        RunModel& m = screen.model;
        const RecordingDrillView& view = screen.view;
        const DrillState& s = screen.drill.state();
        const std::u16string promptBefore = view.text[kPrompt];
        const int indexBefore = s.currentIndex;
        const std::u16string_view answerBefore = s.currentAnswer;
        (m.ended ? coverage.repeatsAfterEnd : coverage.repeatsMidRun) += 1;

        screen.view.clearLog();
        screen.drill.repeat();

        // The state after "Повторить", whatever the run was before.
        EXPECT(view.draws.empty());
        EXPECT(std::all_of(view.squares.begin(), view.squares.end(),
                           [](SquareMark c) { return c == SquareMark::Unanswered; }));
        EXPECT(std::count(s.drawn.begin(), s.drawn.end(), true) == 1);
        EXPECT(s.currentIndex == indexBefore);
        EXPECT(s.drawn[static_cast<std::size_t>(indexBefore)]);
        EXPECT(same(s.currentAnswer, answerBefore));
        EXPECT(s.questionNumber == 1);
        EXPECT(s.answeredCount == 0);
        EXPECT(s.correctCount == 0);
        EXPECT(s.elapsedSeconds == 0);
        EXPECT(same(view.text[kPrompt], promptBefore));
        EXPECT(view.visible[kPrompt]);
        EXPECT(!view.visible[kScoreCaption]);
        EXPECT(!view.visible[kScoreValue]);
        EXPECT(!view.visible[kGrade]);
        EXPECT(!view.timerEnabled);
        EXPECT(same(view.text[kSeconds], u"0"));
        EXPECT(!view.screenVisible);
        EXPECT(view.startScreenShows == m.startScreenShows + 1);

        m.ended = false;
        m.answered = 0;
        m.correct = 0;
        m.elapsed = 0;
        m.timer = false;
        m.screenVisible = false;
        ++m.startScreenShows;
        ++m.recordClears;
        m.shown = itemBit(m.onDisplay);
        m.squares.fill(SquareMark::Unanswered);
        m.scoreShown = -1;
        m.skill = pickSkill();
        return check(n);
    }

    // A new screen for the variant, loaded as the program does when it creates one.
    std::string recreate(int n)
    {
        note(n, Event::Recreate);
        const DrillVariant& variant = VariantBank::variants()[static_cast<std::size_t>(n)];
        auto& slot = screens_[static_cast<std::size_t>(n)];
        slot = std::make_unique<Screen>(variant, generator_);
        Screen& screen = *slot;
        screen.view.clearLog();
        screen.drill.load();
        ++coverage.loads;
        coverage.shortPoolLoads += variant.firstDrawPool < kItemsPerVariant;

        RunModel& m = screen.model;
        m = RunModel{};
        m.timer = true;
        m.seeds = 1;
        m.squares.fill(SquareMark::Unanswered);
        m.skill = pickSkill();
        // One draw from the variant's leading items; no flag is set yet, so no retry.
        EXPECT(screen.view.draws.size() == 1);
        const int first = modelDraw(screen.view.draws.front(), variant.firstDrawPool);
        EXPECT(first >= 0 && first < variant.firstDrawPool);
        EXPECT(screen.view.count("word") == 1);
        EXPECT(screen.view.squaresSet().empty());
        m.onDisplay = first;
        m.shown |= itemBit(first);
        return check(n);
    }

    // The rules for an open and for an ended run, read from the screen's record
    // and from the logic's state, and compared with the model.
    std::string check(int n)
    {
        current_ = n;
        const Screen& screen = *screens_[static_cast<std::size_t>(n)];
        const RecordingDrillView& view = screen.view;
        const DrillState& s = screen.drill.state();
        const RunModel& m = screen.model;
        const PerLabel<std::u16string>& text = view.text;
        const PerLabel<bool>& visible = view.visible;

        EXPECT(view.fault.empty());
        EXPECT(s.currentIndex >= 0 && s.currentIndex < kItemsPerVariant);
        EXPECT(s.answeredCount >= 0 && s.answeredCount <= kSquareCount);
        EXPECT(s.questionNumber >= 1 && s.questionNumber <= kEndedQuestionNumber);

        EXPECT(s.questionNumber == (m.ended ? kEndedQuestionNumber : m.answered + 1));
        EXPECT(s.answeredCount == m.answered);
        EXPECT(s.correctCount == m.correct);
        EXPECT(s.correctCount >= 0 && s.correctCount <= s.answeredCount);
        EXPECT(s.elapsedSeconds == m.elapsed);
        EXPECT(showsNumber(text[kSeconds], m.elapsed));
        EXPECT(view.timerEnabled == m.timer);
        EXPECT(view.screenVisible == m.screenVisible);
        EXPECT(view.startScreenShows == m.startScreenShows);
        EXPECT(view.seeds == m.seeds);

        // One coloured square per answer, in order; the rest white.
        EXPECT(std::memcmp(view.squares.data(), m.squares.data(), sizeof m.squares) == 0);
        const SquareMark* squares = view.squares.data();
        int greens = 0;
        for (int k = 0; k < kSquareCount; ++k) {
            const SquareMark c = squares[k];
            EXPECT(k < s.answeredCount ? c != SquareMark::Unanswered : c == SquareMark::Unanswered);
            greens += c == SquareMark::Right;
        }
        EXPECT(greens == s.correctCount);

        ItemSet drawn = 0;
        const bool* flags = s.drawn.data();
        for (int i = 0; i < kItemsPerVariant; ++i)
            drawn |= flags[i] ? itemBit(i) : 0;
        EXPECT(drawn == m.shown);
        EXPECT(std::popcount(drawn) == s.questionNumber);
        EXPECT(s.currentIndex == m.onDisplay);
        EXPECT(drawn & itemBit(s.currentIndex));
        const DrillItem& item = screen.drill.variant().items[static_cast<std::size_t>(m.onDisplay)];
        EXPECT(same(s.currentAnswer, item.answer));
        // Shown while open, hidden once ended, but always the current item's.
        EXPECT(same(text[kPrompt], item.prompt));
        if (m.scoreShown >= 0)
            EXPECT(showsNumber(text[kScoreValue], m.scoreShown));

        // The record of the run's answers, in the logic and as the view was
        // told of it: one entry a square, the item shown and the caption pressed.
        const std::vector<AnswerRecord>& record = screen.drill.record();
        EXPECT(record.size() == static_cast<std::size_t>(m.answered));
        EXPECT(view.marked.size() == record.size());
        // One fresh run at the load, and one for each "Повторить".
        EXPECT(view.freshRuns == m.recordClears + 1);
        for (std::size_t k = 0; k < record.size(); ++k) {
            const AnswerRecord& entry = record[k];
            const auto& [square, told] = view.marked[k];
            EXPECT(entry.index == m.answeredItems[k]);
            EXPECT(same(entry.letter, m.captions[k]));
            EXPECT(entry.right == (squares[k] == SquareMark::Right));
            EXPECT(square == static_cast<int>(k));
            EXPECT(same(told, m.notes[k]));
        }

        if (!m.ended) {
            EXPECT(visible[kPrompt]);
            EXPECT(!visible[kScoreCaption]);
            EXPECT(!visible[kScoreValue]);
            EXPECT(!visible[kGrade]);
        } else {
            EXPECT(s.answeredCount == kSquareCount);
            EXPECT(drawn == kAllItems);
            EXPECT(!visible[kPrompt]);
            EXPECT(visible[kScoreCaption]);
            EXPECT(visible[kScoreValue]);
            EXPECT(visible[kGrade]);
            EXPECT(same(text[kGrade], m.grade));
            EXPECT(m.scoreShown == m.correct);
        }
        return {};
    }

    Screen& screen(int n) { return *screens_[static_cast<std::size_t>(n)]; }

    Coverage coverage;

private:
    // Which event on which screen, for the failure message.
    void note(int n, Event event)
    {
        current_ = n;
        event_ = event;
    }

    std::u16string_view expectedNote(const DrillVariant& variant, int index, Press press)
    {
        std::u16string& note = expectedNotes_[static_cast<std::size_t>(variant.number - 1)]
                                             [static_cast<std::size_t>(index)][static_cast<std::size_t>(press)];
        if (note.empty()) {
            const DrillItem& item = variant.items[static_cast<std::size_t>(index)];
            note = notemodel::squareNote(item, captionFor(item, press));
        }
        return note;
    }

    Press pickPress(const RunModel& m)
    {
        const double u = static_cast<double>(events_() >> 11) * 0x1.0p-53;
        if (u < m.skill)
            return Press::Right;
        return (events_() & 1) ? Press::OtherLetter : Press::LatinE;
    }

    double pickSkill()
    {
        static constexpr std::array<double, 4> kSkills{0.5, 0.9, 0.97, 1.0};
        return kSkills[static_cast<std::size_t>(events_() % kSkills.size())];
    }

    std::string failure(int line, const char* condition) const
    {
        static const char* const kEventNames[] = {"answer", "tick", "start", "stop", "reset count", "repeat", "load"};
        std::string message = "line " + std::to_string(line) + ": " + condition + " after " +
                              kEventNames[static_cast<int>(event_)] + " on screen " + std::to_string(current_ + 1);
        if (current_ >= 0 && current_ < static_cast<int>(screens_.size()) &&
            screens_[static_cast<std::size_t>(current_)]) {
            const Screen& screen = *screens_[static_cast<std::size_t>(current_)];
            const DrillState& s = screen.drill.state();
            const RunModel& m = screen.model;
            message += " (state: question " + std::to_string(s.questionNumber) + ", answered " +
                       std::to_string(s.answeredCount) + ", right " + std::to_string(s.correctCount) + ", item " +
                       std::to_string(s.currentIndex) + "; model: answered " + std::to_string(m.answered) + ", right " +
                       std::to_string(m.correct) + ", item " + std::to_string(m.onDisplay) + ", ended " +
                       (m.ended ? "yes" : "no") + "; prompt on screen \"" +
                       qtext(screen.view.text[kPrompt]).toStdString() + "\"";
            if (!screen.view.fault.empty())
                message += "; view misuse: " + screen.view.fault;
            message += ")";
        }
        return message;
    }

    std::mt19937_64 events_;
    SeededRandom generator_;
    std::vector<std::unique_ptr<Screen>> screens_;
    // The model's note for each item and press, by variant, worked out once:
    // a walk answers a few hundred thousand times.
    std::array<std::array<std::array<std::u16string, 3>, kItemsPerVariant>, kVariantCount> expectedNotes_;
    int current_ = -1;
    Event event_ = Event::Recreate;
};

#undef EXPECT

enum class Corruption {
    SquareRecoloured,
    SquarePastTheRow,
    SquareBeforeTheRow,
    PromptOfAnotherItem,
    PromptHidden,
    ScoreCaptionShown,
    SecondsText,
    TimerFlipped,
    ScreenHidden,
    PromptShownAtEnd,
    GradeText,
    ScoreValueText,
    RecordEntryLost,
    RecordCaption,
    RecordSquare,
    RecordClearedTwice,
};

}  // namespace

Q_DECLARE_METATYPE(Corruption)

class TestDrillModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void randomWalk_data();
    void randomWalk();
    void checksReadTheScreen_data();
    void checksReadTheScreen();
};

void TestDrillModel::initTestCase()
{
    // The model tells items apart by their prompts.
    for (const DrillVariant& variant : VariantBank::variants()) {
        std::set<std::u16string_view> prompts;
        for (const DrillItem& item : variant.items)
            prompts.insert(item.prompt);
        QCOMPARE(prompts.size(), std::size_t{kItemsPerVariant});
    }
}

void TestDrillModel::randomWalk_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("events");
    // A million events a walk takes about 0.5 s optimised and 17 s under the sanitizers.
    QTest::newRow("seed 1") << quint64{1} << 1'000'000;
    QTest::newRow("seed 0x5eed0f5eed") << quint64{0x5eed0f5eed} << 1'000'000;
}

void TestDrillModel::randomWalk()
{
    QFETCH(quint64, seed);
    QFETCH(int, events);
    const auto began = std::chrono::steady_clock::now();
    Walk walk(seed);
    std::string message = walk.start();
    QVERIFY2(message.empty(), message.c_str());
    for (int e = 0; e < events; ++e) {
        message = walk.step();
        if (!message.empty()) {
            message = "event " + std::to_string(e) + ", " + message;
            QFAIL(message.c_str());
        }
    }
    const Coverage& c = walk.coverage;
    qInfo("%d events in %lld ms: %d loads, %d ended runs, grades %d/%d/%d/%d, %d presses after the end, "
          "%d repeats mid-run, %d after the end, longest draw %zu",
          events,
          static_cast<long long>(
              std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count()),
          c.loads, c.endedRuns, c.grades[0], c.grades[1], c.grades[2], c.grades[3], c.pressesAfterEnd, c.repeatsMidRun,
          c.repeatsAfterEnd, c.longestDraw);
    QVERIFY(c.shortPoolLoads > 100);
    QVERIFY(c.endedRuns > 1000);
    for (int grade : c.grades)
        QVERIFY(grade > 10);
    QVERIFY(c.latinPresses > 1000);
    QVERIFY(c.pressesAfterEnd > 1000);
    QVERIFY(c.repeatsMidRun > 1000);
    QVERIFY(c.repeatsAfterEnd > 1000);
    QVERIFY(c.startsAfterEnd > 100);
    // Last draws of a run hit taken items often; long retries must have come up.
    QVERIFY(c.longestDraw > 50);
}

void TestDrillModel::checksReadTheScreen_data()
{
    QTest::addColumn<Corruption>("corruption");
    QTest::addColumn<bool>("ended");
    QTest::newRow("a square recoloured") << Corruption::SquareRecoloured << false;
    QTest::newRow("a square past the row") << Corruption::SquarePastTheRow << false;
    QTest::newRow("a square before the row") << Corruption::SquareBeforeTheRow << false;
    QTest::newRow("another item's prompt") << Corruption::PromptOfAnotherItem << false;
    QTest::newRow("prompt hidden mid-run") << Corruption::PromptHidden << false;
    QTest::newRow("score caption shown mid-run") << Corruption::ScoreCaptionShown << false;
    QTest::newRow("seconds text") << Corruption::SecondsText << false;
    QTest::newRow("timer flipped") << Corruption::TimerFlipped << false;
    QTest::newRow("screen hidden") << Corruption::ScreenHidden << false;
    QTest::newRow("prompt shown at the end") << Corruption::PromptShownAtEnd << true;
    QTest::newRow("grade text at the end") << Corruption::GradeText << true;
    QTest::newRow("score value at the end") << Corruption::ScoreValueText << true;
    QTest::newRow("timer flipped at the end") << Corruption::TimerFlipped << true;
    QTest::newRow("a square recoloured at the end") << Corruption::SquareRecoloured << true;
    QTest::newRow("an answer missing from the record") << Corruption::RecordEntryLost << false;
    QTest::newRow("an answer missing from the record at the end") << Corruption::RecordEntryLost << true;
    QTest::newRow("another caption in the record") << Corruption::RecordCaption << false;
    QTest::newRow("an answer recorded for another square") << Corruption::RecordSquare << true;
    QTest::newRow("the record emptied once too often") << Corruption::RecordClearedTwice << false;
}

// The walk's checks must notice a screen that differs from the rules even when
// the logic's own state is right.
void TestDrillModel::checksReadTheScreen()
{
    QFETCH(Corruption, corruption);
    QFETCH(bool, ended);
    Walk walk(77);
    QVERIFY(walk.start().empty());
    for (int e = 0; e < 2000; ++e)
        QVERIFY(walk.step().empty());
    constexpr int n = 4;
    QVERIFY(walk.repeat(n).empty());
    const int answers = ended ? kSquareCount : 5;
    for (int k = 0; k < answers; ++k)
        QVERIFY(walk.answer(n, k % 3 ? Press::Right : Press::LatinE).empty());
    QVERIFY(walk.check(n).empty());

    RecordingDrillView& view = walk.screen(n).view;
    const auto noNote = [] { return std::u16string(); };
    const auto label = [&view](DrillLabel l) -> std::u16string& { return view.text[l]; };
    const auto shown = [&view](DrillLabel l) -> bool& { return view.visible[l]; };
    switch (corruption) {
    case Corruption::SquareRecoloured:
        view.squares[1] = view.squares[1] == SquareMark::Right ? SquareMark::Wrong : SquareMark::Right;
        break;
    case Corruption::SquarePastTheRow: view.markSquare(kSquareCount, true, 0, DeferredText(noNote)); break;
    case Corruption::SquareBeforeTheRow: view.markSquare(-1, true, 0, DeferredText(noNote)); break;
    case Corruption::PromptOfAnotherItem: {
        const DrillVariant& variant = walk.screen(n).drill.variant();
        const int other = (walk.screen(n).drill.state().currentIndex + 1) % kItemsPerVariant;
        label(DrillLabel::Prompt) = std::u16string(variant.items[static_cast<std::size_t>(other)].prompt);
        break;
    }
    case Corruption::PromptHidden: shown(DrillLabel::Prompt) = false; break;
    case Corruption::ScoreCaptionShown: shown(DrillLabel::ScoreCaption) = true; break;
    case Corruption::SecondsText: label(DrillLabel::Seconds) += u"0"; break;
    case Corruption::TimerFlipped: view.timerEnabled = !view.timerEnabled; break;
    case Corruption::ScreenHidden: view.screenVisible = !view.screenVisible; break;
    case Corruption::PromptShownAtEnd: shown(DrillLabel::Prompt) = true; break;
    case Corruption::GradeText: label(DrillLabel::Grade) = u"Оценка 5"; break;
    case Corruption::ScoreValueText: label(DrillLabel::ScoreValue) = u"20"; break;
    case Corruption::RecordEntryLost: view.marked.pop_back(); break;
    case Corruption::RecordCaption: view.marked[1].second += u"ё"; break;
    case Corruption::RecordSquare: view.marked[2].first = 3; break;
    case Corruption::RecordClearedTwice: ++view.freshRuns; break;
    }
    const std::string message = walk.check(n);
    QVERIFY2(!message.empty(), "the corrupted screen passed the checks");
    qDebug("%s", message.c_str());
}

QTEST_APPLESS_MAIN(TestDrillModel)
#include "tst_drillmodel.moc"
