// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The run invariants after every event and the predicted effects.
#include "tests/guimonkey/monkey.h"

#include "content/variantbank.h"
#include "core/runtext.h"
#include "drill/progresssquare.h"
#include "tests/support/notemodel.h"
#include "tests/support/qtext.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace monkey {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);

QString describe(const RunSnapshot& r)
{
    QString drawn;
    for (bool d : r.drawn)
        drawn += d ? QLatin1Char('1') : QLatin1Char('0');
    return QStringLiteral("q=%1 answered=%2 correct=%3 index=%4 drawn=%5 seconds=%6 timer=%7")
        .arg(r.questionNumber)
        .arg(r.answeredCount)
        .arg(r.correctCount)
        .arg(r.currentIndex)
        .arg(drawn)
        .arg(r.elapsedSeconds)
        .arg(r.timerActive ? "on" : "off");
}
}  // namespace

void Monkey::adoptNewScreens()
{
    namespace names = expected::drillScreen;
    for (int n = 1; n <= kVariantCount; ++n) {
        DrillScreen* d = menu_->drillScreen(n);
        if (!d || screens_.count(n))
            continue;
        ScreenControls c;
        c.screen = d;
        c.variant = VariantBank::find(n);
        c.prompt = d->findChild<QLabel*>(QLatin1String(names::kPrompt));
        c.scoreCaption = d->findChild<QLabel*>(QLatin1String(names::kScoreCaption));
        c.seconds = d->findChild<QLabel*>(QLatin1String(names::kSeconds));
        c.timeCaption = d->findChild<QLabel*>(QLatin1String(names::kTimeCaption));
        c.scoreValue = d->findChild<QLabel*>(QLatin1String(names::kScoreValue));
        c.grade = d->findChild<QLabel*>(QLatin1String(names::kGrade));
        c.letterE = d->findChild<QPushButton*>(QLatin1String(names::kLetterE));
        c.letterI = d->findChild<QPushButton*>(QLatin1String(names::kLetterI));
        c.exit = d->findChild<QPushButton*>(QLatin1String(names::kExit));
        c.repeat = d->findChild<QPushButton*>(QLatin1String(names::kRepeat));
        for (int k = 0; k < kSquareCount; ++k)
            c.squares[static_cast<std::size_t>(k)] = d->findChild<ProgressSquare*>(names::square(k));
        c.timer = d->findChild<QTimer*>(QLatin1String(names::kTimer));
        if (!c.prompt || !c.scoreCaption || !c.seconds || !c.timeCaption || !c.scoreValue || !c.grade || !c.letterE ||
            !c.letterI || !c.exit || !c.repeat || !c.timer ||
            std::count(c.squares.begin(), c.squares.end(), nullptr) != 0) {
            expect(false, QStringLiteral("drill screen %1 lacks a named control").arg(n));
            return;
        }
        auto gate = std::make_unique<TickGate>();
        c.timer->installEventFilter(gate.get());
        gates_[n] = std::move(gate);
        screens_[n] = c;
        followRecord(screens_[n]);
        opened.insert(n);
    }
}

Snapshot Monkey::snapshot()
{
    Snapshot s;
    s.shown = shownWindow();
    s.endings = endings_;
    s.seeds = random_.seeds;
    for (auto& [n, c] : screens_) {
        const DrillState& st = c.screen->state();
        s.runs[n] = {
            st.questionNumber, st.answeredCount,  st.correctCount,    st.currentIndex, std::u16string(st.currentAnswer),
            st.drawn,          st.elapsedSeconds, c.timer->isActive()};
    }
    return s;
}

void Monkey::afterEvent(const QString& what)
{
    ++events;
    trail_.push_back(QStringLiteral("#%1 %2").arg(events).arg(what));
    if (trail_.size() > 40)
        trail_.pop_front();

    if (!shownWindow()) {
        // The program ended: nothing may be left on display or counting.
        ++endings_;
        for (QWidget* w : QApplication::topLevelWidgets())
            expect(!w->isVisible(), QStringLiteral("%1 still shown after the program ended").arg(w->objectName()));
        for (auto& [n, c] : screens_)
            expect(!c.timer->isActive(), QStringLiteral("timer of variant %1 runs after the program ended").arg(n));
        QWidget* back = shownBefore_;
        const bool timerWasOn = timerOnAtEnd_[back];
        back->show();
        if (ScreenControls* c = screenOf(back); c && timerWasOn)
            c->screen->startSecondsCount();
    }
    adoptNewScreens();
    checkInvariants();
    if (!g_warnings.isEmpty())
        expect(false, QStringLiteral("Qt warned: ") + g_warnings.join(QStringLiteral(" | ")));
    // Which window was shown and which timer ran when an ending comes is
    // read before the next event.
    shownBefore_ = shownWindow();
    timerOnAtEnd_.clear();
    for (auto& [n, c] : screens_)
        timerOnAtEnd_[c.screen] = c.timer->isActive();
}

