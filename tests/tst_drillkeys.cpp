// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Letter keys on the real screens: which keys answer, that a key answers as
// a click on its button does, once per press, and that the start screen and
// the other keys are left as they were; and the copy keys, which copy the
// result of a finished run, made once at its end, and nothing else.
#include "content/variantbank.h"
#include "core/runtext.h"
#include "drill/answerbutton.h"
#include "tests/support/screentesting.h"
#include "tests/support/scriptedrandom.h"

#include <QAccessible>
#include <QClipboard>
#include <QSignalSpy>

#include <ctime>
#include <memory>

using namespace screen;

namespace {

// Sends keys and mouse events to drill screens and reads the outcome from the run's state, the
// colours of the squares, the result text and the clipboard. The init slot builds a start screen
// on a scripted random source, the member open brings up one variant and waits for its window to
// become active, and the test then works through drill_. Tests that need known words set the
// script before opening, because the first word is already drawn when the screen appears. The
// others read the expected letter from the state or only count answers.
const QString kE = qtext(kLetterE);
const QString kI = qtext(kLetterI);

// What a run shows and holds, to compare two runs.
QStringList runPicture(const DrillScreen* drill)
{
    const DrillState& s = drill->state();
    QStringList picture{QString::number(s.questionNumber), QString::number(s.answeredCount),
                        QString::number(s.correctCount), QString::number(s.currentIndex)};
    // The text of a hidden label is kept too, marked as hidden, so a stale or early text counts as
    // a difference. isVisible is false for a label in a window that is not shown, so a picture has
    // to be taken while the drill screen is open.
    for (const QLabel* l : {promptLabel(drill), scoreCaptionLabel(drill), scoreLabel(drill), gradeLabel(drill)})
        picture << l->text() + (l->isVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
    for (int k = 0; k < 20; ++k)
        picture << square(drill, k)->fill().name();
    // Only whether the timer runs goes into the picture, not how long it has run, which may differ
    // between two equal runs.
    picture << (timer(drill)->isActive() ? QStringLiteral("counting") : QStringLiteral("stopped"));
    return picture;
}

// The process's time zone, a POSIX TZ value, until this goes; then the one
// it had before.
class TimeZone {
public:
    explicit TimeZone(const QByteArray& zone) : before_(qgetenv("TZ")) { set(zone); }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone() { set(before_); }

    static void set(const QByteArray& zone)
    {
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
    }

private:
    QByteArray before_;
};

}  // namespace

class TestDrillKeys : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keys_data();
    void keys();
    void keysAnswerAsClicksDo_data();
    void keysAnswerAsClicksDo();
    void aHeldKeyAnswersOnce();
    void theButtonShowsAPressButDoesNotGoDown();
    void aKeyEndsAPressHeldOnItsButton_data();
    void aKeyEndsAPressHeldOnItsButton();
    void theStartScreenIgnoresLetters_data();
    void theStartScreenIgnoresLetters();
    void tooltipsNameTheKeys();
    void ctrlCCopiesTheResultOfAFinishedRunOnly();
    void everyCopyKeyCopies_data();
    void everyCopyKeyCopies();
    void aPressAfterTheEndKeepsTheResult_data();
    void aPressAfterTheEndKeepsTheResult();

private:
    void open(int n);
    void answerUpTo(int count);

    // Declared before start_ because the screens are built on a reference to it: members are
    // destroyed in reverse order, so the source outlives the screens.
    std::unique_ptr<ScriptedRandom> random_;
    std::unique_ptr<StartScreen> start_;
    MenuScreen* menu_ = nullptr;
    DrillScreen* drill_ = nullptr;
};

void TestDrillKeys::init()
{
    random_ = std::make_unique<ScriptedRandom>();
    start_ = std::make_unique<StartScreen>(*random_);
    menu_ = &start_->menu;
    menu_->show();
}

// The screens go before the random source they refer to. menu_ points into start_, so it is
// cleared along with it, and drill_ stays null until the next open.
void TestDrillKeys::cleanup()
{
    start_.reset();
    menu_ = nullptr;
    drill_ = nullptr;
    random_.reset();
}

