// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill screen with real widgets: layout, a run by clicks, the seconds,
// "Повторить", "Выход", closing the window, and the notes the answered squares
// and the grade give when hovered.
#include "content/drilllayout.h"
#include "content/variantbank.h"
#include "core/answernotes.h"
#include "core/randomsource.h"
#include "tests/support/notemodel.h"
#include "tests/support/screentesting.h"
#include "tests/support/scriptedrandom.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QToolTip>

#include <deque>
#include <memory>
#include <set>
#include <vector>

using namespace screen;

namespace {

QRect px(const TwipRect& r)
{
    constexpr int k = expected::kTwipsPerPixel;
    return {r.left / k, r.top / k, r.width / k, r.height / k};
}

// What a screen reader hears beside the control's name.
QString description(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// The tooltip on display, if any.
QWidget* shownToolTip()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            return w;
    return nullptr;
}

// Draws for a run of variant n that puts its items in the given order.
void scriptDraws(ScriptedRandom& random, int n, const std::vector<int>& items)
{
    const std::deque<double> draws = ScriptedRandom::drawsPutting(items, VariantBank::find(n)->firstDrawPool);
    random.script.insert(random.script.end(), draws.begin(), draws.end());
}

std::vector<int> itemsInOrder(bool reversed)
{
    std::vector<int> items;
    for (int i = 0; i < kItemsPerVariant; ++i)
        items.push_back(reversed ? kItemsPerVariant - 1 - i : i);
    return items;
}

}  // namespace

class TestDrillScreen : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void stateAtCreation();
    void firstFocus_data();
    void firstFocus();
    void squaresAreNamedByNumberAndState();
    void fullRunByClicks_data();
    void fullRunByClicks();
    void keyboardActivatesTheLetterButtons();
    void repeatActsOnTheLeftPressAlone_data();
    void repeatActsOnTheLeftPressAlone();
    void repeatIgnoresOtherButtonsAndKeys_data();
    void repeatIgnoresOtherButtonsAndKeys();
    void repeatAfterAFullRunStartsWithTheLeftover();
    void secondsCountTicksOfTheShownScreenOnly();
    void twoScreensKeepSeparateCounts();
    void hiddenScreenGivesUpItsWindow();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
    void answeredSquaresTellTheWord();
    void gradeListsTheMistakes_data();
    void gradeListsTheMistakes();
    void repeatTakesTheNotesAway_data();
    void repeatTakesTheNotesAway();
    void notesLeaveTheSquaresAsTheyWere();
    void hoverShowsTheNoteClearOfTheSquare_data();
    void hoverShowsTheNoteClearOfTheSquare();
    void everyNoteFitsASmallScreenAt200();
    void screensMadeMillisecondsApartDrawApart();

private:
    std::unique_ptr<ScriptedRandom> random_;
    std::unique_ptr<StartScreen> start_;
    MenuScreen* menu_ = nullptr;
};

void TestDrillScreen::init()
{
    random_ = std::make_unique<ScriptedRandom>();
    start_ = std::make_unique<StartScreen>(*random_);
    menu_ = &start_->menu;
    menu_->show();
}

void TestDrillScreen::cleanup()
{
    QToolTip::hideText();
    start_.reset();
    menu_ = nullptr;
    random_.reset();
}

void TestDrillScreen::layout_data()
{
    QTest::addColumn<int>("n");
    for (int n : {1, 2, 5, 9, 12, 13, 14, 17, 20})
        QTest::addRow("variant %d", n) << n;
}

