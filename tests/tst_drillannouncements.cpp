// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears from a drill screen: each answer, the end of the
// run and the word on a screen just shown, each once. News while the focus
// stays is announced (Qt 6.8 and later) or told by a notice that has no
// place on the screen; the control the focus arrives at from the keyboard
// reads the news with its name.
#include "content/variantbank.h"
#include "tests/support/accessibilityevents.h"
#include "tests/support/notemodel.h"
#include "tests/support/screentesting.h"
#include "tests/support/scriptedrandom.h"

#include <QRegularExpression>

#include <memory>

using namespace screen;

namespace {

// Items 0 to 20 in order.
std::deque<double> inOrder(int n) { return ScriptedRandom::itemsInOrder(VariantBank::find(n)->firstDrawPool); }

// The word of item index as a screen reader is told it, with its gap in words.
QString word(int n, int index)
{
    return qtext(VariantBank::find(n)->items[static_cast<std::size_t>(index)].prompt)
        .replace(QRegularExpression(QStringLiteral("\\.+")), QStringLiteral(", пропуск, "));
}

// Tab until the control has the focus.
void tabTo(QWidget* window, QWidget* control)
{
    for (int k = 0; k < 4 && window->focusWidget() != control; ++k)
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), control);
}

}  // namespace

class TestDrillAnnouncements : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aShownScreenGivesTheWord_data();
    void aShownScreenGivesTheWord();
    void eachAnswerIsTold_data();
    void eachAnswerIsTold();
    void theEndTellsScoreAndGrade_data();
    void theEndTellsScoreAndGrade();
    void eachPressAfterTheEndTellsTheResult();
    void theTextFollowsTheFocus();
    void aScreenShownAgainGivesItsFirstWord();
    void theNoticeHasNoPlaceOnTheScreen_data();
    void theNoticeHasNoPlaceOnTheScreen();
    void theNewsIsAnnouncedByTheFocusedControl();

private:
    std::unique_ptr<AccessibilityEvents> heard_;
    std::unique_ptr<ScriptedRandom> random_;
    std::unique_ptr<StartScreen> start_;
    MenuScreen* menu_ = nullptr;
};

void TestDrillAnnouncements::init()
{
    // Switched on before the screens exist, as with a screen reader running.
    heard_ = std::make_unique<AccessibilityEvents>();
    random_ = std::make_unique<ScriptedRandom>();
    start_ = std::make_unique<StartScreen>(*random_);
    menu_ = &start_->menu;
    menu_->show();
}

void TestDrillAnnouncements::cleanup()
{
    start_.reset();
    menu_ = nullptr;
    random_.reset();
    heard_.reset();
}

void TestDrillAnnouncements::aShownScreenGivesTheWord_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("focused");
    QTest::newRow("variant 1") << 1 << "Выход";
    QTest::newRow("variant 2") << 2 << "Повторить";
    QTest::newRow("variant 13") << 13 << "\u0435";
    QTest::newRow("variant 14") << 14 << "\u0438";
}

void TestDrillAnnouncements::aShownScreenGivesTheWord()
{
    QFETCH(int, n);
    QFETCH(QString, focused);
    random_->script = {ScriptedRandom::rFor(3, VariantBank::find(n)->firstDrawPool)};
    // From the opening on: the start screen's own picture describes itself
    // when the start screen is built.
    heard_->events.clear();
    DrillScreen* drill = open(*menu_, n);
    QVERIFY(QTest::qWaitForWindowActive(drill));
    auto* control = qobject_cast<QPushButton*>(drill->focusWidget());
    QVERIFY(control);
    QCOMPARE(control->text(), focused);
    const QString expected = QStringLiteral("Слово ") + word(n, 3);
    QCOMPARE(AccessibilityEvents::description(control), expected);
    QCOMPARE(heard_->descriptionsOf(control).value(0), expected);
    // Nothing else on the screen was told anything.
    for (const AccessibilityEvents::Event& e : heard_->ofType(QAccessible::DescriptionChanged))
        QCOMPARE(e.object, control);
    // The focus arriving reads it; news as well would say it twice.
    QCOMPARE(heard_->news(), QStringList{});
}

