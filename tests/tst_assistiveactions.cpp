// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The accessible actions of the controls that act on the left press alone:
// "Повторить" and the 20 choices. Their press (and toggle) action leaves the
// program as a left press does; the other controls keep the toolkit's own.
#include "content/variantbank.h"
#include "tests/support/accessibilityevents.h"
#include "tests/support/screentesting.h"
#include "tests/support/scriptedrandom.h"

#include <memory>

using namespace screen;

namespace {

// Gives null when the control has no accessible interface or that interface offers no actions. The
// caller does not own the result and must not delete it.
QAccessibleActionInterface* actions(QObject* control)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    return iface ? iface->actionInterface() : nullptr;
}

void act(QObject* control, const QString& action)
{
    QAccessibleActionInterface* a = actions(control);
    // A failed check returns from act() only. The test is marked as failed, but its caller runs
    // on.
    QVERIFY(a);
    a->doAction(action);
}

// Everything a press can change: which windows show, each screen's run, its
// labels, squares, timer and focus, and the choices.
QStringList programPicture(const StartScreen& start)
{
    QStringList picture;
    // The picture is a flat list of strings, so two runs can be compared with one QCOMPARE, and
    // the first differing entry names what went apart.
    picture << QStringLiteral("windows %1").arg(visibleTopLevels())
            << QStringLiteral("start %1").arg(start.menu.isVisible());
    for (int n = 1; n <= kVariantCount; ++n)
        if (start.menu.choice(n)->isChecked())
            picture << QStringLiteral("checked %1").arg(n);
    // Asks the window, not the application, for its focus widget. That also works while the window
    // is hidden or inactive, so the picture does not hang on which window the desktop has
    // activated.
    const QWidget* menuFocus = start.menu.focusWidget();
    picture << QStringLiteral("start focus ") + (menuFocus ? menuFocus->objectName() : QString());
    for (int n = 1; n <= kVariantCount; ++n) {
        const DrillScreen* drill = start.menu.drillScreen(n);
        // A variant without a screen adds no lines, so a screen made by mistake changes the
        // picture as well.
        if (!drill)
            continue;
        const DrillState& s = drill->state();
        QString drawn;
        // One digit for each item, so two runs differ here if they have drawn different items,
        // even when the counts agree.
        for (bool d : s.drawn)
            drawn += d ? QLatin1Char('1') : QLatin1Char('0');
        picture << QStringLiteral("variant %1 shown %2 q=%3 answered=%4 correct=%5 index=%6 drawn=%7 seconds=%8")
                       .arg(n)
                       .arg(drill->isVisible())
                       .arg(s.questionNumber)
                       .arg(s.answeredCount)
                       .arg(s.correctCount)
                       .arg(s.currentIndex)
                       .arg(drawn)
                       .arg(s.elapsedSeconds);
        // isHidden() reads the label's own flag. isVisible() would be false for every label of a
        // hidden window and would lose the difference.
        for (const QLabel* l :
             {promptLabel(drill), scoreCaptionLabel(drill), secondsLabel(drill), scoreLabel(drill), gradeLabel(drill)})
            picture << QStringLiteral("%1 %2 %3").arg(l->objectName(), l->text()).arg(!l->isHidden());
        for (int k = 0; k < 20; ++k)
            picture << square(drill, k)->fill().name();
        picture << QStringLiteral("timer %1").arg(timer(drill)->isActive());
        const QWidget* focus = drill->focusWidget();
        picture << QStringLiteral("focus ") + (focus ? focus->objectName() : QString());
        // Only a press is sent, never a release, so a button left looking pressed would show up
        // here.
        picture << QStringLiteral("repeat down %1").arg(repeat(drill)->isDown());
    }
    return picture;
}

}  // namespace

class TestAssistiveActions : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void actionsOnOffer_data();
    void actionsOnOffer();
    void repeatActionIsTheLeftPress_data();
    void repeatActionIsTheLeftPress();
    void choiceActionIsTheLeftPress_data();
    void choiceActionIsTheLeftPress();
    void aHiddenControlIsLeftAlone();
    void settingTheFocusOnlyFocuses();

private:
    // A fresh program with the same draws each time.
    StartScreen& restart();

    // start_ is declared after random_, from which it is built, so it is destroyed first.
    // cleanup() and restart() keep the same order by hand.
    std::unique_ptr<AccessibilityEvents> heard_;
    std::unique_ptr<ScriptedRandom> random_;
    std::unique_ptr<StartScreen> start_;
};