void TestDrillScreen::layout()
{
    QFETCH(int, n);
    DrillScreen* drill = open(*menu_, n);
    const DrillLayout& l = *drillLayout(n);
    QCOMPARE(drill->size(), expected::kWindowSize);
    QCOMPARE(drill->objectName(), names::window(n));
    QCOMPARE(promptLabel(drill)->geometry(), px(l.prompt));
    QCOMPARE(letterE(drill)->geometry(), px(l.buttonE));
    QCOMPARE(letterI(drill)->geometry(), px(l.buttonI));
    for (int k : {0, 1, 19})
        QCOMPARE(square(drill, k)->geometry(), px(squareRect(l, k)));
    QCOMPARE(scoreCaptionLabel(drill)->geometry(), px(scoreCaptionRect(l)));
    QCOMPARE(scoreLabel(drill)->geometry(), px(scoreValueRect(l)));
    QCOMPARE(gradeLabel(drill)->geometry(), px(gradeRect(l)));
    QCOMPARE(timeCaptionLabel(drill)->geometry(), px(timeCaptionRect(l)));
    QCOMPARE(secondsLabel(drill)->geometry(), px(secondsRect(l)));
    QCOMPARE(repeat(drill)->geometry(), px(repeatButtonRect(l)));
    QCOMPARE(exitButton(drill)->geometry(), px(exitButtonRect(l)));

    QCOMPARE(letterE(drill)->text(), QStringLiteral("\u0435"));
    QCOMPARE(letterI(drill)->text(), QStringLiteral("\u0438"));
    QCOMPARE(repeat(drill)->text(), QStringLiteral("Повторить"));
    QCOMPARE(exitButton(drill)->text(), QStringLiteral("Выход"));
    QCOMPARE(scoreCaptionLabel(drill)->text(), QStringLiteral("Правильных ответов - "));
    QCOMPARE(timeCaptionLabel(drill)->text(), QStringLiteral("Время -"));
    QCOMPARE(letterE(drill)->font().pixelSize(), 64);
    QCOMPARE(timeCaptionLabel(drill)->font().pixelSize(), 32);
    // The prompt's size as drawn; it is only ever made smaller to fit.
    QVERIFY(promptLabel(drill)->font().pixelSize() <= qRound(l.promptPoints * 4 / 3));
    QVERIFY(promptLabel(drill)->font().pixelSize() >= qRound(l.promptPoints * 4 / 3) - 2);
    QVERIFY(gradeLabel(drill)->font().pixelSize() <= qRound(l.gradePoints * 4 / 3));
    QCOMPARE(promptLabel(drill)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(scoreCaptionLabel(drill)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

void TestDrillScreen::stateAtCreation()
{
    random_->script = {ScriptedRandom::rFor(8)};
    DrillScreen* drill = open(*menu_, 1);
    QVERIFY(QTest::qWaitForWindowExposed(drill));
    QCOMPARE(promptLabel(drill)->text(), QStringLiteral("кин...шь"));
    QVERIFY(promptLabel(drill)->isVisible());
    QVERIFY(!scoreCaptionLabel(drill)->isVisible());
    QVERIFY(!scoreLabel(drill)->isVisible());
    QVERIFY(!gradeLabel(drill)->isVisible());
    QVERIFY(timeCaptionLabel(drill)->isVisible());
    QCOMPARE(secondsLabel(drill)->text(), QStringLiteral("0"));
    for (int k = 0; k < 20; ++k)
        QCOMPARE(square(drill, k)->fill(), QColor(Qt::white));
    QCOMPARE(timer(drill)->interval(), 1000);
    QVERIFY(timer(drill)->isActive());
}

void TestDrillScreen::firstFocus_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("order");
    const QStringList repeatFirst{"Повторить", "Выход", "и", "е"};
    const QStringList letterIFirst{"и", "е", "Выход", "Повторить"};
    QTest::newRow("1") << 1 << "Выход" << QStringList{"Выход", "е", "и", "Повторить"};
    QTest::newRow("2") << 2 << "Повторить" << repeatFirst;
    QTest::newRow("8") << 8 << "Повторить" << repeatFirst;
    QTest::newRow("12") << 12 << "Повторить" << QStringList{"Повторить", "Выход", "е", "и"};
    QTest::newRow("13") << 13 << "е" << QStringList{"е", "и", "Выход", "Повторить"};
    QTest::newRow("14") << 14 << "и" << letterIFirst;
    QTest::newRow("17") << 17 << "и" << letterIFirst;
}

void TestDrillScreen::firstFocus()
{
    QFETCH(int, n);
    QFETCH(QString, first);
    QFETCH(QStringList, order);
    DrillScreen* drill = open(*menu_, n);
    auto* focused = qobject_cast<QPushButton*>(keyboardFocus(drill));
    QVERIFY(focused);
    QCOMPARE(focused->text(), first);
    QStringList seen;
    for (int k = 0; k < 4; ++k) {
        seen << qobject_cast<QPushButton*>(keyboardFocus(drill))->text();
        QTest::keyClick(keyboardFocus(drill), Qt::Key_Tab);
    }
    QCOMPARE(seen, order);
    QCOMPARE(qobject_cast<QPushButton*>(keyboardFocus(drill))->text(), first);
}

void TestDrillScreen::squaresAreNamedByNumberAndState()
{
    random_->script = {ScriptedRandom::rFor(0), ScriptedRandom::rFor(1)};  // "выход...шь", answer и
    DrillScreen* drill = open(*menu_, 1);
    QCOMPARE(square(drill, 2)->accessibleName(), QStringLiteral("Ответ 3: нет ответа"));
    QTest::mouseClick(letterI(drill), Qt::LeftButton);
    QTest::mouseClick(letterE(drill), Qt::LeftButton);
    QCOMPARE(square(drill, 0)->accessibleName(), QStringLiteral("Ответ 1: верно"));
    QCOMPARE(square(drill, 1)->accessibleName(), QStringLiteral("Ответ 2: неверно"));
    QCOMPARE(QAccessible::queryAccessibleInterface(square(drill, 0))->text(QAccessible::Name),
             QStringLiteral("Ответ 1: верно"));
    // The controls keep their own texts as their names.
    QCOMPARE(QAccessible::queryAccessibleInterface(repeat(drill))->text(QAccessible::Name),
             QStringLiteral("Повторить"));
}

void TestDrillScreen::fullRunByClicks_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("grade");
    QTest::newRow("all right") << 1 << 20 << "Оценка 5";
    QTest::newRow("19 right") << 7 << 19 << "Оценка 4";
    QTest::newRow("18 right") << 12 << 18 << "Оценка 3";
    QTest::newRow("17 right") << 2 << 17 << "Учи правила!";
    QTest::newRow("all wrong") << 20 << 0 << "Учи правила!";
}

void TestDrillScreen::fullRunByClicks()
{
    QFETCH(int, n);
    QFETCH(int, right);
    QFETCH(QString, grade);
    // Items 0 to 20 in order: item 20 is drawn by the 20th answer and never shown.
    scriptDraws(*random_, n, itemsInOrder(false));
    DrillScreen* drill = open(*menu_, n);
    const DrillVariant& variant = *VariantBank::find(n);
    for (int k = 0; k < 20; ++k) {
        QCOMPARE(promptLabel(drill)->text(), qtext(variant.items[static_cast<std::size_t>(k)].prompt));
        answer(drill, k < right);
        QCOMPARE(square(drill, k)->fill(), k < right ? QColor(0, 255, 0) : QColor(255, 0, 0));
        if (k < 19) {
            QVERIFY(!scoreLabel(drill)->isVisible());
            QVERIFY(!gradeLabel(drill)->isVisible());
            QCOMPARE(scoreLabel(drill)->text(), QString::number(std::min(k + 1, right)));
        }
    }
    QVERIFY(!promptLabel(drill)->isVisible());
    QCOMPARE(promptLabel(drill)->text(), qtext(variant.items[20].prompt));
    QVERIFY(scoreCaptionLabel(drill)->isVisible());
    QVERIFY(scoreLabel(drill)->isVisible());
    QVERIFY(gradeLabel(drill)->isVisible());
    QCOMPARE(scoreLabel(drill)->text(), QString::number(right));
    QCOMPARE(gradeLabel(drill)->text(), grade);
    QVERIFY(!timer(drill)->isActive());

    // Further presses change nothing on the screen.
    QTest::mouseClick(letterE(drill), Qt::LeftButton);
    QTest::mouseClick(letterI(drill), Qt::LeftButton);
    QCOMPARE(scoreLabel(drill)->text(), QString::number(right));
    QCOMPARE(gradeLabel(drill)->text(), grade);
    QVERIFY(!promptLabel(drill)->isVisible());
    QCOMPARE(square(drill, 19)->fill(), 19 < right ? QColor(0, 255, 0) : QColor(255, 0, 0));
}

void TestDrillScreen::keyboardActivatesTheLetterButtons()
{
    random_->script = {ScriptedRandom::rFor(0)};  // variant 14 item 0 "вору...м", answer е
    DrillScreen* drill = open(*menu_, 14);
    QCOMPARE(keyboardFocus(drill), letterI(drill));
    QTest::keyClick(letterI(drill), Qt::Key_Space);
    QCOMPARE(drill->state().answeredCount, 1);
    QCOMPARE(square(drill, 0)->fill(), QColor(255, 0, 0));
}

void TestDrillScreen::repeatActsOnTheLeftPressAlone_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::newRow("plain") << int(Qt::NoModifier);
    QTest::newRow("Shift") << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl") << int(Qt::ControlModifier);
    QTest::newRow("Alt") << int(Qt::AltModifier);
}

