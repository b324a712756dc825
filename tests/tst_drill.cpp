// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The run rules through a screen without a window.
#include "content/variantbank.h"
#include "core/drill.h"
#include "core/randomsource.h"
#include "core/runtext.h"
#include "tests/support/notemodel.h"
#include "tests/support/qtext.h"
#include "tests/support/recordingdrillview.h"
#include "tests/support/scriptedrandom.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>

// Plays drill runs with no window and checks the state, the record and what the screen was told
// after each step. A Run ties a Drill to a recording view and a scripted random source, so a test
// can fix which item comes next, press an answer and read back squares, texts, visibility and the
// log. The order of calls matters: the script is set before the load() or answer() that draws from
// it, and load() comes before the first answer. An answer also draws the following question, so
// the drawn count runs one ahead of the answered count. The log is emptied just before a step
// whose exact sequence is compared.
Q_DECLARE_METATYPE(Grade)

namespace {

// Gives the wrong letter for an item. A letter other than kLetterE gives kLetterE, so the result
// differs from the argument whichever of the two letters is passed.
std::u16string otherLetter(std::u16string_view letter)
{
    return std::u16string(letter == kLetterE ? kLetterI : kLetterE);
}

// One drill screen's logic over a recording screen, drawing the scripted
// numbers and then those of a seeded generator.
struct Run {
    // The seed feeds the numbers used once the script has run out, so a run without a script is
    // still the same on each execution.
    explicit Run(int number, std::uint64_t seed = 1)
        : random(seed), drill(*VariantBank::find(number), view, view.random())
    {
    }

    const DrillState& state() const { return drill.state(); }

    // Presses the right or the other letter for the item on display. The caption is built from
    // currentAnswer before drill.answer() runs, because that call moves the state on to the next
    // item.
    void answer(bool right)
    {
        outcome = drill.answer(right ? std::u16string(state().currentAnswer) : otherLetter(state().currentAnswer));
    }

    // Members are built in the order declared: the view takes a reference to random, and the drill
    // takes the view and its random source. Moving drill or view further up would hand out objects
    // not built yet.
    ScriptedRandom random;
    RecordingDrillView view{random};
    Drill drill;
    // What the last answer() did.
    AnswerOutcome outcome;
};

// True when no square is marked right or wrong, which is how the squares must look at the start of
// a run.
bool isWhite(const RecordingDrillView& view)
{
    return std::all_of(view.squares.begin(), view.squares.end(),
                       [](SquareMark c) { return c == SquareMark::Unanswered; });
}

// Counts the items flagged as drawn in the current run, the one on display included, so it is 1
// right after load().
int drawnCount(const DrillState& state)
{
    return static_cast<int>(std::count(state.drawn.begin(), state.drawn.end(), true));
}

}  // namespace

// Qt Test calls the private slots in the order declared. A slot whose name ends in _data fills the
// table for the slot of the same name without it, which then runs once for each row and reads the
// row with QFETCH.
class TestDrill : public QObject {
    Q_OBJECT

private slots:
    void loadPutsTheFirstQuestion();
    void drawIndexStaysInRange_data();
    void drawIndexStaysInRange();
    void firstDrawOfAShortPool_data();
    void firstDrawOfAShortPool();
    void gradeRule_data();
    void gradeRule();
    void runMarksSquaresAndGrades_data();
    void runMarksSquaresAndGrades();
    void resultsStayHiddenDuringARun();
    void twentyDistinctPromptsAndALeftover();
    void endOfRunStepsInOrder();
    void pressesAfterTheEndChangeNothing();
    void captionMustMatchExactly_data();
    void captionMustMatchExactly();
    void brokenGeneratorNeitherHangsNorLeavesTheRange_data();
    void brokenGeneratorNeitherHangsNorLeavesTheRange();
    void ticksCountPast32767();
    void timerStartAndStopKeepTheCount();
    void repeatStepsInOrder();
    void repeatMidRun();
    void repeatAfterAFullRun();
    void repeatedRunOfAShortPoolCanStartAnywhere();
    void recordKeepsEachAnswer_data();
    void recordKeepsEachAnswer();
    void pressesAfterTheEndAddNothingToTheRecord();
    void repeatEmptiesTheRecord_data();
    void repeatEmptiesTheRecord();
    void anAnswerTellsWhatItDid_data();
    void anAnswerTellsWhatItDid();
    void theEndGivesTheResult_data();
    void theEndGivesTheResult();
};