void TestDrillKeys::open(int n)
{
    drill_ = screen::open(*menu_, n);
    QVERIFY(QTest::qWaitForWindowActive(drill_));
}

// Variant 7 answered right throughout, items 0 to 19 in order, up to the
// given answer.
void TestDrillKeys::answerUpTo(int count)
{
    random_->script = ScriptedRandom::itemsInOrder(VariantBank::find(7)->firstDrawPool);
    open(7);
    for (int k = 0; k < count; ++k)
        answer(drill_, true);
}

void TestDrillKeys::keys_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    // The letter the key should answer with; empty means that the key must not answer at all.
    QTest::addColumn<QString>("answer");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    // Variants whose screens start with the focus on "Выход", "Повторить",
    // "е" and "и".
    for (int n : {1, 2, 13, 14}) {
        const QByteArray v = "variant " + QByteArray::number(n) + ", ";
        // The key code is that of the capital letter with or without Shift; only the text and the
        // modifiers tell the two rows apart.
        QTest::newRow(v + "е") << n << 0x0415 << kE << none << kE;
        QTest::newRow(v + "Е") << n << 0x0415 << QStringLiteral("\u0415") << shift << kE;
        QTest::newRow(v + "и") << n << 0x0418 << kI << none << kI;
        QTest::newRow(v + "И") << n << 0x0418 << QStringLiteral("\u0418") << shift << kI;
        QTest::newRow(v + "Latin e") << n << int(Qt::Key_E) << QStringLiteral("e") << none << kE;
        QTest::newRow(v + "Latin E") << n << int(Qt::Key_E) << QStringLiteral("E") << shift << kE;
        QTest::newRow(v + "Latin i") << n << int(Qt::Key_I) << QStringLiteral("i") << none << kI;
        QTest::newRow(v + "Latin I") << n << int(Qt::Key_I) << QStringLiteral("I") << shift << kI;
        // With Ctrl held the text is a control character rather than a letter, while the code is
        // still that of E. The rows with Alt and with Ctrl+Shift carry a proper letter as text, so
        // there the modifier alone has to stop the answer.
        QTest::newRow(v + "Ctrl+E") << n << int(Qt::Key_E) << QStringLiteral("\x05") << int(Qt::ControlModifier)
                                    << QString();
        QTest::newRow(v + "Alt+и") << n << 0x0418 << kI << int(Qt::AltModifier) << QString();
        QTest::newRow(v + "Ctrl+Shift+Е")
            << n << 0x0415 << QStringLiteral("\u0415") << int(Qt::ControlModifier | Qt::ShiftModifier) << QString();
        // A letter of its own, with its own code: it must not pass for "е".
        QTest::newRow(v + "ё") << n << 0x0401 << QStringLiteral("\u0451") << none << QString();
        QTest::newRow(v + "Latin a") << n << int(Qt::Key_A) << QStringLiteral("a") << none << QString();
    }
}

void TestDrillKeys::keys()
{
    QFETCH(int, n);
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(QString, answer);
    open(n);
    QWidget* focused = drill_->focusWidget();
    // Read before the key is sent, since an answer draws the next word and currentAnswer then
    // belongs to that one.
    const QString expected = qtext(drill_->state().currentAnswer);
    const int index = drill_->state().currentIndex;

    typeKey(drill_, code, text, Qt::KeyboardModifiers(modifiers));

    if (answer.isEmpty()) {
        QCOMPARE(drill_->state().answeredCount, 0);
        // The same index shows that the word was not exchanged either.
        QCOMPARE(drill_->state().currentIndex, index);
        QCOMPARE(square(drill_, 0)->fill(), QColor(Qt::white));
    } else {
        QCOMPARE(drill_->state().answeredCount, 1);
        // A row checks that the key gives its letter, not that the letter is right: if the word
        // needs "и" and the row types "е", one answer is counted, none correct, and the first
        // square turns red.
        QCOMPARE(drill_->state().correctCount, answer == expected ? 1 : 0);
        QCOMPARE(square(drill_, 0)->fill(), answer == expected ? QColor(0, 255, 0) : QColor(255, 0, 0));
        QCOMPARE(square(drill_, 1)->fill(), QColor(Qt::white));
    }
    // The key answers where the focus is and leaves it there.
    QCOMPARE(drill_->focusWidget(), focused);
    QVERIFY(drill_->isVisible());
    QVERIFY(!menu_->isVisible());
}