void TestDrillScreen::repeatActsOnTheLeftPressAlone()
{
    QFETCH(int, modifiers);
    DrillScreen* drill = open(*menu_, 4);
    for (int k = 0; k < 7; ++k)
        answer(drill, k % 2 == 0);
    tick(drill);
    const QString prompt = promptLabel(drill)->text();
    const int index = drill->state().currentIndex;

    QTest::mousePress(repeat(drill), Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    // All of it has happened at the press, before any release.
    QVERIFY(!drill->isVisible());
    QVERIFY(menu_->isVisible());
    QCOMPARE(visibleTopLevels(), 1);
    QVERIFY(!repeat(drill)->isDown());
    QVERIFY(!timer(drill)->isActive());
    QCOMPARE(drill->state().questionNumber, 1);
    QCOMPARE(drill->state().answeredCount, 0);
    QCOMPARE(drill->state().correctCount, 0);
    QCOMPARE(drill->state().currentIndex, index);
    QCOMPARE(secondsLabel(drill)->text(), QStringLiteral("0"));

    // The release on the hidden window does nothing.
    QTest::mouseRelease(repeat(drill), Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    QVERIFY(menu_->isVisible());
    QVERIFY(!drill->isVisible());

    QCOMPARE(open(*menu_, 4), drill);
    QVERIFY(!repeat(drill)->isDown());
    QCOMPARE(promptLabel(drill)->text(), prompt);
    QVERIFY(promptLabel(drill)->isVisible());
    for (int k = 0; k < 20; ++k)
        QCOMPARE(square(drill, k)->fill(), QColor(Qt::white));
    QVERIFY(!scoreCaptionLabel(drill)->isVisible());
    QVERIFY(!scoreLabel(drill)->isVisible());
    QVERIFY(!gradeLabel(drill)->isVisible());
    QVERIFY(timer(drill)->isActive());
}

void TestDrillScreen::repeatIgnoresOtherButtonsAndKeys_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("key");
    QTest::newRow("right press") << int(Qt::RightButton) << 0;
    QTest::newRow("middle press") << int(Qt::MiddleButton) << 0;
    QTest::newRow("Space") << 0 << int(Qt::Key_Space);
    QTest::newRow("Enter") << 0 << int(Qt::Key_Return);
    QTest::newRow("Enter on keypad") << 0 << int(Qt::Key_Enter);
}

void TestDrillScreen::repeatIgnoresOtherButtonsAndKeys()
{
    QFETCH(int, button);
    QFETCH(int, key);
    DrillScreen* drill = open(*menu_, 2);
    QCOMPARE(keyboardFocus(drill), repeat(drill));
    answer(drill, true);
    repeat(drill)->setFocus();
    if (button) {
        QTest::mousePress(repeat(drill), Qt::MouseButton(button));
        QTest::mouseRelease(repeat(drill), Qt::MouseButton(button));
    } else {
        QTest::keyClick(repeat(drill), Qt::Key(key));
    }
    QVERIFY(drill->isVisible());
    QVERIFY(!menu_->isVisible());
    QCOMPARE(drill->state().answeredCount, 1);
    QCOMPARE(square(drill, 0)->fill(), QColor(0, 255, 0));
    QVERIFY(timer(drill)->isActive());
}

void TestDrillScreen::repeatAfterAFullRunStartsWithTheLeftover()
{
    DrillScreen* drill = open(*menu_, 6);
    for (int k = 0; k < 20; ++k)
        answer(drill, true);
    const QString leftover = promptLabel(drill)->text();
    QSet<QString> shown;
    QTest::mousePress(repeat(drill), Qt::LeftButton);
    open(*menu_, 6);
    QCOMPARE(promptLabel(drill)->text(), leftover);
    for (int k = 0; k < 20; ++k) {
        shown.insert(promptLabel(drill)->text());
        answer(drill, k < 5);
    }
    QCOMPARE(shown.size(), 20);
    QVERIFY(shown.contains(leftover));
    QCOMPARE(scoreLabel(drill)->text(), QStringLiteral("5"));
    QCOMPARE(gradeLabel(drill)->text(), QStringLiteral("Учи правила!"));
}

void TestDrillScreen::secondsCountTicksOfTheShownScreenOnly()
{
    DrillScreen* drill = open(*menu_, 9);
    for (int t = 1; t <= 3; ++t) {
        tick(drill);
        QCOMPARE(secondsLabel(drill)->text(), QString::number(t));
    }
    for (int k = 0; k < 20; ++k)
        answer(drill, true);
    QVERIFY(!timer(drill)->isActive());
    tick(drill);
    QCOMPARE(secondsLabel(drill)->text(), QStringLiteral("3"));

    QTest::mousePress(repeat(drill), Qt::LeftButton);
    QCOMPARE(secondsLabel(drill)->text(), QStringLiteral("0"));
    QVERIFY(!timer(drill)->isActive());
    open(*menu_, 9);
    tick(drill);
    QCOMPARE(secondsLabel(drill)->text(), QStringLiteral("1"));

    // A real second of the event loop gives a real tick.
    QTRY_COMPARE_WITH_TIMEOUT(secondsLabel(drill)->text(), QStringLiteral("2"), 2500);
}

void TestDrillScreen::twoScreensKeepSeparateCounts()
{
    DrillScreen* first = open(*menu_, 1);
    tick(first);
    tick(first);
    answer(first, true);
    QTest::mousePress(repeat(first), Qt::LeftButton);
    DrillScreen* second = open(*menu_, 2);
    for (int t = 0; t < 5; ++t)
        tick(second);
    QCOMPARE(secondsLabel(second)->text(), QStringLiteral("5"));
    QCOMPARE(secondsLabel(first)->text(), QStringLiteral("0"));
    QVERIFY(!timer(first)->isActive());
    QVERIFY(timer(second)->isActive());
    QCOMPARE(first->state().answeredCount, 0);
}

void TestDrillScreen::hiddenScreenGivesUpItsWindow()
{
    DrillScreen* drill = open(*menu_, 16);
    QVERIFY(QTest::qWaitForWindowExposed(drill));
    answer(drill, true);
    const QString prompt = promptLabel(drill)->text();
    QTest::mousePress(repeat(drill), Qt::LeftButton);
    QTRY_VERIFY(!drill->windowHandle());
    QVERIFY(menu_->windowHandle());

    // Shown again, it gets a new window and is as it was left.
    QCOMPARE(open(*menu_, 16), drill);
    QVERIFY(QTest::qWaitForWindowExposed(drill));
    QCOMPARE(drill->windowTitle(), QStringLiteral("Вариант 16"));
    QCOMPARE(promptLabel(drill)->text(), prompt);
    QVERIFY(timer(drill)->isActive());
    answer(drill, false);
    QCOMPARE(square(drill, 0)->fill(), QColor(255, 0, 0));
    // Showing it again before the release runs keeps the window.
    QTest::mousePress(repeat(drill), Qt::LeftButton);
    open(*menu_, 16);
    QTest::qWait(10);
    QVERIFY(drill->windowHandle());
    QVERIFY(drill->isVisible());
}

void TestDrillScreen::exitEndsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Выход clicked during a run") << "click";
    QTest::newRow("Выход clicked after the run") << "click after run";
    QTest::newRow("Выход by keyboard") << "key";
    QTest::newRow("window closed") << "close";
}

