// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill screen with real widgets: layout, a run by clicks, the seconds,
// "Повторить", "Выход" and closing the window.
#include "drilllayout.h"
#include "screentesting.h"
#include "scriptedrandom.h"
#include "variantbank.h"

#include <QAccessible>
#include <QSignalSpy>

#include <memory>

using namespace screen;

namespace {

QRect px(const TwipRect& r) { return {r.left / 15, r.top / 15, r.width / 15, r.height / 15}; }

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
    const DrillLayout& l = drillLayout(n);
    QCOMPARE(drill->size(), QSize(609, 463));
    QCOMPARE(drill->objectName(), QStringLiteral("Form%1").arg(n + 1));
    QCOMPARE(label(drill, "Label1")->geometry(), px(l.prompt));
    QCOMPARE(letterE(drill)->geometry(), px(l.buttonE));
    QCOMPARE(letterI(drill)->geometry(), px(l.buttonI));
    for (int k : {0, 1, 19})
        QCOMPARE(square(drill, k)->geometry(), px(squareRect(l, k)));
    QCOMPARE(label(drill, "Label2")->geometry(), px(scoreCaptionRect(l)));
    QCOMPARE(label(drill, "Label5")->geometry(), px(scoreValueRect(l)));
    QCOMPARE(label(drill, "Label6")->geometry(), px(gradeRect(l)));
    QCOMPARE(label(drill, "Label4")->geometry(), px(timeCaptionRect(l)));
    QCOMPARE(label(drill, "Label3")->geometry(), px(secondsRect(l)));
    QCOMPARE(repeat(drill)->geometry(), px(repeatButtonRect(l)));
    QCOMPARE(exitButton(drill)->geometry(), px(exitButtonRect(l)));