void TestDrillAnnouncements::eachAnswerIsTold_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("how");
    // The letters pressed, one answer each.
    QTest::addColumn<QString>("letters");
    QTest::newRow("variant 1, keys") << 1 << "key"
                                     << "\u0435\u0438\u0435";
    QTest::newRow("variant 8, keys") << 8 << "key"
                                     << "\u0438\u0438\u0435";
    QTest::newRow("variant 13, Tab and Space") << 13 << "tab"
                                               << "\u0438\u0435\u0438\u0438";
    // A click takes the focus to the button clicked: from "Выход", from the
    // other letter, or from none when it has it already.
    QTest::newRow("variant 1, clicks on one letter") << 1 << "click"
                                                     << "\u0438\u0438";
    QTest::newRow("variant 17, clicks on either letter") << 17 << "click"
                                                         << "\u0435\u0438\u0435\u0438";
    QTest::newRow("variant 14, clicks on the letter focused") << 14 << "click"
                                                              << "\u0438\u0438";
}

void TestDrillAnnouncements::eachAnswerIsTold()
{
    QFETCH(int, n);
    QFETCH(QString, how);
    QFETCH(QString, letters);
    random_->script = inOrder(n);
    DrillScreen* drill = open(*menu_, n);
    QVERIFY(QTest::qWaitForWindowActive(drill));
    const DrillVariant& variant = *VariantBank::find(n);
    QString previous = QStringLiteral("Слово ") + word(n, 0);
    for (int k = 0; k < letters.size(); ++k) {
        const bool isE = letters[k] == QChar(u'\u0435');
        QPushButton* letter = isE ? letterE(drill) : letterI(drill);
        const bool right = drill->state().currentAnswer == (isE ? kLetterE : kLetterI);
        const QString wrong = qtext(notemodel::spokenVerdict(variant.items[static_cast<std::size_t>(k)]));
        if (how == QLatin1String("tab"))
            tabTo(drill, letter);
        QWidget* focused = drill->focusWidget();
        heard_->events.clear();
        if (how == QLatin1String("key")) {
            typeLetter(drill, isE ? kLetterE : kLetterI);
        } else if (how == QLatin1String("tab")) {
            // Space answers with the letter button that has the focus.
            QTest::keyClick(focused, Qt::Key_Space);
        } else {
            QTest::mouseClick(letter, Qt::LeftButton);
            QCOMPARE(drill->focusWidget(), letter);
        }
        // Whatever the announcer left for later has happened.
        QCoreApplication::processEvents();
        QCOMPARE(drill->state().answeredCount, k + 1);
        const QString expected =
            (right ? QStringLiteral("Верно") : wrong) + QStringLiteral(". Слово ") + word(n, k + 1);
        QCOMPARE(heard_->news(), QStringList{expected});
        // A control the focus arrives at is read with its name and its
        // description, as it is when the screen reader comes to ask: the
        // earlier news would sound as if it were new, and the new news would
        // be told twice.
        for (const AccessibilityEvents::Event& e : heard_->ofType(QAccessible::Focus)) {
            QVERIFY2(e.description != previous && e.description != expected, qPrintable(e.description));
            const QString now = AccessibilityEvents::description(e.object);
            QVERIFY2(now != previous && now != expected, qPrintable(now));
        }
        if (AccessibilityEvents::kAnnounces) {
            // No notification object, and the control a screen reader is on
            // keeps its description, which it would speak when changed.
            QCOMPARE(heard_->notices(), QStringList{});
            QCOMPARE(heard_->descriptionChangesWithTheFocus(focused).size(), 0);
        } else if (how != QLatin1String("click")) {
            // The control that keeps the focus describes the run as it stands.
            QCOMPARE(drill->focusWidget(), focused);
            QCOMPARE(heard_->descriptionsOf(focused).value(heard_->descriptionsOf(focused).size() - 1), expected);
            QCOMPARE(AccessibilityEvents::description(focused), expected);
        }
        previous = expected;
    }
}

void TestDrillAnnouncements::theEndTellsScoreAndGrade_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("lastRight");
    QTest::addColumn<QString>("result");
    QTest::newRow("20") << 20 << true << "Правильных ответов 20. Оценка 5";
    QTest::newRow("19, the last wrong") << 19 << false << "Правильных ответов 19. Оценка 4";
    QTest::newRow("18") << 18 << true << "Правильных ответов 18. Оценка 3";
    QTest::newRow("0") << 0 << false << "Правильных ответов 0. Учи правила!";
}