void TestDrillScreen::exitEndsTheProgram()
{
    QFETCH(QString, how);
    DrillScreen* drill = open(*menu_, 11);
    QVERIFY(keyboardFocus(drill));
    if (how == QLatin1String("click after run"))
        for (int k = 0; k < 20; ++k)
            answer(drill, false);
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    const int code = runUntilProgramEnds([&] {
        if (how == QLatin1String("close"))
            drill->close();
        else if (how == QLatin1String("key"))
            QTest::keyClick(exitButton(drill), Qt::Key_Space);
        else
            QTest::mouseClick(exitButton(drill), Qt::LeftButton);
    });
    QCOMPARE(code, 0);
    QCOMPARE(quitting.count(), 1);
    QCOMPARE(visibleTopLevels(), 0);
    QVERIFY(!timer(drill)->isActive());
}

void TestDrillScreen::answeredSquaresTellTheWord()
{
    scriptDraws(*random_, 1, itemsInOrder(false));
    DrillScreen* drill = open(*menu_, 1);
    const QStringList notes{"выходишь — выходить, II спряжение",
                            "проходишь (не «е») — проходить, II спряжение",
                            "дышишь — дышать, II спряжение, исключение",
                            "светит — светить, II спряжение",
                            "слышится — слышаться, II спряжение, исключение",
                            "смотрит — смотреть, II спряжение, исключение",
                            "ступаешь — ступать, I спряжение",
                            "не знаешь (не «и») — знать, I спряжение",
                            "кинешь (не «и») — кинуть, I спряжение"};
    for (int k = 0; k < notes.size(); ++k)
        answer(drill, !notes[k].contains(u'('));
    for (int k = 0; k < kSquareCount; ++k) {
        const QString note = k < notes.size() ? notes[k] : QString();
        QCOMPARE(square(drill, k)->toolTip(), note);
        QCOMPARE(description(square(drill, k)), note);
    }
    // The name still says only whether the answer was right.
    QCOMPARE(square(drill, 1)->accessibleName(), QStringLiteral("Ответ 2: неверно"));
    QCOMPARE(square(drill, 2)->accessibleName(), QStringLiteral("Ответ 3: верно"));
    QCOMPARE(gradeLabel(drill)->toolTip(), QString());
}