    QCOMPARE(letterE(drill)->text(), QStringLiteral("\u0435"));
    QCOMPARE(letterI(drill)->text(), QStringLiteral("\u0438"));
    QCOMPARE(repeat(drill)->text(), QStringLiteral("Повторить"));
    QCOMPARE(exitButton(drill)->text(), QStringLiteral("Выход"));
    QCOMPARE(label(drill, "Label2")->text(), QStringLiteral("Правильных ответов - "));
    QCOMPARE(label(drill, "Label4")->text(), QStringLiteral("Время -"));
    QCOMPARE(letterE(drill)->font().pixelSize(), 64);
    QCOMPARE(label(drill, "Label4")->font().pixelSize(), 32);
    // The prompt's size as drawn; it is only ever made smaller to fit.
    QVERIFY(label(drill, "Label1")->font().pixelSize() <= qRound(l.promptPoints * 4 / 3));
    QVERIFY(label(drill, "Label1")->font().pixelSize() >= qRound(l.promptPoints * 4 / 3) - 2);
    QVERIFY(label(drill, "Label6")->font().pixelSize() <= qRound(l.gradePoints * 4 / 3));
    QCOMPARE(label(drill, "Label1")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(label(drill, "Label2")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

void TestDrillScreen::stateAtCreation()
{
    random_->script = {ScriptedRandom::rFor(8)};
    DrillScreen* drill = open(*menu_, 1);
    QVERIFY(QTest::qWaitForWindowExposed(drill));
    QCOMPARE(label(drill, "Label1")->text(), QStringLiteral("кин...шь"));
    QVERIFY(label(drill, "Label1")->isVisible());
    QVERIFY(!label(drill, "Label2")->isVisible());
    QVERIFY(!label(drill, "Label5")->isVisible());
    QVERIFY(!label(drill, "Label6")->isVisible());
    QVERIFY(label(drill, "Label4")->isVisible());
    QCOMPARE(label(drill, "Label3")->text(), QStringLiteral("0"));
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
    for (int i = 0; i <= 20; ++i)
        random_->script.push_back(ScriptedRandom::rFor(i, i == 0 ? VariantBank::find(n)->firstDrawPool : 21));
    DrillScreen* drill = open(*menu_, n);
    const DrillVariant& variant = *VariantBank::find(n);
    for (int k = 0; k < 20; ++k) {
        QCOMPARE(label(drill, "Label1")->text(), text(variant.items[static_cast<std::size_t>(k)].prompt));
        answer(drill, k < right);
        QCOMPARE(square(drill, k)->fill(), k < right ? QColor(0, 255, 0) : QColor(255, 0, 0));
        if (k < 19) {
            QVERIFY(!label(drill, "Label5")->isVisible());
            QVERIFY(!label(drill, "Label6")->isVisible());
            QCOMPARE(label(drill, "Label5")->text(), QString::number(std::min(k + 1, right)));
        }
    }
    QVERIFY(!label(drill, "Label1")->isVisible());
    QCOMPARE(label(drill, "Label1")->text(), text(variant.items[20].prompt));
    QVERIFY(label(drill, "Label2")->isVisible());
    QVERIFY(label(drill, "Label5")->isVisible());
    QVERIFY(label(drill, "Label6")->isVisible());
    QCOMPARE(label(drill, "Label5")->text(), QString::number(right));
    QCOMPARE(label(drill, "Label6")->text(), grade);
    QVERIFY(!timer(drill)->isActive());

    // Further presses change nothing on the screen.
    QTest::mouseClick(letterE(drill), Qt::LeftButton);
    QTest::mouseClick(letterI(drill), Qt::LeftButton);
    QCOMPARE(label(drill, "Label5")->text(), QString::number(right));
    QCOMPARE(label(drill, "Label6")->text(), grade);
    QVERIFY(!label(drill, "Label1")->isVisible());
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
    const QString prompt = label(drill, "Label1")->text();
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
    QCOMPARE(label(drill, "Label3")->text(), QStringLiteral("0"));

    // The release on the hidden window does nothing.
    QTest::mouseRelease(repeat(drill), Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    QVERIFY(menu_->isVisible());
    QVERIFY(!drill->isVisible());

    QCOMPARE(open(*menu_, 4), drill);
    QVERIFY(!repeat(drill)->isDown());
    QCOMPARE(label(drill, "Label1")->text(), prompt);
    QVERIFY(label(drill, "Label1")->isVisible());
    for (int k = 0; k < 20; ++k)
        QCOMPARE(square(drill, k)->fill(), QColor(Qt::white));
    QVERIFY(!label(drill, "Label2")->isVisible());
    QVERIFY(!label(drill, "Label5")->isVisible());
    QVERIFY(!label(drill, "Label6")->isVisible());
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
    const QString leftover = label(drill, "Label1")->text();
    QSet<QString> shown;
    QTest::mousePress(repeat(drill), Qt::LeftButton);
    open(*menu_, 6);
    QCOMPARE(label(drill, "Label1")->text(), leftover);
    for (int k = 0; k < 20; ++k) {
        shown.insert(label(drill, "Label1")->text());
        answer(drill, k < 5);
    }
    QCOMPARE(shown.size(), 20);
    QVERIFY(shown.contains(leftover));
    QCOMPARE(label(drill, "Label5")->text(), QStringLiteral("5"));
    QCOMPARE(label(drill, "Label6")->text(), QStringLiteral("Учи правила!"));
}

void TestDrillScreen::secondsCountTicksOfTheShownScreenOnly()
{
    DrillScreen* drill = open(*menu_, 9);
    for (int t = 1; t <= 3; ++t) {
        tick(drill);
        QCOMPARE(label(drill, "Label3")->text(), QString::number(t));
    }
    for (int k = 0; k < 20; ++k)
        answer(drill, true);
    QVERIFY(!timer(drill)->isActive());
    tick(drill);
    QCOMPARE(label(drill, "Label3")->text(), QStringLiteral("3"));

    QTest::mousePress(repeat(drill), Qt::LeftButton);
    QCOMPARE(label(drill, "Label3")->text(), QStringLiteral("0"));
    QVERIFY(!timer(drill)->isActive());
    open(*menu_, 9);
    tick(drill);
    QCOMPARE(label(drill, "Label3")->text(), QStringLiteral("1"));

    // A real second of the event loop gives a real tick.
    QTRY_COMPARE_WITH_TIMEOUT(label(drill, "Label3")->text(), QStringLiteral("2"), 2500);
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
    QCOMPARE(label(second, "Label3")->text(), QStringLiteral("5"));
    QCOMPARE(label(first, "Label3")->text(), QStringLiteral("0"));
    QVERIFY(!timer(first)->isActive());
    QVERIFY(timer(second)->isActive());
    QCOMPARE(first->state().answeredCount, 0);
}

void TestDrillScreen::hiddenScreenGivesUpItsWindow()
{
    DrillScreen* drill = open(*menu_, 16);
    QVERIFY(QTest::qWaitForWindowExposed(drill));
    answer(drill, true);
    const QString prompt = label(drill, "Label1")->text();
    QTest::mousePress(repeat(drill), Qt::LeftButton);
    QTRY_VERIFY(!drill->windowHandle());
    QVERIFY(menu_->windowHandle());

    // Shown again, it gets a new window and is as it was left.
    QCOMPARE(open(*menu_, 16), drill);
    QVERIFY(QTest::qWaitForWindowExposed(drill));
    QCOMPARE(drill->windowTitle(), QStringLiteral("Вариант 16"));
    QCOMPARE(label(drill, "Label1")->text(), prompt);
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

QTEST_MAIN(TestDrillScreen)
#include "tst_drillscreen.moc"