// Qt Test calls init() and cleanup() around each data row, so no row inherits a screen or a
// listener from the one before.
void TestAssistiveActions::init() { heard_ = std::make_unique<AccessibilityEvents>(); }

void TestAssistiveActions::cleanup()
{
    start_.reset();
    random_.reset();
    heard_.reset();
}

StartScreen& TestAssistiveActions::restart()
{
    // The old screen must go before its source of random numbers is replaced in the next line.
    start_.reset();
    random_ = std::make_unique<ScriptedRandom>();
    // The script is set before the start screen is built, so even draws made while building it
    // come from the script.
    random_->script = ScriptedRandom::itemsInOrder(kItemsPerVariant);
    start_ = std::make_unique<StartScreen>(*random_);
    start_->menu.show();
    // The reference holds until the next restart() or cleanup(). Widgets found through it die then
    // too, so a comparison of two runs may keep only the strings of the first.
    return *start_;
}

void TestAssistiveActions::actionsOnOffer_data()
{
    QTest::addColumn<bool>("onStart");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("actionNames");
    const QString press = QAccessibleActionInterface::pressAction();
    const QString focus = QAccessibleActionInterface::setFocusAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const int button = QAccessible::Button;
    const int radio = QAccessible::RadioButton;
    namespace drill = expected::drillScreen;
    namespace start = expected::startScreen;
    QTest::newRow("Повторить") << false << drill::kRepeat << button << "Повторить" << QStringList{press, focus};
    // A choice offers "toggle" where a button offers "press". Pressing it by name must work
    // nonetheless, which choiceActionIsTheLeftPress() checks.
    QTest::newRow("choice 1") << true << start::choice(1) << radio << "1" << QStringList{toggle, focus};
    QTest::newRow("choice 20") << true << start::choice(20) << radio << "20" << QStringList{toggle, focus};
    // The others are the toolkit's own.
    QTest::newRow("е") << false << drill::kLetterE << button << "\u0435" << QStringList{press, focus};
    QTest::newRow("Выход") << false << drill::kExit << button << "Выход" << QStringList{press, focus};
}

void TestAssistiveActions::actionsOnOffer()
{
    QFETCH(bool, onStart);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QStringList, actionNames);
    StartScreen& start = restart();
    // The cast gives both branches of the conditional the same pointer type. Controls of the drill
    // are looked up on the screen of variant 3.
    QWidget* window = onStart ? static_cast<QWidget*>(&start.menu) : open(start.menu, 3);
    auto* widget = window->findChild<QAbstractButton*>(control);
    QVERIFY(widget);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(actions(widget)->actionNames(), actionNames);
    // Checkable must hold for the radio buttons and fail for the push buttons, so one comparison
    // covers both.
    QCOMPARE(bool(iface->state().checkable), role == int(QAccessible::RadioButton));
    QVERIFY(iface->state().focusable);
}

void TestAssistiveActions::repeatActionIsTheLeftPress_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("answers");
    QTest::newRow("variant 2, mid-run") << 2 << 7;
    QTest::newRow("variant 12, before an answer") << 12 << 0;
    QTest::newRow("variant 20, after the run") << 20 << 21;
}

void TestAssistiveActions::repeatActionIsTheLeftPress()
{
    QFETCH(int, n);
    QFETCH(int, answers);
    // Plays the same run from a fresh program and leaves it either by the action or by a real left
    // press. As the draws are the same, a difference in the pictures can come only from the way of
    // leaving.
    auto run = [&](bool byAction) {
        StartScreen& start = restart();
        DrillScreen* drill = open(start.menu, n);
        // Mixes both kinds of answer: with 7 answers, k = 0, 3 and 6 pass false and the other four
        // true.
        for (int k = 0; k < answers; ++k)
            answer(drill, k % 3 != 0);
        tick(drill);
        if (byAction)
            act(repeat(drill), QAccessibleActionInterface::pressAction());
        else
            QTest::mousePress(repeat(drill), Qt::LeftButton);
        QStringList picture = programPicture(start);
        // And the next visit starts from there alike.
        open(start.menu, n);
        // The second picture catches what the press left behind unseen and only a new visit to the
        // variant brings out.
        picture << programPicture(start);
        return picture;
    };
    const QStringList byPress = run(false);
    // Makes sure that the real press did lead back to the start screen. Otherwise two runs in
    // which nothing happened would be equal and pass.
    QVERIFY(byPress.contains(QStringLiteral("start 1")));
    QCOMPARE(run(true), byPress);
}

