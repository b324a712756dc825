// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/drillscreen.h"

#include "content/captions.h"
#include "content/drilllayout.h"
#include "content/drillvariant.h"
#include "core/resulttext.h"
#include "core/runtext.h"
#include "drill/answerbutton.h"
#include "drill/answerkeys.h"
#include "drill/focusannouncer.h"
#include "drill/progresssquare.h"
#include "drill/widgetnote.h"
#include "screenkit/controls.h"
#include "screenkit/leftpress.h"
#include "screenkit/pixelrect.h"
#include "screenkit/screenfont.h"
#include "screenkit/textfit.h"
#include "screenkit/toqstring.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace {

constexpr int kTickMilliseconds = 1000;

// The moment on the pupil's own clock, in whatever zone it was taken.
LocalTime pupilsTime(const QDateTime& moment)
{
    const QDateTime now = moment.toLocalTime();
    return {.year = now.date().year(),
            .month = now.date().month(),
            .day = now.date().day(),
            .hour = now.time().hour(),
            .minute = now.time().minute()};
}

}  // namespace

DrillScreen::DrillScreen(const DrillVariant& variant, const DrillLayout& layout, RandomSource& random, QWidget* parent)
    : QWidget(parent), layout_(layout), drill_(variant, *this, random)
{
    setObjectName(QStringLiteral("Form%1").arg(variant.number + 1));
    setWindowTitle(toQString(variant.title));
    setFixedSize(toPixels(kClientWidthTwips), toPixels(kClientHeightTwips));
    buildControls();
    setFocusOrder();
    fitTexts(variant);
    useNoteFont();
    announcer_ = new FocusAnnouncer(this);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(kTickMilliseconds);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, [this] { drill_.tick(); });

    // The platform's copy keys (Ctrl+C, Ctrl+Insert), whatever the keyboard
    // layout; a letter with Ctrl never answers, so they take nothing away.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &DrillScreen::copyResult);

    drill_.load();
}

DrillScreen::~DrillScreen() = default;

int DrillScreen::variantNumber() const noexcept { return drill_.variant().number; }

void DrillScreen::buildControls()
{
    const DrillLayout& layout = layout_;
    const QFont lower = screenFont(kLowerFont);
    const QFont letters = screenFont(kAnswerButtonFont);

    prompt_ = makeLabel(this, "Label1", QString(), layout.prompt,
                        screenFont({.face = kPromptFace, .points = layout.promptPoints}), Qt::AlignHCenter);
    buttonE_ = makeButton<AnswerButton>(this, "Command2", toQString(kLetterE), layout.buttonE, letters);
    buttonI_ = makeButton<AnswerButton>(this, "Command1", toQString(kLetterI), layout.buttonI, letters);
    for (int k = 0; k < kSquareCount; ++k) {
        auto* square = new ProgressSquare(k + 1, this);
        square->setObjectName(QStringLiteral("Shape1_%1").arg(k));
        square->setGeometry(pixelRect(squareRect(layout, k)));
        squares_[static_cast<std::size_t>(k)] = square;
    }
    scoreCaption_ = makeLabel(this, "Label2", toQString(kScoreCaption), scoreCaptionRect(layout), lower);
    scoreValue_ = makeLabel(this, "Label5", QString(), scoreValueRect(layout), lower);
    grade_ = makeLabel(this, "Label6", QString(), gradeRect(layout),
                       screenFont({.face = kLowerFont.face, .points = layout.gradePoints}));
    timeCaption_ = makeLabel(this, "Label4", toQString(kTimeCaption), timeCaptionRect(layout), lower);
    seconds_ = makeLabel(this, "Label3", QStringLiteral("0"), secondsRect(layout), lower);
    repeat_ = makeButton<LeftPressButton>(this, "Command4", toQString(kRepeatCaption), repeatButtonRect(layout), lower);
    exit_ = makeButton(this, "Command3", toQString(kExitCaption), exitButtonRect(layout), lower);
    grade_->hide();

    connect(buttonE_, &QPushButton::clicked, this, [this] { answerWith(kLetterE); });
    connect(buttonI_, &QPushButton::clicked, this, [this] { answerWith(kLetterI); });
    connect(exit_, &QPushButton::clicked, this, &DrillScreen::exitRequested);
    // "Повторить" acts on the press of the left button alone, never on a click.
    connect(repeat_, &LeftPressButton::leftPressed, this, [this] { drill_.repeat(); });
}

void DrillScreen::setFocusOrder()
{
    const DrillLayout& layout = layout_;
    auto button = [this](DrillButton which) -> QWidget* {
        switch (which) {
        case DrillButton::LetterE: return buttonE_;
        case DrillButton::LetterI: return buttonI_;
        case DrillButton::Repeat: return repeat_;
        case DrillButton::Exit: return exit_;
        }
        return exit_;
    };
    for (std::size_t k = 0; k + 1 < layout.focusOrder.size(); ++k)
        setTabOrder(button(layout.focusOrder[k]), button(layout.focusOrder[k + 1]));
    button(layout.focusOrder.front())->setFocus();
}