void TestDrill::loadPutsTheFirstQuestion()
{
    Run run(1);
    // load() makes the first draw, so the number has to be in place before it. It picks index 20,
    // the last of 21.
    run.random.script = {ScriptedRandom::rFor(20, 21)};
    run.drill.load();
    const DrillState& s = run.state();
    QCOMPARE(s.questionNumber, 1);
    QCOMPARE(s.answeredCount, 0);
    QCOMPARE(s.correctCount, 0);
    QCOMPARE(s.currentIndex, 20);
    QCOMPARE(qtext(s.currentAnswer), QStringLiteral("е"));
    // The item on display counts as drawn at once, which keeps it from coming up again in the same
    // run.
    QCOMPARE(drawnCount(s), 1);
    QVERIFY(s.drawn[20]);
    QCOMPARE(qtext(run.view.text[DrillLabel::Prompt]), QStringLiteral("запреща...м"));
    QCOMPARE(qtext(run.view.text[DrillLabel::Seconds]), QStringLiteral("0"));
    QVERIFY(run.view.timerEnabled);
    QVERIFY(run.view.visible[DrillLabel::Prompt]);
    QVERIFY(!run.view.visible[DrillLabel::ScoreCaption]);
    QVERIFY(!run.view.visible[DrillLabel::ScoreValue]);
    QVERIFY(!run.view.visible[DrillLabel::Grade]);
    // One draw takes one random number here, as item 20 was free at the first try.
    QCOMPARE(run.view.randomCalls, std::int64_t{1});
    // Seeding comes first, then a fresh run with the result hidden, the
    // draw, and the counter from nought.
    QCOMPARE(run.view.log, (std::vector<std::string>{"seed", "fresh run", "word", "seconds", "counting on"}));
}

void TestDrill::drawIndexStaysInRange_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("pool");
    QTest::addColumn<int>("expected");
    // The largest double below 1, the top of what a generator over [0, 1) can give.
    const double justBelowOne = std::nextafter(1.0, 0.0);
    QTest::newRow("0 of 21") << 0.0 << 21 << 0;
    // 0.5 * 21 is 10.5, and the fraction is dropped to give 10.
    QTest::newRow("0.5 of 21") << 0.5 << 21 << 10;
    QTest::newRow("20/21 of 21") << 20.0 / 21.0 << 21 << 20;
    QTest::newRow("just below 1 of 21") << justBelowOne << 21 << 20;
    QTest::newRow("just below 1 of 19") << justBelowOne << 19 << 18;
    // 1.0 * 21 would be 21, one past the last index, so the result is held at 20. The next row
    // does the same for a pool of 19, where the limit is 18.
    QTest::newRow("1.0 of 21") << 1.0 << 21 << 20;
    QTest::newRow("1.0 of 19") << 1.0 << 19 << 18;
    QTest::newRow("above 1") << 7.5 << 21 << 20;
    // Converting infinity or NaN to int is undefined in C++, so the range has to be settled before
    // any conversion: infinity gives the last index and NaN gives 0.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 21 << 20;
    QTest::newRow("negative") << -0.25 << 21 << 0;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 21 << 0;
}

void TestDrill::drawIndexStaysInRange()
{
    QFETCH(double, r);
    QFETCH(int, pool);
    QFETCH(int, expected);
    QCOMPARE(drawIndex(r, pool), expected);
}

// The first question of variants 2 to 6 comes from the first 19 items, so the highest index load()
// can reach there is 18. Variants 1, 7 and 15 reach item 20 with their first draw.
void TestDrill::firstDrawOfAShortPool_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("expected");
    for (int n = 2; n <= 6; ++n) {
        QTest::addRow("variant %d, r just below 1", n) << n << std::nextafter(1.0, 0.0) << 18;
        QTest::addRow("variant %d, r = 1", n) << n << 1.0 << 18;
        // This r tells the pools apart: over 19 items it gives 18.5 and so index 18, while over 21
        // it would give about 20.4 and so index 20.
        QTest::addRow("variant %d, r = 18.5/19", n) << n << 18.5 / 19 << 18;
    }
    QTest::newRow("variant 1 reaches item 20") << 1 << std::nextafter(1.0, 0.0) << 20;
    // 20.5 / 21 aims at the middle of the last slot, clear of rounding at its edges. Over a pool
    // of 19 the same number would give about 18.5 and so index 18.
    QTest::newRow("variant 7 reaches item 20") << 7 << 20.5 / 21 << 20;
    QTest::newRow("variant 15 reaches item 20") << 15 << 20.5 / 21 << 20;
    QTest::newRow("variant 15 reaches item 0") << 15 << 0.0 << 0;
}

void TestDrill::firstDrawOfAShortPool()
{
    QFETCH(int, number);
    QFETCH(double, r);
    QFETCH(int, expected);
    Run run(number);
    // Set before load() so that the row's number decides the first question.
    run.random.script = {r};
    run.drill.load();
    QCOMPARE(run.state().currentIndex, expected);
    // A later draw ranges over all 21 items.
    run.random.script = {20.5 / 21};
    // The answer makes the second draw, which takes the number just scripted.
    run.answer(true);
    // When the first draw already took item 20, the second cannot show it again, so there is no
    // fixed index to compare.
    if (expected != 20)
        QCOMPARE(run.state().currentIndex, 20);
}