void TestDrillKeys::keysAnswerAsClicksDo_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("right");
    QTest::newRow("variant 3, 20 right") << 3 << 20;
    QTest::newRow("variant 12, 18 right") << 12 << 18;
    QTest::newRow("variant 19, 5 right") << 19 << 5;
}

void TestDrillKeys::keysAnswerAsClicksDo()
{
    QFETCH(int, n);
    QFETCH(int, right);
    // The same draws for both runs: items 0 to 20 in order.
    const std::deque<double> script = ScriptedRandom::itemsInOrder(VariantBank::find(n)->firstDrawPool);

    random_->script = script;
    open(n);
    // Two presses more than the run has answers: they change nothing.
    for (int k = 0; k < 22; ++k)
        answer(drill_, k < right);
    const QStringList byClicks = runPicture(drill_);

    // The second run needs new screens within the same test, so the two slots are called by hand.
    // The picture holds only strings and survives this; the random source is replaced, so its
    // script has to be set again.
    cleanup();
    init();
    random_->script = script;
    open(n);
    for (int k = 0; k < 22; ++k)
        answerByKey(drill_, k < right);
    QCOMPARE(runPicture(drill_), byClicks);
    // Equal pictures alone would also come from two runs that are wrong in the same way; this ties
    // the grade to the number of right answers.
    QCOMPARE(gradeLabel(drill_)->text(), qtext(gradeText(gradeFor(right))));
}

void TestDrillKeys::aHeldKeyAnswersOnce()
{
    open(5);
    QWidget* target = drill_->focusWidget();
    // The last argument marks auto-repeat: one real press, five repeats as from a key held down,
    // then the real release. Only the first may count.
    QTest::simulateEvent(target, true, 0x0418, Qt::NoModifier, kI, false);
    for (int k = 0; k < 5; ++k)
        QTest::simulateEvent(target, true, 0x0418, Qt::NoModifier, kI, true);
    QTest::simulateEvent(target, false, 0x0418, Qt::NoModifier, kI, false);
    QCOMPARE(drill_->state().answeredCount, 1);

    // Let go and pressed again, it answers again.
    typeLetter(drill_, kLetterE);
    QCOMPARE(drill_->state().answeredCount, 2);
}