void TestDrillAnnouncements::theEndTellsScoreAndGrade()
{
    QFETCH(int, right);
    QFETCH(bool, lastRight);
    QFETCH(QString, result);
    const int n = 6;
    random_->script = inOrder(n);
    DrillScreen* drill = open(*menu_, n);
    QVERIFY(QTest::qWaitForWindowActive(drill));
    QWidget* focused = drill->focusWidget();
    for (int k = 0; k < 19; ++k)
        answerByKey(drill, lastRight ? k < right - 1 : k < right);
    heard_->events.clear();
    answerByKey(drill, lastRight);
    const QString verdict =
        lastRight ? QStringLiteral("Верно") : qtext(notemodel::spokenVerdict(VariantBank::find(n)->items[19]));
    QCOMPARE(heard_->news(), QStringList{verdict + QStringLiteral(". ") + result});
    if (!AccessibilityEvents::kAnnounces)
        QCOMPARE(heard_->descriptionsOf(focused), QStringList{verdict + QStringLiteral(". ") + result});

    // A press after the end tells the result again.
    heard_->events.clear();
    answerByKey(drill, true);
    QCOMPARE(heard_->news(), QStringList{result});
    if (!AccessibilityEvents::kAnnounces)
        QCOMPARE(heard_->descriptionsOf(focused), QStringList{result});
    QCOMPARE(drill->focusWidget(), focused);
}

void TestDrillAnnouncements::eachPressAfterTheEndTellsTheResult()
{
    const int n = 4;
    random_->script = inOrder(n);
    DrillScreen* drill = open(*menu_, n);
    QVERIFY(QTest::qWaitForWindowActive(drill));
    QWidget* focused = drill->focusWidget();
    for (int k = 0; k < kSquareCount; ++k)
        answerByKey(drill, true);
    const QString result = QStringLiteral("Правильных ответов 20. Оценка 5");
    // The second and third presses tell the same news on the same control
    // as the first: each must still reach a screen reader, also one that
    // follows the description rather than the notice.
    answerByKey(drill, true);
    for (int press = 2; press <= 3; ++press) {
        heard_->events.clear();
        answerByKey(drill, press == 2);
        QCoreApplication::processEvents();
        QCOMPARE(heard_->news(), QStringList{result});
        if (AccessibilityEvents::kAnnounces) {
            QCOMPARE(heard_->descriptionChangesWithTheFocus(focused).size(), 0);
        } else {
            QCOMPARE(heard_->descriptionsOf(focused), QStringList{result});
            QCOMPARE(AccessibilityEvents::description(focused), result);
        }
    }
    QCOMPARE(drill->focusWidget(), focused);
}

void TestDrillAnnouncements::theTextFollowsTheFocus()
{
    random_->script = inOrder(14);
    DrillScreen* drill = open(*menu_, 14);  // the focus starts on "и"
    QVERIFY(QTest::qWaitForWindowActive(drill));
    answerByKey(drill, true);
    const QString told = QStringLiteral("Верно. Слово ") + word(14, 1);
    if (!AccessibilityEvents::kAnnounces)
        QCOMPARE(AccessibilityEvents::description(letterI(drill)), told);

    heard_->events.clear();
    QTest::keyClick(drill->focusWidget(), Qt::Key_Tab);
    QCOMPARE(drill->focusWidget(), letterE(drill));
    // Told before the focus arrives, so a screen reader reads it with the name.
    QCOMPARE(heard_->descriptionsOf(letterE(drill)), QStringList{told});
    int toldAt = -1;
    int focusAt = -1;
    for (int k = 0; k < heard_->events.size(); ++k) {
        const AccessibilityEvents::Event& e = heard_->events[k];
        if (e.object == letterE(drill) && e.type == QAccessible::DescriptionChanged)
            toldAt = k;
        if (e.object == letterE(drill) && e.type == QAccessible::Focus)
            focusAt = k;
    }
    QVERIFY(toldAt >= 0 && toldAt < focusAt);
    // The control left behind has its own description back: its key.
    QTRY_COMPARE(AccessibilityEvents::description(letterI(drill)), QStringLiteral("Клавиша \u0418"));
    // Given back once the focus has moved on, where a screen reader would
    // speak the change; it is the news told on the controls focused.
    if (AccessibilityEvents::kAnnounces)
        QCOMPARE(heard_->descriptionChangesWithTheFocus(letterI(drill)).size(), 0);

    QTest::keyClick(drill->focusWidget(), Qt::Key_Tab);
    QCOMPARE(drill->focusWidget(), exitButton(drill));
    QCOMPARE(AccessibilityEvents::description(exitButton(drill)), told);
    QTRY_COMPARE(AccessibilityEvents::description(letterE(drill)), QStringLiteral("Клавиша \u0415"));
}