// The rows sit on both sides of each boundary: 17 is the highest count without a mark, and 18, 19
// and 20 each have their own.
void TestDrill::gradeRule_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<Grade>("grade");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << Grade::LearnTheRule << "Учи правила!";
    QTest::newRow("17") << 17 << Grade::LearnTheRule << "Учи правила!";
    QTest::newRow("18") << 18 << Grade::Three << "Оценка 3";
    QTest::newRow("19") << 19 << Grade::Four << "Оценка 4";
    QTest::newRow("20") << 20 << Grade::Five << "Оценка 5";
}

void TestDrill::gradeRule()
{
    QFETCH(int, correct);
    QFETCH(Grade, grade);
    QFETCH(QString, text);
    // The count is turned into a grade and the grade into its text by two functions, checked one
    // after the other so that a failure shows which of them is off.
    QCOMPARE(gradeFor(correct), grade);
    QCOMPARE(qtext(gradeText(grade)), text);
}

void TestDrill::runMarksSquaresAndGrades_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("grade");
    QTest::newRow("all wrong") << 1 << 0 << "Учи правила!";
    QTest::newRow("7 right") << 3 << 7 << "Учи правила!";
    QTest::newRow("17 right") << 12 << 17 << "Учи правила!";
    QTest::newRow("18 right") << 2 << 18 << "Оценка 3";
    QTest::newRow("19 right") << 19 << 19 << "Оценка 4";
    QTest::newRow("all right") << 20 << 20 << "Оценка 5";
}

void TestDrill::runMarksSquaresAndGrades()
{
    QFETCH(int, variant);
    QFETCH(int, right);
    QFETCH(QString, grade);
    // Each row gets its own repeatable order of items: 7 right in variant 3 gives seed 307. The
    // outcome must not depend on that order.
    Run run(variant, static_cast<std::uint64_t>(variant * 100 + right));
    run.drill.load();
    run.view.clearLog();
    // Wrong answers first, so the last squares show the right ones.
    for (int k = 0; k < kSquareCount; ++k)
        run.answer(k >= kSquareCount - right);
    std::vector<int> inOrder(kSquareCount);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    // The squares must be marked from 0 to 19, each once. With 7 right, squares 0 to 12 are wrong
    // and 13 to 19 right, since k >= 20 - 7 starts at 13.
    QCOMPARE(run.view.squaresSet(), inOrder);
    for (int k = 0; k < kSquareCount; ++k)
        QVERIFY(run.view.squares[static_cast<std::size_t>(k)] ==
                (k >= kSquareCount - right ? SquareMark::Right : SquareMark::Wrong));
    // The question number goes one past the last question when the run ends, while the answered
    // count stops at 20.
    QCOMPARE(run.state().questionNumber, 21);
    QCOMPARE(run.state().answeredCount, 20);
    QCOMPARE(int(run.state().correctCount), right);
    QCOMPARE(qtext(run.view.text[DrillLabel::ScoreValue]), QString::number(right));
    QCOMPARE(qtext(run.view.text[DrillLabel::Grade]), grade);
    QVERIFY(!run.view.visible[DrillLabel::Prompt]);
    QVERIFY(run.view.visible[DrillLabel::ScoreCaption]);
    QVERIFY(run.view.visible[DrillLabel::ScoreValue]);
    QVERIFY(run.view.visible[DrillLabel::Grade]);
    QVERIFY(!run.view.timerEnabled);
}

// Stops one answer short of the end, since the twentieth answer would show the result and switch
// the counter off.
void TestDrill::resultsStayHiddenDuringARun()
{
    Run run(5);
    run.drill.load();
    int right = 0;
    for (int k = 0; k < kSquareCount - 1; ++k) {
        // Answers 0, 3, 6 and so on up to 18 are wrong, which makes 7 wrong and 12 right, so the
        // score sometimes grows and sometimes stays between two presses.
        const bool isRight = k % 3 != 0;
        right += isRight;
        run.answer(isRight);
        // The score text is kept up to date after each press although its label stays hidden, so
        // the end of the run has only to show it.
        QCOMPARE(qtext(run.view.text[DrillLabel::ScoreValue]), QString::number(right));
        QVERIFY(!run.view.visible[DrillLabel::ScoreCaption]);
        QVERIFY(!run.view.visible[DrillLabel::ScoreValue]);
        QVERIFY(!run.view.visible[DrillLabel::Grade]);
        QVERIFY(run.view.visible[DrillLabel::Prompt]);
        QVERIFY(run.view.timerEnabled);
        QCOMPARE(run.state().answeredCount, k + 1);
        QCOMPARE(run.state().questionNumber, k + 2);
        // The next item is drawn within the press: after the first answer one is answered,
        // question 2 is on display and two items are drawn.
        QCOMPARE(drawnCount(run.state()), k + 2);
        // The index, the prompt on the screen and the expected letter must belong to one item. If
        // they came apart, a press would be judged against a word the user does not see.
        const DrillItem& shown = run.drill.variant().items[static_cast<std::size_t>(run.state().currentIndex)];
        QCOMPARE(qtext(run.view.text[DrillLabel::Prompt]), qtext(shown.prompt));
        QVERIFY(run.state().currentAnswer == shown.answer);
    }
}