void TestDrillKeys::theButtonShowsAPressButDoesNotGoDown()
{
    open(13);  // the focus starts on "е"
    auto* e = qobject_cast<AnswerButton*>(letterE(drill_));
    auto* i = qobject_cast<AnswerButton*>(letterI(drill_));
    QVERIFY(e && i);
    QCOMPARE(drill_->focusWidget(), e);

    typeLetter(drill_, kLetterE);
    QVERIFY(e->showsPress());
    QVERIFY(!i->showsPress());
    // The look of a press is kept apart from Qt's own down state. Were the button really down, the
    // releases below would click it and add a second answer.
    QVERIFY(!e->isDown());
    // While the press shows, a release of Space or of the mouse on the
    // button finds nothing down and answers nothing.
    QTest::sendKeyEvent(QTest::Release, e, Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
    QTest::mouseRelease(e, Qt::LeftButton);
    QCOMPARE(drill_->state().answeredCount, 1);
    // Space on the focused button still answers, once.
    QTest::keyClick(e, Qt::Key_Space);
    QCOMPARE(drill_->state().answeredCount, 2);

    // The look wears off by itself after a moment, so the test polls for it instead of checking at
    // once.
    QTRY_VERIFY_WITH_TIMEOUT(!e->showsPress(), 1000);
    typeLetter(drill_, kLetterI);
    QVERIFY(i->showsPress());
    QCOMPARE(drill_->state().answeredCount, 3);
}

void TestDrillKeys::aKeyEndsAPressHeldOnItsButton_data()
{
    QTest::addColumn<bool>("sameButton");
    QTest::addColumn<int>("answers");
    // Held on the letter typed, the press ends in the key's answer; held on
    // the other letter, its release is an answer of its own.
    QTest::newRow("the letter typed") << true << 1;
    QTest::newRow("the other letter") << false << 2;
}

void TestDrillKeys::aKeyEndsAPressHeldOnItsButton()
{
    QFETCH(bool, sameButton);
    QFETCH(int, answers);
    open(6);
    QPushButton* held = sameButton ? letterE(drill_) : letterI(drill_);
    QTest::mousePress(held, Qt::LeftButton);
    QVERIFY(held->isDown());
    // The key is typed while the mouse button is still down. On "е" the key's answer is the only
    // one and the release adds none, giving 1; on "и" the key answers first and the release then
    // clicks "и", giving 2.
    typeLetter(drill_, kLetterE);
    QCOMPARE(drill_->state().answeredCount, 1);
    // The first answer on record must be the typed letter, also when the other button is the one
    // held.
    QCOMPARE(qtext(drill_->record().front().letter), qtext(kLetterE));
    QTest::mouseRelease(held, Qt::LeftButton);
    QCOMPARE(drill_->state().answeredCount, answers);
    QVERIFY(!held->isDown());
}

void TestDrillKeys::theStartScreenIgnoresLetters_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("е") << 0x0415 << kE;
    QTest::newRow("И") << 0x0418 << QStringLiteral("\u0418");
    QTest::newRow("Latin e") << int(Qt::Key_E) << QStringLiteral("e");
    QTest::newRow("Latin I") << int(Qt::Key_I) << QStringLiteral("I");
}

void TestDrillKeys::theStartScreenIgnoresLetters()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QVERIFY(QTest::qWaitForWindowActive(menu_));
    QWidget* focused = menu_->focusWidget();
    typeKey(menu_, code, text);
    QVERIFY(menu_->isVisible());
    QCOMPARE(menu_->focusWidget(), focused);
    for (int n = 1; n <= kVariantCount; ++n) {
        // No drill screen may have been created for any variant, nor any variant picked, by the
        // letter.
        QVERIFY(!menu_->drillScreen(n));
        QVERIFY(!menu_->choice(n)->isChecked());
    }

    // Nor does a screen seen before wake up from the start screen.
    DrillScreen* drill = screen::open(*menu_, 4);
    // The press alone, with no release, is enough to leave the drill screen, which now exists but
    // is hidden.
    QTest::mousePress(repeat(drill), Qt::LeftButton);
    typeKey(menu_, code, text);
    QCOMPARE(drill->state().answeredCount, 0);
    QVERIFY(!drill->isVisible());
}

void TestDrillKeys::tooltipsNameTheKeys()
{
    open(7);
    // The announcement tests expect the same words as the accessible descriptions of these
    // buttons, so a new wording has to be changed there too.
    QCOMPARE(letterE(drill_)->toolTip(), QStringLiteral("Клавиша \u0415"));
    QCOMPARE(letterI(drill_)->toolTip(), QStringLiteral("Клавиша \u0418"));
    QVERIFY(repeat(drill_)->toolTip().isEmpty());
    QVERIFY(exitButton(drill_)->toolTip().isEmpty());
}