void TestDrillScreen::gradeListsTheMistakes_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<QList<int>>("wrong");
    QTest::addColumn<QString>("list");
    QTest::newRow("all right") << 1 << false << QList<int>{} << "Ошибок нет";
    const QString rule = QStringLiteral("\n\n") + qtext(notemodel::kFullRule);
    QTest::newRow("three wrong") << 1 << false << QList<int>{1, 7, 19}
                                 << "Ошибки:\nII спряжение:\n    проходишь (проходить)\n"
                                    "I спряжение:\n    не знаешь (знать), спасает (спасать)" +
                                        rule;
    // Item 20 is drawn first and item 0 is left over.
    QTest::newRow("in answer order, not item order") << 1 << true << QList<int>{0, 3, 19}
                                                     << "Ошибки:\nII спряжение:\n    проходишь (проходить)\nI "
                                                        "спряжение:\n    запрещаем (запрещать), читаешь (читать)" +
                                                            rule;
    QTest::newRow("all wrong") << 1 << false
                               << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}
                               << "Ошибки:\nII спряжение:\n"
                                  "    выходишь (выходить), проходишь (проходить),\n"
                                  "    светит (светить), заметишь (заметить),\n"
                                  "    ответишь (ответить), опустишь (опустить),\n"
                                  "    не любит (любить)\n"
                                  "II спряжение, исключение:\n"
                                  "    дышишь (дышать), слышится (слышаться),\n"
                                  "    смотрит (смотреть), видишь (видеть)\n"
                                  "I спряжение:\n"
                                  "    ступаешь (ступать), не знаешь (знать),\n"
                                  "    кинешь (кинуть), поднимаешь (поднимать),\n"
                                  "    копает (копать), обращаешь (обращать),\n"
                                  "    читаешь (читать), помогает (помогать),\n"
                                  "    спасает (спасать)" +
                                      rule;
}