void TestDrill::twentyDistinctPromptsAndALeftover()
{
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        // Seeds 1 to 50 go round the variants: seed 1 plays variant 2, seed 19 variant 20 and seed
        // 20 variant 1. Each of the twenty is played at least twice, with different seeds.
        Run run(static_cast<int>(seed % 20) + 1, seed);
        run.drill.load();
        for (int k = 0; k < kSquareCount; ++k)
            run.answer(true);
        // load() puts one prompt and each of the 20 answers puts one more, which makes 21.
        QCOMPARE(run.view.promptsSet.size(), std::size_t{21});
        const std::set<std::u16string> all(run.view.promptsSet.begin(), run.view.promptsSet.end());
        QCOMPARE(all.size(), std::size_t{21});
        // The 21st prompt was written while the run ended, and is the current item.
        QCOMPARE(qtext(run.view.promptsSet.back()),
                 qtext(run.drill.variant().items[static_cast<std::size_t>(run.state().currentIndex)].prompt));
        // The last answer takes the one item still free, so none is left to draw after the run.
        QCOMPARE(drawnCount(run.state()), 21);
    }
}

void TestDrill::endOfRunStepsInOrder()
{
    Run run(1);
    run.drill.load();
    for (int k = 0; k < kSquareCount - 1; ++k)
        run.answer(true);
    // Drops what load() and the first 19 answers logged, so the comparison sees the last press
    // alone.
    run.view.log.clear();
    run.answer(true);
    // The 21st draw puts the next run's first word, then the end.
    QCOMPARE(run.view.log, (std::vector<std::string>{"square 19 right", "word", "counting off", "end 20"}));
}

void TestDrill::pressesAfterTheEndChangeNothing()
{
    Run run(8);
    run.drill.load();
    for (int k = 0; k < kSquareCount; ++k)
        run.answer(k % 2 == 0);
    // A copy, not a reference: run.state() gives the live state, which would be compared with
    // itself below.
    const DrillState before = run.state();
    const auto squares = run.view.squares;
    const auto draws = run.view.randomCalls;
    // Right and wrong letters are both tried, so neither the score nor a square can move
    // unnoticed.
    for (bool right : {true, false, true}) {
        run.view.log.clear();
        run.answer(right);
        QVERIFY(run.view.log.empty());
    }
    // k % 2 == 0 holds for 10 of the 20 answers.
    QCOMPARE(qtext(run.view.text[DrillLabel::ScoreValue]), QStringLiteral("10"));
    QCOMPARE(qtext(run.view.text[DrillLabel::Grade]), QStringLiteral("Учи правила!"));
    QVERIFY(run.view.squares == squares);
    // A press after the end must not take a number from the generator either, as that would shift
    // the draws that follow.
    QCOMPARE(run.view.randomCalls, draws);
    QCOMPARE(run.state().questionNumber, before.questionNumber);
    QCOMPARE(run.state().correctCount, before.correctCount);
    QCOMPARE(run.state().answeredCount, 20);
    QVERIFY(run.state().drawn == before.drawn);
}

// The caption is compared character for character. Cyrillic "е" (U+0435) and Latin "e" (U+0065)
// look the same but differ, and neither case, a trailing space nor an empty text is forgiven.
void TestDrill::captionMustMatchExactly_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("right");
    QTest::newRow("Cyrillic е") << QStringLiteral("е") << true;
    QTest::newRow("Latin e") << QStringLiteral("e") << false;
    QTest::newRow("Cyrillic capital Е") << QStringLiteral("Е") << false;
    QTest::newRow("ё") << QStringLiteral("ё") << false;
    QTest::newRow("trailing space") << QStringLiteral("е ") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("и") << QStringLiteral("и") << false;
}

void TestDrill::captionMustMatchExactly()
{
    QFETCH(QString, caption);
    QFETCH(bool, right);
    Run run(1);
    run.random.script = {ScriptedRandom::rFor(20, 21)};  // "запреща...м", answer "е"
    run.drill.load();
    // Calls the drill directly, as Run::answer() can press only the two letters. run.outcome is
    // not set by this.
    run.drill.answer(caption.toStdU16String());
    QVERIFY(run.view.squares[0] == (right ? SquareMark::Right : SquareMark::Wrong));
    QCOMPARE(int(run.state().correctCount), right ? 1 : 0);
    // A caption that matches neither letter still uses up the question: it is counted and marks
    // the square wrong.
    QCOMPARE(run.state().answeredCount, 1);
}

// A constant number points at the same item on each draw. Drawing again until a free item turns up
// would then never finish, so the run must get through all 21 items without the generator's help.
void TestDrill::brokenGeneratorNeitherHangsNorLeavesTheRange_data()
{
    QTest::addColumn<double>("r");
    QTest::newRow("always 1.0") << 1.0;
    QTest::newRow("always just below 1") << std::nextafter(1.0, 0.0);
    QTest::newRow("always 0") << 0.0;
    QTest::newRow("always negative") << -1.0;
}