void Monkey::checkInvariants()
{
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) {
            ++shown;
            expect(w == menu_ || screenOf(w), QStringLiteral("a stray window %1 is shown").arg(w->objectName()));
        }
    expect(shown == 1, QStringLiteral("%1 windows shown").arg(shown));
    for (auto& [n, c] : screens_)
        checkScreen(c);
}

void Monkey::checkScreen(ScreenControls& c)
{
    const DrillState& s = c.screen->state();
    const int n = c.variant->number;
    auto fail = [&](bool condition, const char* what) {
        if (!condition)
            expect(false,
                   QStringLiteral("variant %1 (%2): %3").arg(n).arg(describe(snapshot().runs[n]), QLatin1String(what)));
    };

    fail(c.seconds->text() == QString::number(s.elapsedSeconds), "the seconds label differs from the count");
    fail(s.questionNumber >= 1 && s.questionNumber <= kEndedQuestionNumber, "question number out of range");
    fail(s.currentIndex >= 0 && s.currentIndex < kItemsPerVariant, "current index out of range");
    if (!failure_.isEmpty())
        return;
    const DrillItem& item = c.variant->items[static_cast<std::size_t>(s.currentIndex)];
    fail(s.currentAnswer == item.answer, "the expected answer is not the current item's");
    fail(std::count(s.drawn.begin(), s.drawn.end(), true) == s.questionNumber,
         "drawn flags differ from the question number");
    fail(s.drawn[static_cast<std::size_t>(s.currentIndex)], "the current item is not marked drawn");
    fail(s.correctCount <= s.answeredCount, "more right answers than answers");

    int green = 0;
    int coloured = 0;
    for (int k = 0; k < kSquareCount; ++k) {
        const QColor fill = c.squares[static_cast<std::size_t>(k)]->fill();
        if (k < s.answeredCount) {
            fail(fill == kGreen || fill == kRed, "an answered square is neither green nor red");
            green += fill == kGreen;
            ++coloured;
        } else {
            fail(fill == kWhite, "a square past the answers is not white");
        }
    }
    fail(green == s.correctCount, "green squares differ from the right answers");

    // The score label holds the count of the screen's latest answer; before
    // the first answer of a run it is hidden and keeps the previous run's.
    if (s.answeredCount > 0)
        c.scoreShown = s.correctCount;
    fail(c.scoreValue->text() == (c.scoreShown < 0 ? QString() : QString::number(c.scoreShown)),
         "the score label differs from the latest answer's count");

    const bool visible = c.screen->isVisible();
    fail(!c.timer->isActive() || visible, "a hidden screen's timer runs");
    fail(!c.timeCaption->isHidden() && !c.seconds->isHidden(), "the time is hidden");
    for (const QPushButton* b : {c.letterE, c.letterI, c.repeat, c.exit})
        fail(!b->isHidden() && b->isEnabled(), "a button is hidden or disabled");
    if (visible)
        fail(menu_->choice(n)->isChecked(), "the shown variant's choice is not checked");

    if (s.questionNumber < kEndedQuestionNumber) {
        fail(s.answeredCount == s.questionNumber - 1, "answers differ from the question number");
        fail(!c.prompt->isHidden(), "the prompt is hidden during a run");
        fail(c.prompt->text() == qtext(item.prompt), "the prompt is not the current item's");
        fail(c.scoreCaption->isHidden() && c.scoreValue->isHidden() && c.grade->isHidden(),
             "the result shows during a run");
        if (visible)
            fail(c.timer->isActive(), "the seconds stand still during a run on display");
    } else {
        fail(s.answeredCount == kSquareCount, "an ended run without 20 answers");
        fail(c.prompt->isHidden(), "the prompt shows after the run ended");
        fail(!c.scoreCaption->isHidden() && !c.scoreValue->isHidden() && !c.grade->isHidden(),
             "the result is hidden after the run ended");
        fail(c.grade->text() == qtext(gradeText(gradeFor(s.correctCount))), "the grade differs from the right answers");
        fail(!c.timer->isActive(), "the seconds run on after the run ended");
        gradesSeen.insert(c.grade->text());
    }
    checkRecord(c);
}