void TestDrillScreen::gradeListsTheMistakes()
{
    QFETCH(int, n);
    QFETCH(bool, reversed);
    QFETCH(QList<int>, wrong);
    QFETCH(QString, list);
    scriptDraws(*random_, n, itemsInOrder(reversed));
    DrillScreen* drill = open(*menu_, n);
    QLabel* grade = gradeLabel(drill);
    for (int k = 0; k < kSquareCount; ++k) {
        QCOMPARE(grade->toolTip(), QString());
        answer(drill, !wrong.contains(k));
    }
    QVERIFY(grade->isVisible());
    QCOMPARE(grade->toolTip(), list);
    QCOMPARE(description(grade), list);
    // The grade's own text and name are the run's, as before.
    QCOMPARE(grade->text(), wrong.isEmpty() ? QStringLiteral("Оценка 5") : QStringLiteral("Учи правила!"));
    QCOMPARE(QAccessible::queryAccessibleInterface(grade)->text(QAccessible::Name), grade->text());

    // Presses after the end leave the list alone.
    QTest::mouseClick(letterE(drill), Qt::LeftButton);
    QTest::mouseClick(letterI(drill), Qt::LeftButton);
    QCOMPARE(grade->toolTip(), list);
}

void TestDrillScreen::repeatTakesTheNotesAway_data()
{
    QTest::addColumn<int>("answers");
    QTest::newRow("mid-run") << 7;
    QTest::newRow("after a whole run") << 20;
}