void TestDrillAnnouncements::aScreenShownAgainGivesItsFirstWord()
{
    random_->script = inOrder(9);
    DrillScreen* drill = open(*menu_, 9);
    for (int k = 0; k < 20; ++k)
        answerByKey(drill, true);
    // Item 20 was drawn by the last answer and is the next run's first.
    QTest::mousePress(repeat(drill), Qt::LeftButton);
    heard_->events.clear();
    QCOMPARE(open(*menu_, 9), drill);
    QWidget* focused = drill->focusWidget();
    QCOMPARE(focused, repeat(drill));
    QCOMPARE(heard_->descriptionsOf(focused).value(0), QStringLiteral("Слово ") + word(9, 20));
    QCOMPARE(AccessibilityEvents::description(focused), QStringLiteral("Слово ") + word(9, 20));
}

void TestDrillAnnouncements::theNoticeHasNoPlaceOnTheScreen_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("variant 1") << 1;
    QTest::newRow("variant 14") << 14;
}

void TestDrillAnnouncements::theNoticeHasNoPlaceOnTheScreen()
{
    if (AccessibilityEvents::kAnnounces)
        QSKIP("From Qt 6.8 on the news is announced; there is no notice");
    QFETCH(int, n);
    random_->script = inOrder(n);
    DrillScreen* drill = open(*menu_, n);
    QVERIFY(QTest::qWaitForWindowActive(drill));
    QWidget* focused = drill->focusWidget();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(drill);
    const int children = window->childCount();
    heard_->events.clear();
    answerByKey(drill, true);
    QCOMPARE(drill->focusWidget(), focused);

    QList<AccessibilityEvents::Event> shown;
    for (const AccessibilityEvents::Event& e : heard_->ofType(QAccessible::ObjectShow))
        if (e.role == QAccessible::Notification)
            shown << e;
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].object);
    QVERIFY(!shown[0].object->isWidgetType());
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(shown[0].object);
    QVERIFY(notice);
    QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("Верно. Слово ") + word(n, 1));
    QCOMPARE(notice->parent(), window);
    QVERIFY(notice->state().invisible);
    QVERIFY(notice->rect().isEmpty());
    QCOMPARE(notice->childCount(), 0);
    // Not one of the window's children, so no step of any order of them.
    QCOMPARE(window->childCount(), children);
    for (int k = 0; k < window->childCount(); ++k)
        QVERIFY(window->child(k) != notice);
    QVERIFY(!notice->state().focusable);
}

void TestDrillAnnouncements::theNewsIsAnnouncedByTheFocusedControl()
{
    if (!AccessibilityEvents::kAnnounces)
        QSKIP("Qt before 6.8 has no announcements; a notice tells the news");
    random_->script = inOrder(2);
    DrillScreen* drill = open(*menu_, 2);
    QVERIFY(QTest::qWaitForWindowActive(drill));
    QWidget* focused = drill->focusWidget();
    heard_->events.clear();
    answerByKey(drill, true);
    const QList<AccessibilityEvents::Event> told = heard_->ofType(AccessibilityEvents::kAnnouncement);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0].object, focused);
    QCOMPARE(told[0].message, QStringLiteral("Верно. Слово ") + word(2, 1));

    // The same from a letter button the focus came to by a click.
    heard_->events.clear();
    QTest::mouseClick(letterE(drill), Qt::LeftButton);
    const QList<AccessibilityEvents::Event> clicked = heard_->ofType(AccessibilityEvents::kAnnouncement);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked[0].object, letterE(drill));
}

QTEST_MAIN(TestDrillAnnouncements)
#include "tst_drillannouncements.moc"
