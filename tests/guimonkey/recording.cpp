// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The run's record of answers and the notes of the squares and the grade,
// followed here from the answers as they are given and checked after every
// event.
#include "tests/guimonkey/monkey.h"

#include "content/filledword.h"
#include "drill/progresssquare.h"
#include "tests/support/notemodel.h"
#include "tests/support/qtext.h"

#include <QLabel>

namespace monkey {

namespace {

std::u16string otherLetter(std::u16string_view letter)
{
    return std::u16string(letter == kLetterE ? kLetterI : kLetterE);
}

void forgetRun(ScreenControls& c)
{
    c.answers.clear();
    c.notes.clear();
    c.mistakes.clear();
    c.gradeNote.clear();
}

}  // namespace

// Watches a new screen's answers: every press that answers, a click, a key
// or Space, is seen right after the screen took it, also two in one double
// click.
void Monkey::followRecord(ScreenControls& c)
{
    const int n = c.variant->number;
    QObject::connect(c.screen, &DrillScreen::answered, c.screen, [this, n] { followAnswer(n); });
    c.shownItem = c.screen->state().currentIndex;
    c.shownAnswer = c.screen->state().currentAnswer;
}

void Monkey::followAnswer(int variant)
{
    ScreenControls& c = screens_.at(variant);
    const DrillState& s = c.screen->state();
    // A press after the end answers nothing.
    if (s.answeredCount == static_cast<int>(c.answers.size()))
        return;
    // The first answer of a run that "Повторить" began since the last one.
    if (s.answeredCount == 1)
        forgetRun(c);
    // Right when it made one more right answer, and then with the item's own
    // letter; the only other caption is the other letter.
    const int rightBefore = static_cast<int>(c.answers.size()) - static_cast<int>(c.mistakes.size());
    const bool right = s.correctCount == rightBefore + 1;
    const DrillItem& item = c.variant->items[static_cast<std::size_t>(c.shownItem)];
    const std::u16string caption = right ? c.shownAnswer : otherLetter(c.shownAnswer);
    const QString word = qtext(filledWord(item));
    c.answers.push_back({c.shownItem, caption, right});
    c.notes << qtext(notemodel::squareNote(item, caption));
    if (!right)
        c.mistakes << word;
    c.shownItem = s.currentIndex;
    c.shownAnswer = s.currentAnswer;
    // Worked out once, as the run ends, for all the checks after it.
    if (s.questionNumber == kEndedQuestionNumber)
        c.gradeNote = qtext(notemodel::gradeNote(*c.variant, c.answers));
}

void Monkey::checkRecord(ScreenControls& c)
{
    const DrillState& s = c.screen->state();
    if (s.answeredCount == 0)
        forgetRun(c);
    // Messages are built only on a failure: this runs for every square of
    // every screen after every event.
    auto fail = [&](const QString& what) {
        expect(false, QStringLiteral("variant %1: %2").arg(c.variant->number).arg(what));
    };
    if (static_cast<int>(c.answers.size()) != s.answeredCount)
        fail(QStringLiteral("%1 answers seen, %2 taken").arg(c.answers.size()).arg(s.answeredCount));
    if (c.screen->record() != c.answers)
        fail(QStringLiteral("the record differs from the answers given"));
    for (int k = 0; k < kSquareCount; ++k) {
        const ProgressSquare* square = c.squares[static_cast<std::size_t>(k)];
        const QString note = k < c.notes.size() ? c.notes[k] : QString();
        if (square->toolTip() != note || square->accessibleDescription() != note)
            fail(QStringLiteral("square %1 notes \"%2\", should be \"%3\"").arg(k).arg(square->toolTip(), note));
    }
    const QString list = s.questionNumber == kEndedQuestionNumber ? c.gradeNote : QString();
    if (c.grade->toolTip() != list || c.grade->accessibleDescription() != list)
        fail(QStringLiteral("the grade notes \"%1\", should be \"%2\"").arg(c.grade->toolTip(), list));
}

}  // namespace monkey