void TestDrillScreen::repeatTakesTheNotesAway()
{
    QFETCH(int, answers);
    scriptDraws(*random_, 3, itemsInOrder(false));
    DrillScreen* drill = open(*menu_, 3);
    for (int k = 0; k < answers; ++k)
        answer(drill, k % 3 == 0);
    QVERIFY(!square(drill, 0)->toolTip().isEmpty());
    const DrillItem& kept = VariantBank::find(3)->items[static_cast<std::size_t>(drill->state().currentIndex)];

    QTest::mousePress(repeat(drill), Qt::LeftButton);
    for (int k = 0; k < kSquareCount; ++k) {
        QCOMPARE(square(drill, k)->toolTip(), QString());
        QCOMPARE(description(square(drill, k)), QString());
    }
    QCOMPARE(gradeLabel(drill)->toolTip(), QString());
    QCOMPARE(description(gradeLabel(drill)), QString());

    // The next run notes its own answers from the first square on.
    open(*menu_, 3);
    answer(drill, true);
    QCOMPARE(square(drill, 0)->toolTip(), qtext(notemodel::squareNote(kept, kept.answer)));
    QCOMPARE(square(drill, 1)->toolTip(), QString());
}

void TestDrillScreen::notesLeaveTheSquaresAsTheyWere()
{
    DrillScreen* drill = open(*menu_, 13);
    QVERIFY(QTest::qWaitForWindowExposed(drill));
    answer(drill, true);
    answer(drill, false);
    for (int k : {0, 1, 2}) {
        ProgressSquare* answered = square(drill, k);
        QVERIFY(k == 2 || !answered->toolTip().isEmpty());
        // The same square as it would be with no note at all.
        ProgressSquare plain(k + 1);
        plain.resize(answered->size());
        plain.setMark(answered->mark());
        QCOMPARE(answered->grab().toImage(), plain.grab().toImage());
        QCOMPARE(answered->geometry(), px(squareRect(*drillLayout(13), k)));
    }
}

void TestDrillScreen::hoverShowsTheNoteClearOfTheSquare_data()
{
    QTest::addColumn<int>("square");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("note");
    QTest::newRow("red, at its top") << 1 << QPoint(12, 1) << "проходишь (не «е») — проходить, II спряжение";
    QTest::newRow("red, at its bottom") << 1 << QPoint(12, 23) << "проходишь (не «е») — проходить, II спряжение";
    QTest::newRow("green, at its top left") << 0 << QPoint(1, 1) << "выходишь — выходить, II спряжение";
    QTest::newRow("unanswered") << 2 << QPoint(12, 12) << "";
}

void TestDrillScreen::hoverShowsTheNoteClearOfTheSquare()
{
    if (!pointerCanBeMoved())
        QSKIP("A Wayland client cannot move the pointer; the offscreen runs rest it on the squares.");
    QFETCH(int, square);
    QFETCH(QPoint, at);
    QFETCH(QString, note);
    scriptDraws(*random_, 1, itemsInOrder(false));
    DrillScreen* drill = open(*menu_, 1);
    QVERIFY(QTest::qWaitForWindowExposed(drill));
    answer(drill, true);
    answer(drill, false);
    ProgressSquare* hovered = screen::square(drill, square);
    const QImage before = hovered->grab().toImage();

    QTest::mouseMove(hovered, at);
    if (note.isEmpty()) {
        QTest::qWait(1500);
        QVERIFY(!shownToolTip());
        return;
    }
    QTRY_VERIFY(shownToolTip());
    QWidget* tip = shownToolTip();
    QCOMPARE(QToolTip::text(), note);
    QVERIFY2(!tip->geometry().intersects(QRect(hovered->mapToGlobal(QPoint()), hovered->size())),
             qPrintable(QStringLiteral("tip at %1,%2").arg(tip->x()).arg(tip->y())));
    // In the screen's face at a size for reading, and wide enough for all of it.
    QCOMPARE(tip->font().families(), scoreCaptionLabel(drill)->font().families());
    QCOMPARE(tip->font().pixelSize(), 18);
    QVERIFY(tip->width() > QFontMetrics(tip->font()).horizontalAdvance(note));
    QCOMPARE(hovered->grab().toImage(), before);
}