void Monkey::checkEffect(const Effect& effect, const Snapshot& before)
{
    if (!failure_.isEmpty() || effect.kind == Effect::Unknown)
        return;
    const Snapshot after = snapshot();
    auto fail = [&](bool condition, const QString& problem) {
        if (!condition)
            expect(false,
                   problem + QStringLiteral(" (") + (trail_.empty() ? QString() : trail_.back()) + QLatin1Char(')'));
    };

    if (effect.kind == Effect::Ends) {
        fail(after.endings == before.endings + 1, QStringLiteral("the program did not end"));
        fail(after.shown == before.shown, QStringLiteral("another window came back after the end"));
        fail(after.runs == before.runs, QStringLiteral("ending the program changed a run"));
        ++covered[QStringLiteral("ended")];
        return;
    }
    fail(after.endings == before.endings, QStringLiteral("the program ended"));

    std::map<int, RunSnapshot> expected = before.runs;
    QWidget* expectedShown = before.shown;
    switch (effect.kind) {
    case Effect::Nothing: break;
    case Effect::Opens: {
        const int n = effect.variant;
        expectedShown = menu_->drillScreen(n);
        fail(expectedShown != nullptr, QStringLiteral("choice %1 made no screen").arg(n));
        if (!expectedShown)
            return;
        if (before.runs.count(n)) {
            // The run goes on where it was left, with its counter on.
            expected[n].timerActive = true;
        } else {
            const RunSnapshot& r = after.runs.at(n);
            if (!(r.questionNumber == 1 && r.answeredCount == 0 && r.correctCount == 0 && r.elapsedSeconds == 0 &&
                  r.timerActive))
                fail(false, QStringLiteral("a new screen does not start a fresh run: ") + describe(r));
            fail(r.currentIndex < VariantBank::find(n)->firstDrawPool,
                 QStringLiteral("the first question comes from outside the first pool"));
            fail(after.seeds == before.seeds + 1, QStringLiteral("a new screen did not seed the generator once"));
            expected[n] = r;
        }
        ++covered[QStringLiteral("opened")];
        break;
    }
    case Effect::Repeats: {
        const int n = effect.variant;
        expectedShown = menu_;
        RunSnapshot& r = expected[n];
        r.questionNumber = 1;
        r.answeredCount = 0;
        r.correctCount = 0;
        r.elapsedSeconds = 0;
        r.drawn.fill(false);
        r.drawn[static_cast<std::size_t>(r.currentIndex)] = true;
        r.timerActive = false;
        ++covered[QStringLiteral("repeated")];
        break;
    }
    case Effect::Answers: {
        const int n = effect.variant;
        RunSnapshot& r = expected[n];
        if (r.questionNumber == kEndedQuestionNumber) {
            ++covered[QStringLiteral("answer after the end")];
            break;
        }
        const bool right = (effect.letterE ? kLetterE : kLetterI) == r.currentAnswer;
        const RunSnapshot& got = after.runs.at(n);
        if (r.drawn[static_cast<std::size_t>(got.currentIndex)])
            fail(false, QStringLiteral("the next question was drawn before: ") + describe(got));
        const int square = r.answeredCount;
        r.answeredCount += 1;
        r.correctCount += right ? 1 : 0;
        r.questionNumber += 1;
        r.currentIndex = got.currentIndex;
        r.currentAnswer = got.currentAnswer;
        r.drawn[static_cast<std::size_t>(got.currentIndex)] = true;
        if (r.questionNumber == kEndedQuestionNumber) {
            r.timerActive = false;
            ++covered[QStringLiteral("run ended")];
        }
        const QColor fill = screens_.at(n).squares[static_cast<std::size_t>(square)]->fill();
        fail(fill == (right ? kGreen : kRed), QStringLiteral("square %1 has the wrong colour").arg(square));
        // A screen reader is told the verdict once: as news while the focus
        // stays, or else (a screen not active) by the control that takes the
        // focus when the screen gets it, read with its name.
        const DrillItem& answered =
            VariantBank::find(n)->items[static_cast<std::size_t>(before.runs.at(n).currentIndex)];
        const QString verdict =
            (right ? QStringLiteral("Верно") : qtext(notemodel::spokenVerdict(answered))) + QStringLiteral(". ");
        const QWidget* focus = screens_.at(n).screen->focusWidget();
        const QStringList news = heard_.news();
        bool readWithFocus = false;
        for (const AccessibilityEvents::Event& e : heard_.ofType(QAccessible::Focus))
            readWithFocus = readWithFocus || (e.object == focus && e.description.startsWith(verdict));
        const bool toBeRead = focus && !focus->hasFocus() && focus->accessibleDescription().startsWith(verdict);
        if (news.isEmpty())
            fail(readWithFocus || toBeRead, QStringLiteral("\"%1\" is not told").arg(verdict));
        else
            fail(news.size() == 1 && news[0].startsWith(verdict) && !readWithFocus,
                 QStringLiteral("\"%1\" is not told once: %2").arg(verdict, news.join(QStringLiteral(" | "))));
        ++covered[QStringLiteral("answered")];
        break;
    }
    case Effect::Ticks:
        expected[effect.variant].elapsedSeconds += 1;
        ++covered[QStringLiteral("ticked")];
        break;
    default: break;
    }
    if (after.shown != expectedShown)
        fail(false, QStringLiteral("%1 is shown instead of %2")
                        .arg(after.shown ? after.shown->objectName() : QStringLiteral("nothing"))
                        .arg(expectedShown ? expectedShown->objectName() : QStringLiteral("nothing")));
    for (const auto& [n, r] : after.runs) {
        if (!expected.count(n)) {
            fail(false, QStringLiteral("variant %1 was created unasked").arg(n));
            continue;
        }
        if (r != expected[n])
            fail(false,
                 QStringLiteral("variant %1 is %2, should be %3").arg(n).arg(describe(r), describe(expected[n])));
    }
}

}  // namespace monkey