void DrillScreen::fitTexts(const DrillVariant& variant)
{
    QStringList prompts;
    for (const DrillItem& item : variant.items)
        prompts << toQString(item.prompt);
    shrinkFontToFit(*prompt_, prompts);
    QStringList grades;
    for (Grade grade : kGrades)
        grades << toQString(gradeText(grade));
    shrinkFontToFit(*grade_, grades);
    shrinkFontToFit(*scoreValue_, {QString::number(kSquareCount)});
    for (QLabel* label : {scoreCaption_, timeCaption_})
        shrinkFontToFit(*label, {label->text()});
    for (QPushButton* button : std::initializer_list<QPushButton*>{buttonE_, buttonI_, repeat_, exit_})
        shrinkFontToFit(*button, {button->text()});
    // The seconds need room for a day of counting at the least.
    shrinkFontToFit(*seconds_, {QStringLiteral("999999")});
}

void DrillScreen::startSecondsCount() { drill_.startCount(); }

void DrillScreen::stopSecondsCount() { drill_.stopCount(); }

void DrillScreen::answerWith(std::u16string_view letter)
{
    const AnswerOutcome outcome = drill_.answer(letter);
    // The answer that ends the run: its result, on the clock of its end.
    if (outcome.counted && outcome.result) {
        resultText_ = toQString(::resultText(drill_.variant(), *outcome.result, pupilsTime(clock_())));
        emit resultTextChanged(resultText_);
    }
    announcer_->announce(toQString(outcome.news()));
    emit answered(outcome);
}

void DrillScreen::copyResult()
{
    if (!resultText_.isEmpty())
        QGuiApplication::clipboard()->setText(resultText_);
}

void DrillScreen::keyPressEvent(QKeyEvent* event)
{
    const std::u16string_view letter = answerLetterForKey(*event);
    if (letter.empty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    AnswerButton* button = letter == kLetterE ? buttonE_ : buttonI_;
    // A press of the same button held meanwhile ends in the key's answer:
    // its release would answer a second time.
    if (button->isDown())
        button->setDown(false);
    button->showPress();
    answerWith(letter);
}

void DrillScreen::closeEvent(QCloseEvent* event)
{
    // Closing the window ends the program, as "Выход" does; otherwise the
    // program would run on with no window to end it from.
    event->accept();
    emit exitRequested();
}

void DrillScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // When the program shows the screen, not when the window system maps it.
    if (!event->spontaneous())
        announcer_->announce(toQString(drill_.status()));
}

void DrillScreen::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A hidden screen would keep its window's drawing buffer for nothing;
    // twenty of them make up most of the program's memory. Once this event
    // is done the native window goes, and showing the screen makes a new one.
    QTimer::singleShot(0, this, &DrillScreen::releaseWindowWhileHidden);
}

void DrillScreen::releaseWindowWhileHidden()
{
    if (!isVisible() && testAttribute(Qt::WA_WState_Created))
        destroy();
}

void DrillScreen::showFreshRun()
{
    for (ProgressSquare* square : squares_) {
        square->setMark(SquareMark::Unanswered);
        setNote(*square, QString());
    }
    prompt_->setVisible(true);
    scoreCaption_->setVisible(false);
    scoreValue_->setVisible(false);
    grade_->setVisible(false);
    setNote(*grade_, QString());
    if (!resultText_.isEmpty()) {
        resultText_.clear();
        emit resultTextChanged(resultText_);
    }
}

void DrillScreen::showWord(std::u16string_view prompt) { prompt_->setText(toQString(prompt)); }

void DrillScreen::markSquare(int square, bool right, int rightSoFar, const DeferredText& note)
{
    if (square < 0 || square >= kSquareCount)
        return;
    ProgressSquare* marked = squares_[static_cast<std::size_t>(square)];
    marked->setMark(squareMark(right));
    setNote(*marked, toQString(note.text()));
    // The hidden score label follows each answer, as the window always had it.
    scoreValue_->setText(toQString(decimalText(rightSoFar)));
}

void DrillScreen::showRunEnd(int correctCount, Grade grade, const DeferredText& note)
{
    prompt_->setVisible(false);
    scoreValue_->setText(toQString(decimalText(correctCount)));
    scoreValue_->setVisible(true);
    scoreCaption_->setVisible(true);
    grade_->setText(toQString(gradeText(grade)));
    grade_->setVisible(true);
    setNote(*grade_, toQString(note.text()));
}

void DrillScreen::showSeconds(std::int64_t seconds) { seconds_->setText(toQString(decimalText(seconds))); }

void DrillScreen::setCounting(bool running)
{
    if (!running)
        timer_->stop();
    else if (!timer_->isActive())
        timer_->start();
}

void DrillScreen::showStartScreen()
{
    setVisible(false);
    emit startScreenRequested();
}