// At 200 % a 1280 × 1024 screen has 640 × 512 logical pixels, which a
// tooltip's size is counted in whatever the scale. Every note a square can
// carry fits, and so does the grade's of a run with all 20 answers wrong,
// the longest list with the whole rule, whichever item is left over.
void TestDrillScreen::everyNoteFitsASmallScreenAt200()
{
    // The screen sets the notes' font.
    open(*menu_, 1);
    constexpr QSize kScreen(640, 512);
    QSize largest;
    auto fits = [&largest, kScreen](const std::u16string& note) {
        QToolTip::showText(QPoint(0, 0), qtext(note));
        const QWidget* tip = shownToolTip();
        if (!tip)
            return false;
        largest = largest.expandedTo(tip->size());
        const bool inside = tip->width() <= kScreen.width() && tip->height() <= kScreen.height();
        QToolTip::hideText();
        return inside;
    };
    auto otherLetter = [](std::u16string_view letter) {
        return std::u16string(letter == kLetterE ? kLetterI : kLetterE);
    };
    for (const DrillVariant& variant : VariantBank::variants()) {
        for (int k = 0; k < kItemsPerVariant; ++k) {
            const std::u16string_view letter = variant.items[static_cast<std::size_t>(k)].answer;
            for (const std::u16string& caption : {std::u16string(letter), otherLetter(letter)}) {
                const std::u16string note = answerNote(variant, {k, caption});
                QVERIFY2(fits(note), qPrintable(qtext(note)));
            }
        }
        for (int left = 0; left < kItemsPerVariant; ++left) {
            std::vector<AnswerRecord> run;
            for (int k = 0; k < kItemsPerVariant; ++k)
                if (k != left)
                    run.push_back({k, otherLetter(variant.items[static_cast<std::size_t>(k)].answer)});
            const std::u16string note = mistakesNote(variant, run);
            QVERIFY2(fits(note), qPrintable(qtext(note)));
        }
    }
    qInfo("the largest note: %d × %d", largest.width(), largest.height());
}

// The program's own generator, seeded from the clock by each screen's load.
// Two screens created 5 ms apart must draw different orders; a clock read
// to the second would give both the same seed, and so the same order, in all
// but the 0.5 % of cases where a second ends between the two. With distinct
// seeds the two orders are two independent uniform orders of 21 items, so a
// correct program fails here with a chance of 1/21! (about 2e-20).
void TestDrillScreen::screensMadeMillisecondsApartDrawApart()
{
    ClockSeededRandom random;
    StartScreen program(random);
    program.menu.show();
    // Both variants draw their first question from all 21 items.
    auto fullRunOrder = [&program](int n) {
        DrillScreen* drill = open(program.menu, n);
        std::vector<int> order{drill->state().currentIndex};
        for (int k = 0; k < 20; ++k) {
            answer(drill, true);
            order.push_back(drill->state().currentIndex);
        }
        QTest::mousePress(repeat(drill), Qt::LeftButton);
        return order;
    };
    const std::vector<int> first = fullRunOrder(1);
    QTest::qSleep(5);
    const std::vector<int> second = fullRunOrder(7);
    QCOMPARE(VariantBank::find(1)->firstDrawPool, 21);
    QCOMPARE(VariantBank::find(7)->firstDrawPool, 21);
    QCOMPARE(std::set<int>(first.begin(), first.end()).size(), std::size_t{21});
    QCOMPARE(std::set<int>(second.begin(), second.end()).size(), std::size_t{21});
    QVERIFY(first != second);
}

QTEST_MAIN(TestDrillScreen)
#include "tst_drillscreen.moc"