void TestDrill::brokenGeneratorNeitherHangsNorLeavesTheRange()
{
    QFETCH(double, r);
    // Variant 2 has the short first pool, so the limit on the first draw is checked with broken
    // numbers as well.
    for (int number : {1, 2}) {
        Run run(number);
        // The script is empty, so each draw comes from the fallback. The lambda holds its own copy
        // of r.
        run.random.fallback = [r] { return r; };
        run.drill.load();
        QVERIFY(run.state().currentIndex >= 0 && run.state().currentIndex < run.drill.variant().firstDrawPool);
        for (int k = 0; k < kSquareCount; ++k) {
            run.answer(true);
            QVERIFY(run.state().currentIndex >= 0 && run.state().currentIndex <= 20);
        }
        const std::set<std::u16string> all(run.view.promptsSet.begin(), run.view.promptsSet.end());
        // With the number stuck, 21 different prompts still have to appear, so no item is repeated
        // and none is left out.
        QCOMPARE(all.size(), std::size_t{21});
        QCOMPARE(qtext(run.view.text[DrillLabel::Grade]), QStringLiteral("Оценка 5"));
    }
}

// 32767 is the largest signed 16-bit number. A 16-bit counter would wrap long before 70000, which
// would come out as 4464 (70000 - 65536).
void TestDrill::ticksCountPast32767()
{
    Run run(1);
    run.drill.load();
    QCOMPARE(qtext(run.view.text[DrillLabel::Seconds]), QStringLiteral("0"));
    run.drill.tick();
    QCOMPARE(qtext(run.view.text[DrillLabel::Seconds]), QStringLiteral("1"));
    // One tick is already counted, so starting at 1 brings the total to 75; the loop further down
    // goes on from 75 in the same way.
    for (int t = 1; t < 75; ++t)
        run.drill.tick();
    QCOMPARE(qtext(run.view.text[DrillLabel::Seconds]), QStringLiteral("75"));
    for (int t = 75; t < 70000; ++t)
        run.drill.tick();
    QCOMPARE(run.state().elapsedSeconds, 70000);
    QCOMPARE(qtext(run.view.text[DrillLabel::Seconds]), QStringLiteral("70000"));
}

void TestDrill::timerStartAndStopKeepTheCount()
{
    Run run(4);
    run.drill.load();
    run.drill.tick();
    run.drill.tick();
    // Starting a counter that already runs must neither stop it nor lose the two seconds counted.
    run.drill.startCount();  // again, as the start screen does right after showing
    QVERIFY(run.view.timerEnabled);
    QCOMPARE(run.state().elapsedSeconds, 2);
    for (int k = 0; k < kSquareCount; ++k)
        run.answer(true);
    QVERIFY(!run.view.timerEnabled);
    QCOMPARE(qtext(run.view.text[DrillLabel::Seconds]), QStringLiteral("2"));
    // A press after the end must not start the counter again.
    run.answer(false);
    QVERIFY(!run.view.timerEnabled);
    QCOMPARE(qtext(run.view.text[DrillLabel::Seconds]), QStringLiteral("2"));
    // Clears the number in the state and writes it to the screen, so the two stay in step.
    run.drill.resetCount();
    QCOMPARE(run.state().elapsedSeconds, 0);
    QCOMPARE(qtext(run.view.text[DrillLabel::Seconds]), QStringLiteral("0"));
}

void TestDrill::repeatStepsInOrder()
{
    Run run(1);
    run.drill.load();
    for (int k = 0; k < 7; ++k)
        run.answer(true);
    run.view.log.clear();
    run.drill.repeat();
    // There is no "word" entry: the question on display is kept and no new one is drawn. The start
    // screen comes last, once the drill has been cleared and its counter stopped.
    QCOMPARE(run.view.log, (std::vector<std::string>{"fresh run", "counting off", "seconds", "start screen"}));
}