void TestAssistiveActions::choiceActionIsTheLeftPress_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("visitedBefore");
    QTest::addColumn<QString>("action");
    for (const QString& action :
         {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}) {
        // addRow() formats its name like printf, hence qPrintable(); the action in the name keeps
        // the rows of the two loops apart.
        QTest::addRow("choice 1, %s", qPrintable(action)) << 1 << false << action;
        QTest::addRow("choice 7, %s", qPrintable(action)) << 7 << false << action;
        QTest::addRow("choice 20, %s", qPrintable(action)) << 20 << false << action;
        QTest::addRow("choice 7 again, %s", qPrintable(action)) << 7 << true << action;
    }
}

void TestAssistiveActions::choiceActionIsTheLeftPress()
{
    QFETCH(int, n);
    QFETCH(bool, visitedBefore);
    QFETCH(QString, action);
    auto run = [&](bool byAction) {
        StartScreen& start = restart();
        // Leaves an already used drill screen behind, so the press under test has to open a
        // variant that was visited before.
        if (visitedBefore) {
            DrillScreen* drill = open(start.menu, n);
            answer(start.menu.drillScreen(n), true);
            QTest::mousePress(repeat(drill), Qt::LeftButton);
        }
        if (byAction)
            act(start.menu.choice(n), action);
        else
            QTest::mousePress(start.menu.choice(n), Qt::LeftButton);
        return programPicture(start);
    };
    const QStringList byPress = run(false);
    // As with "Повторить", the mouse run must first prove that it did something: the choice is
    // checked and the start screen gone.
    QVERIFY(byPress.contains(QStringLiteral("checked %1").arg(n)));
    QVERIFY(byPress.contains(QStringLiteral("start 0")));
    QCOMPARE(run(true), byPress);
}

void TestAssistiveActions::aHiddenControlIsLeftAlone()
{
    StartScreen& start = restart();
    // Leaves three kinds of window: the screen of variant 4 hidden after its "Повторить", the
    // start screen hidden behind the drill, and variant 5 showing with one answer given.
    DrillScreen* first = open(start.menu, 4);
    QTest::mousePress(repeat(first), Qt::LeftButton);
    DrillScreen* second = open(start.menu, 5);
    answer(second, true);
    const QStringList before = programPicture(start);

    // No pointer reaches a hidden window's controls.
    act(repeat(first), QAccessibleActionInterface::pressAction());
    // Had this action worked, it would have made a screen for variant 9, which the last check
    // looks for.
    act(start.menu.choice(9), QAccessibleActionInterface::toggleAction());
    QCOMPARE(programPicture(start), before);
    QCOMPARE(visibleTopLevels(), 1);
    QVERIFY(!start.menu.drillScreen(9));
}

void TestAssistiveActions::settingTheFocusOnlyFocuses()
{
    StartScreen& start = restart();
    DrillScreen* drill = open(start.menu, 1);
    // Focus is settled only once the window is active, so the test waits for that before it moves
    // the focus.
    QVERIFY(QTest::qWaitForWindowActive(drill));
    answer(drill, true);
    act(repeat(drill), QAccessibleActionInterface::setFocusAction());
    QCOMPARE(drill->focusWidget(), repeat(drill));
    QVERIFY(drill->isVisible());
    // The one answer is still counted, so the focus action did not restart the run as a press
    // would.
    QCOMPARE(drill->state().answeredCount, 1);

    // A real press goes back to the start screen, so the choice below is on a visible window and
    // its action is not ignored for being hidden.
    QTest::mousePress(repeat(drill), Qt::LeftButton);
    act(start.menu.choice(6), QAccessibleActionInterface::setFocusAction());
    QCOMPARE(start.menu.focusWidget(), start.menu.choice(6));
    QVERIFY(start.menu.isVisible());
    QVERIFY(!start.menu.drillScreen(6));
    QVERIFY(!start.menu.choice(6)->isChecked());
}

QTEST_MAIN(TestAssistiveActions)
#include "tst_assistiveactions.moc"