void TestDrillKeys::ctrlCCopiesTheResultOfAFinishedRunOnly()
{
    random_->script = ScriptedRandom::itemsInOrder(VariantBank::find(7)->firstDrawPool);
    open(7);
    QSignalSpy results(drill_, &DrillScreen::resultTextChanged);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    // Items 0 to 19 in order, item 4 ("ты мож...шь") answered wrong.
    for (int k = 0; k < 19; ++k)
        answer(drill_, k != 4);
    QTest::keyClick(drill_, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("before"));
    QCOMPARE(drill_->state().answeredCount, 19);
    QCOMPARE(results.count(), 0);

    answer(drill_, true);
    QCOMPARE(results.count(), 1);
    const QString result = results.at(0).at(0).toString();
    QVERIFY2(result.startsWith(QStringLiteral("Сорвенка\nВариант 7\n")), qPrintable(result));
    // Before its code's line.
    QVERIFY2(result.section(u'\n', 0, -2)
                 .endsWith(QStringLiteral("\nПравильных ответов: 19 из 20\nОценка 4\nВремя: 0 с\nОшибки: ты можешь")),
             qPrintable(result));
    QCOMPARE(drill_->resultText(), result);
    QTest::keyClick(drill_, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), result);
    QCOMPARE(drill_->state().answeredCount, 20);

    // "Повторить" takes the result away; the clipboard keeps what it was given.
    QTest::mousePress(repeat(drill_), Qt::LeftButton);
    QCOMPARE(results.count(), 2);
    QVERIFY(results.at(1).at(0).toString().isEmpty());
    QVERIFY(drill_->resultText().isEmpty());
    clipboard->setText(QStringLiteral("after"));
    screen::open(*menu_, 7);
    QTest::keyClick(drill_, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("after"));
}

// Each key the platform binds to Copy, and Ctrl+Insert, which the README
// promises, whether or not the platform lists it.
void TestDrillKeys::everyCopyKeyCopies_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QList<QKeySequence> bindings = QKeySequence::keyBindings(QKeySequence::Copy);
    for (const QKeySequence& promised : {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)})
        if (!bindings.contains(promised))
            bindings.append(promised);
    for (const QKeySequence& keys : bindings)
        QTest::newRow(qPrintable(keys.toString())) << keys;
}

void TestDrillKeys::everyCopyKeyCopies()
{
    QFETCH(QKeySequence, keys);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    answerUpTo(kSquareCount - 1);
    QTest::keySequence(drill_, keys);
    QCOMPARE(clipboard->text(), QStringLiteral("before"));

    answer(drill_, true);
    QVERIFY(!drill_->resultText().isEmpty());
    QTest::keySequence(drill_, keys);
    QCOMPARE(clipboard->text(), drill_->resultText());

    QTest::mousePress(repeat(drill_), Qt::LeftButton);
    clipboard->setText(QStringLiteral("after"));
    open(7);
    QTest::keySequence(drill_, keys);
    QCOMPARE(clipboard->text(), QStringLiteral("after"));
}

// A press after the end tells the result again but makes no new one: the
// page keeps the one it was handed, on the clock of the run's end, even
// when the clock has moved on meanwhile (here to a time zone whose hours
// and minutes both differ from those of the run's end).
void TestDrillKeys::aPressAfterTheEndKeepsTheResult_data()
{
    QTest::addColumn<QString>("press");
    QTest::newRow("a click") << QStringLiteral("click");
    QTest::newRow("a key") << QStringLiteral("key");
    QTest::newRow("a screen reader's press") << QStringLiteral("action");
}

void TestDrillKeys::aPressAfterTheEndKeepsTheResult()
{
    QFETCH(QString, press);
    const TimeZone zone("UTC0");
    answerUpTo(kSquareCount);
    const QString result = drill_->resultText();
    QSignalSpy results(drill_, &DrillScreen::resultTextChanged);
    QSignalSpy presses(drill_, &DrillScreen::answered);

    TimeZone::set("XST-5:30");
    if (press == QLatin1String("click"))
        QTest::mouseClick(letterI(drill_), Qt::LeftButton);
    else if (press == QLatin1String("key"))
        typeLetter(drill_, kLetterE);
    else
        QAccessible::queryAccessibleInterface(letterE(drill_))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
    // The screen reader's press is the toolkit's animated click, which
    // comes a moment later.
    QTRY_COMPARE(presses.count(), 1);

    QCOMPARE(drill_->state().answeredCount, kSquareCount);
    QCOMPARE(results.count(), 0);
    QCOMPARE(drill_->resultText(), result);
    QTest::keyClick(drill_, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), result);
}

QTEST_MAIN(TestDrillKeys)
#include "tst_drillkeys.moc"