void TestDrill::repeatMidRun()
{
    Run run(3, 7);
    run.drill.load();
    // Three right and four wrong answers, so that score, squares and drawn items all have
    // something to lose in the repeat.
    for (int k = 0; k < 7; ++k)
        run.answer(k < 3);
    for (int t = 0; t < 12; ++t)
        run.drill.tick();
    // Index, prompt and number of draws are noted before repeat(), to show afterwards that the
    // question stayed and nothing was drawn.
    const int onDisplay = run.state().currentIndex;
    const std::u16string prompt = run.view.text[DrillLabel::Prompt];
    const auto draws = run.view.randomCalls;

    run.drill.repeat();
    const DrillState& s = run.state();
    QCOMPARE(s.questionNumber, 1);
    QCOMPARE(s.answeredCount, 0);
    QCOMPARE(int(s.correctCount), 0);
    QCOMPARE(s.elapsedSeconds, 0);
    QCOMPARE(s.currentIndex, onDisplay);
    // Eight items were drawn by now, seven answered and one on display. Only the kept one stays
    // flagged, so the others can come up again but this one cannot be put twice.
    QCOMPARE(drawnCount(s), 1);
    QVERIFY(s.drawn[static_cast<std::size_t>(onDisplay)]);
    QVERIFY(isWhite(run.view));
    QVERIFY(run.view.text[DrillLabel::Prompt] == prompt);
    QVERIFY(run.view.visible[DrillLabel::Prompt]);
    QVERIFY(!run.view.visible[DrillLabel::ScoreCaption]);
    QVERIFY(!run.view.visible[DrillLabel::ScoreValue]);
    QVERIFY(!run.view.visible[DrillLabel::Grade]);
    QCOMPARE(qtext(run.view.text[DrillLabel::Seconds]), QStringLiteral("0"));
    QVERIFY(!run.view.timerEnabled);
    QVERIFY(!run.view.screenVisible);
    QCOMPARE(run.view.startScreenShows, 1);
    QCOMPARE(run.view.randomCalls, draws);

    // The next run puts the kept question first, 19 others after it, and grades itself alone.
    run.drill.startCount();
    // Emptied so that it holds just the prompts put by the coming 20 answers; the kept question
    // was put earlier and is added by hand below.
    run.view.promptsSet.clear();
    for (int k = 0; k < kSquareCount; ++k)
        run.answer(k < 18);
    std::vector<std::u16string> shown{prompt};
    // The last prompt is left off because it belongs to the run after this one. The kept prompt
    // and 19 new ones make the 20 questions actually answered.
    shown.insert(shown.end(), run.view.promptsSet.begin(), run.view.promptsSet.end() - 1);
    QCOMPARE(std::set<std::u16string>(shown.begin(), shown.end()).size(), std::size_t{20});
    // 18 and not 21: the three right answers from before the repeat must not be carried over.
    QCOMPARE(int(run.state().correctCount), 18);
    QCOMPARE(qtext(run.view.text[DrillLabel::Grade]), QStringLiteral("Оценка 3"));
}

void TestDrill::repeatAfterAFullRun()
{
    Run run(10, 99);
    run.drill.load();
    for (int k = 0; k < kSquareCount; ++k)
        run.answer(true);
    // The prompt drawn by the last answer, which was never asked in this run; the set below
    // therefore leaves it out.
    const std::u16string leftover = run.view.promptsSet.back();
    std::set<std::u16string> firstRun(run.view.promptsSet.begin(), run.view.promptsSet.end() - 1);
    QVERIFY(!firstRun.count(leftover));

    run.drill.repeat();
    QVERIFY(run.view.text[DrillLabel::Prompt] == leftover);
    QVERIFY(run.view.visible[DrillLabel::Prompt]);
    // The ended run takes answers again after repeat(), with the leftover as question 1.
    QCOMPARE(run.state().questionNumber, 1);
    QVERIFY(isWhite(run.view));

    run.view.promptsSet.clear();
    for (int k = 0; k < kSquareCount; ++k)
        run.answer(false);
    std::set<std::u16string> secondRun(run.view.promptsSet.begin(), run.view.promptsSet.end() - 1);
    // The leftover was put before the list was emptied. With the 19 prompts asked after it, the
    // second run has 20 different questions.
    secondRun.insert(leftover);
    QCOMPARE(secondRun.size(), std::size_t{20});
    QCOMPARE(qtext(run.view.text[DrillLabel::ScoreValue]), QStringLiteral("0"));
    QCOMPARE(qtext(run.view.text[DrillLabel::Grade]), QStringLiteral("Учи правила!"));
}

// The short pool limits the draw made by load() and not the question a repeated run begins with:
// item 20 lies outside the first 19 of variant 2 and still leads the next run.
void TestDrill::repeatedRunOfAShortPoolCanStartAnywhere()
{
    Run run(2);
    run.drill.load();
    // Draw item 20 as the last of the run: it is then the leftover, kept for the next run.
    for (int k = 0; k < kSquareCount; ++k) {
        std::vector<int> free;
        for (int i = 0; i < 20; ++i)
            if (!run.state().drawn[static_cast<std::size_t>(i)])
                free.push_back(i);
        // Aims at the lowest item not drawn yet, so item 20 is held back. load() and the first 19
        // answers use up items 0 to 19, and the last press has just item 20 left.
        run.random.script = {ScriptedRandom::rFor(free.empty() ? 20 : free.front(), 21)};
        if (k == kSquareCount - 1)
            run.random.script = {ScriptedRandom::rFor(20, 21)};
        run.answer(true);
    }
    QCOMPARE(run.state().currentIndex, 20);
    run.drill.repeat();
    QCOMPARE(qtext(run.view.text[DrillLabel::Prompt]), QStringLiteral("хоч...шь"));
    QCOMPARE(run.state().currentIndex, 20);
}

void TestDrill::recordKeepsEachAnswer_data()
{
    QTest::addColumn<int>("variant");
    // One letter a press: r the right letter, o the other one, l a Latin "e".
    QTest::addColumn<QString>("presses");
    // Mixes both kinds of wrong press. The Latin letter matches neither answer, so the record has
    // to keep the caption as pressed and not merely whether it was right.
    QTest::newRow("a whole run") << 1 << "rrorlrrrorrrrlrrrorr";
    QTest::newRow("seven answers") << 5 << "orlrrro";
    QTest::newRow("one answer") << 20 << "r";
    QTest::newRow("all wrong") << 13 << "llllllllllooooooooll";
    QTest::newRow("all right, short pool") << 2 << "rrrrrrrrrrrrrrrrrrrr";
}

void TestDrill::recordKeepsEachAnswer()
{
    QFETCH(int, variant);
    QFETCH(QString, presses);
    Run run(variant, static_cast<std::uint64_t>(variant) * 31);
    run.drill.load();
    QVERIFY(run.drill.record().empty());
    // What was on display and what was pressed, read before each press.
    std::vector<AnswerRecord> expected;
    for (int k = 0; k < presses.size(); ++k) {
        const QChar press = presses.at(k);
        const std::u16string caption = press == u'r'   ? std::u16string(run.state().currentAnswer)
                                       : press == u'o' ? otherLetter(run.state().currentAnswer)
                                                       : std::u16string(u"e");
        // Built before the press, because answer() replaces the current item with the next one.
        expected.push_back({run.state().currentIndex, caption, caption == run.state().currentAnswer});
        run.drill.answer(caption);
        // The view hears of the answer in the same event, with the square it marked.
        QCOMPARE(run.view.marked.size(), std::size_t(k + 1));
        // The view's list holds the square number first: the k-th answer, counted from 0, marks
        // square k.
        QCOMPARE(run.view.marked.back().first, k);
        QVERIFY(run.view.squares[std::size_t(k)] == squareMark(expected.back().right));
    }
    QVERIFY(run.drill.record() == expected);
    std::set<int> items;
    for (const AnswerRecord& answer : run.drill.record())
        items.insert(answer.index);
    // The set drops repeated indexes, so equal sizes mean that no item was answered twice.
    QCOMPARE(items.size(), expected.size());
    // load() alone began a run; answering must not begin another.
    QCOMPARE(run.view.freshRuns, 1);
}

void TestDrill::pressesAfterTheEndAddNothingToTheRecord()
{
    Run run(9, 5);
    run.drill.load();
    for (int k = 0; k < kSquareCount; ++k)
        run.answer(k % 4 != 0);
    // A copy, since the drill's own record is compared with it after the extra presses.
    const std::vector<AnswerRecord> full = run.drill.record();
    QCOMPARE(full.size(), std::size_t{kSquareCount});
    for (bool right : {true, false, true, false})
        run.answer(right);
    QVERIFY(run.drill.record() == full);
    QCOMPARE(run.view.marked.size(), std::size_t{kSquareCount});
    QCOMPARE(run.view.marked.back().first, kSquareCount - 1);
}

void TestDrill::repeatEmptiesTheRecord_data()
{
    QTest::addColumn<int>("answers");
    // With no answers the repeat starts from an empty record, and must still tell the view of a
    // fresh run.
    QTest::newRow("before any answer") << 0;
    QTest::newRow("mid-run") << 7;
    QTest::newRow("after a whole run") << 20;
}

void TestDrill::repeatEmptiesTheRecord()
{
    QFETCH(int, answers);
    Run run(6, 11);
    run.drill.load();
    for (int k = 0; k < answers; ++k)
        run.answer(k % 2 == 0);
    const int kept = run.state().currentIndex;
    run.drill.repeat();
    QVERIFY(run.drill.record().empty());
    // One fresh run from load() and one from repeat().
    QCOMPARE(run.view.freshRuns, 2);
    QVERIFY(run.view.marked.empty());

    // The next run's record begins with the kept question, at the first square.
    run.answer(false);
    QCOMPARE(run.drill.record().size(), std::size_t{1});
    // The question kept by repeat() becomes the first entry of the new record, and its square is
    // counted from 0 again.
    QCOMPARE(run.drill.record().front().index, kept);
    QCOMPARE(run.view.marked.size(), std::size_t{1});
    QCOMPARE(run.view.marked.front().first, 0);
}

void TestDrill::anAnswerTellsWhatItDid_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("right");
    QTest::newRow("right") << 0 << true;
    QTest::newRow("wrong") << 0 << false;
    QTest::newRow("wrong, another item") << 1 << false;
}

void TestDrill::anAnswerTellsWhatItDid()
{
    QFETCH(int, item);
    QFETCH(bool, right);
    const DrillVariant& variant = *VariantBank::find(1);
    Run run(1);
    // Two draws are scripted: the first picks the row's item, within the pool for first draws, and
    // the second picks item 5 as the next word. The rows use items 0 and 1, so item 5 is still
    // free.
    run.random.script = {ScriptedRandom::rFor(item, variant.firstDrawPool), ScriptedRandom::rFor(5)};
    run.drill.load();
    const DrillItem& answered = variant.items[static_cast<std::size_t>(item)];
    const std::u16string letter = right ? std::u16string(answered.answer) : otherLetter(answered.answer);
    run.answer(right);
    const AnswerOutcome& o = run.outcome;
    QVERIFY(o.counted);
    QCOMPARE(o.right, right);
    QCOMPARE(o.square, 0);
    // The outcome names the item that was answered, although the drill has already moved on to
    // item 5.
    QVERIFY(o.answer == (AnswerRecord{item, letter, right}));
    QCOMPARE(qtext(o.word()), qtext(filledWord(answered)));
    QCOMPARE(qtext(o.note()), qtext(notemodel::squareNote(answered, letter)));
    // What the screen wrote is what the outcome says.
    QCOMPARE(qtext(run.view.lastNote), qtext(o.note()));
    const std::u16string verdict = right ? std::u16string(u"Верно") : notemodel::spokenVerdict(answered);
    // The news joins the verdict on the answered item with the word that follows it, its gap put
    // in words for a listener.
    QCOMPARE(qtext(o.news()), qtext(verdict + u". Слово " + filledWord(variant.items[5].prompt, u", пропуск, ")));
    // Nineteen questions are still open, so neither the outcome nor the drill has a result to
    // give.
    QVERIFY(!o.result);
    QVERIFY(!run.drill.result());
}

void TestDrill::theEndGivesTheResult_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<Grade>("grade");
    QTest::newRow("20") << 20 << Grade::Five;
    QTest::newRow("19") << 19 << Grade::Four;
    QTest::newRow("18") << 18 << Grade::Three;
    QTest::newRow("17") << 17 << Grade::LearnTheRule;
    QTest::newRow("0") << 0 << Grade::LearnTheRule;
}

void TestDrill::theEndGivesTheResult()
{
    QFETCH(int, right);
    QFETCH(Grade, grade);
    const DrillVariant& variant = *VariantBank::find(7);
    Run run(7);
    run.drill.load();
    // Three ticks before the first answer give the result a time that is not zero.
    for (int k = 0; k < 3; ++k)
        run.drill.tick();
    // The wrong answers come first, then the right ones.
    std::vector<AnswerRecord> answers;
    std::vector<AnswerRecord> wrong;
    for (int k = 0; k < kSquareCount; ++k) {
        // Checked before each press, so the run may not count as ended until the twentieth answer
        // is in.
        QVERIFY(!run.drill.ended());
        // With 18 right, answers 0 and 1 are wrong and 2 to 19 right, so the list of wrong answers
        // holds the first two entries of the record.
        const bool answeredRight = k >= kSquareCount - right;
        const std::u16string answer(run.state().currentAnswer);
        answers.push_back({run.state().currentIndex, answeredRight ? answer : otherLetter(answer), answeredRight});
        if (!answeredRight)
            wrong.push_back(answers.back());
        run.answer(answeredRight);
        QCOMPARE(run.outcome.square, k);
    }
    QVERIFY(run.drill.ended());
    const RunResult expected{.correctCount = right, .grade = grade, .seconds = 3, .answers = answers, .wrong = wrong};
    // The press that ends the run hands over the result, and the drill keeps an equal one to be
    // asked for later.
    QVERIFY(run.outcome.result == expected);
    QVERIFY(run.drill.result() == expected);
    const std::u16string told = u"Правильных ответов " + decimalText(right) + u". " + std::u16string(gradeText(grade));
    // Only the ending is compared, as the news of the last answer begins with the verdict on it.
    QVERIFY(run.outcome.news().ends_with(told));
    QCOMPARE(qtext(run.drill.status()), qtext(told));
    QCOMPARE(qtext(run.view.gradeNote), qtext(notemodel::gradeNote(variant, run.drill.record())));

    // A press after the end changes nothing and tells the result again.
    run.answer(true);
    QVERIFY(!run.outcome.counted);
    // -1 stands for no square, since 0 is a real one.
    QCOMPARE(run.outcome.square, -1);
    QVERIFY(run.outcome.note().empty());
    // The whole text is compared this time: with no answer counted there is no verdict in front of
    // the result.
    QCOMPARE(qtext(run.outcome.news()), qtext(told));
    QVERIFY(run.outcome.result == expected);

    run.drill.repeat();
    // A new run has no result yet, and the note on the old grade must go with it.
    QVERIFY(!run.drill.result());
    QVERIFY(run.view.gradeNote.empty());
}

// Runs the tests without an application object. No event loop is needed, as the view only records
// and the seconds are counted by calling tick() by hand.
QTEST_APPLESS_MAIN(TestDrill)
#include "tst_drill.moc"
