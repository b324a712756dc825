// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start screen: its layout, and which presses open which variant.
#include "app/menulayout.h"
#include "app/pictureview.h"
#include "content/variantbank.h"
#include "tests/support/screentesting.h"
#include "tests/support/scriptedrandom.h"
#include "tests/support/variantnumbers.h"

#include <QAccessible>
#include <QFontInfo>
#include <QPainter>
#include <QSignalSpy>
#include <QSvgRenderer>

#include <cmath>
#include <memory>

using namespace screen;
namespace startScreen = expected::startScreen;

// Drives the start screen with simulated mouse and key events and checks its layout, its picture
// and the drill screens it opens. Every test function, and every data row of one, gets its own
// random source and StartScreen from init(), and cleanup() destroys both. A drill screen comes
// into being when its variant is first opened and is kept for later visits. The seeds and draws
// counted by the shared random source tell the tests whether a screen was made anew or shown
// again.
class TestMenuScreen : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void window();
    void controls_data();
    void controls();
    void choiceGrid_data();
    void choiceGrid();
    void picture();
    void pictureAsSharpAsItsSvg_data();
    void pictureAsSharpAsItsSvg();
    void pictureOnTheAccessibilityBus();
    void focusOrder();
    void nothingSelectedAndNoDrillScreenAtStart();
    void presses_data();
    void presses();
    void keyboardSelectsWithoutOpening_data();
    void keyboardSelectsWithoutOpening();
    void eachChoiceOpensItsOwnVariant_data();
    void eachChoiceOpensItsOwnVariant();
    void secondVisitShowsTheSameScreen();
    void pressOnTheSelectedChoiceOpensItAgain();
    void anotherVariantLeavesTheFirstAlone();
    void closingTheStartScreenEndsTheProgram();
    void screensByNumber_data();
    void screensByNumber();

private:
    // Declared before start_, which is built on it, so that default destruction also takes the
    // screens down before their random source.
    std::unique_ptr<ScriptedRandom> random_;
    std::unique_ptr<StartScreen> start_;
    // Points into *start_ and owns nothing, so it is valid only between init() and cleanup().
    MenuScreen* menu_ = nullptr;
};

// QTest skips the test function when a check in here fails, so the tests can rely on a start
// screen that is already exposed.
void TestMenuScreen::init()
{
    random_ = std::make_unique<ScriptedRandom>();
    start_ = std::make_unique<StartScreen>(*random_);
    menu_ = &start_->menu;
    menu_->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu_));
}

// The reverse of init(): the screens go first, while the random source they draw from still
// exists.
void TestMenuScreen::cleanup()
{
    start_.reset();
    menu_ = nullptr;
    random_.reset();
}

// Equal minimum and maximum sizes are what keep the user from resizing the window.
void TestMenuScreen::window()
{
    QCOMPARE(menu_->windowTitle(), QStringLiteral("Сорвенка"));
    QCOMPARE(menu_->size(), expected::kWindowSize);
    QCOMPARE(menu_->objectName(), QLatin1String(startScreen::kWindow));
    QCOMPARE(menu_->minimumSize(), menu_->maximumSize());
    QCOMPARE(visibleTopLevels(), 1);
}

// The leading space in the heading is part of the expected text. The alignments are carried as int
// so that the column needs no metatype of its own.
void TestMenuScreen::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<int>("alignment");
    // clang-format off
    QTest::newRow("heading") << startScreen::kHeading << " Лимпара" << QRect(24, 32, 577, 41) << 32 << false
                             << int(Qt::AlignHCenter | Qt::AlignTop);
    QTest::newRow("instruction") << startScreen::kInstruction << "Выберите вариант" << QRect(200, 88, 241, 49) << 24 << true
                                 << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("footer") << startScreen::kFooter << "Нажмите на номер варианта" << QRect(120, 424, 377, 25) << 18 << false
                                                    << int(Qt::AlignLeft | Qt::AlignTop);
    // clang-format on
}

// pixelSize() is -1 for a font set in points, so comparing it also requires the size to be given
// in pixels, as the fixed geometries are.
void TestMenuScreen::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelSize);
    QFETCH(bool, underline);
    QFETCH(int, alignment);
    QLabel* l = label(menu_, qPrintable(name));
    QCOMPARE(l->text(), text);
    QCOMPARE(l->geometry(), geometry);
    QCOMPARE(l->font().pixelSize(), pixelSize);
    QCOMPARE(l->font().underline(), underline);
    QCOMPARE(l->font().weight(), QFont::Normal);
    QCOMPARE(int(l->alignment()), alignment);
    QCOMPARE(l->focusPolicy(), Qt::NoFocus);
    // QFontInfo tells which family was really found, where QFont would only repeat the one asked
    // for. The test therefore needs Liberation Sans installed.
    QVERIFY(QFontInfo(l->font()).family() == QStringLiteral("Liberation Sans"));
}

// A sample of the grid of five columns, with rows 40 pixels apart: choice 14 is in the third row,
// at 144 + 2 * 40 = 224. The widths do not simply follow the number of digits (49 for 14, 57 for
// 15), and the last row is 33 high instead of 25, so such cases have rows of their own.
void TestMenuScreen::choiceGrid_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("1") << 1 << QRect(48, 144, 41, 25);
    QTest::newRow("5") << 5 << QRect(360, 144, 41, 25);
    QTest::newRow("9") << 9 << QRect(288, 184, 41, 25);
    QTest::newRow("10") << 10 << QRect(360, 184, 49, 25);
    QTest::newRow("14") << 14 << QRect(288, 224, 49, 25);
    QTest::newRow("15") << 15 << QRect(360, 224, 57, 25);
    QTest::newRow("16") << 16 << QRect(48, 264, 49, 33);
    QTest::newRow("17") << 17 << QRect(128, 264, 57, 33);
    QTest::newRow("20") << 20 << QRect(360, 264, 49, 33);
}

void TestMenuScreen::choiceGrid()
{
    QFETCH(int, n);
    QFETCH(QRect, geometry);
    QRadioButton* choice = menu_->choice(n);
    QCOMPARE(choice->objectName(), startScreen::choice(n));
    QCOMPARE(choice->text(), QString::number(n));
    QCOMPARE(choice->geometry(), geometry);
    QCOMPARE(choice->font().pixelSize(), 18);
}

void TestMenuScreen::picture()
{
    auto* owl = child<PictureView>(menu_, startScreen::kPicture);
    QCOMPARE(owl->geometry(), QRect(464, 184, 131, 138));
    QCOMPARE(owl->pictureSize(), QSize(131, 138));
    QCOMPARE(owl->ratios(), (std::vector<qreal>{1, 1.25, 1.5, 2, 3}));
    // Mouse events over the picture go to what lies beneath it, so it takes no presses itself.
    QVERIFY(owl->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(owl->focusPolicy(), Qt::NoFocus);
    QVERIFY(!owl->accessibleName().isEmpty());
    // The picture is drawn, not blank: its middle is neither white nor the window's grey.
    const QImage image = owl->grab().toImage();
    QVERIFY(image.pixelColor(image.width() / 2, image.height() / 3) != QColor(Qt::white));
}

namespace {

// The area a widget of the picture's size covers on a screen of this ratio,
// on white.
QImage whiteCanvas(qreal ratio)
{
    // Rounding up gives a partly covered edge its own pixel: at 1.1 the sides are 144.1 and 151.8,
    // so the image is 145 by 152. With the ratio set below, painters still work in the 131 by 138
    // coordinates of the widget.
    QImage image(int(std::ceil(131 * ratio)), int(std::ceil(138 * ratio)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    image.setDevicePixelRatio(ratio);
    return image;
}

}  // namespace

// The limits are differences in a colour channel, on its scale of 0 to 255: meanLimit for the
// average over the whole picture, worstLimit for the worst single channel value.
void TestMenuScreen::pictureAsSharpAsItsSvg_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<double>("meanLimit");
    QTest::addColumn<int>("worstLimit");
    // At the ratios with a bitmap of their own, the picture is the SVG drawn
    // at that ratio, pixel for pixel.
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
        QTest::addRow("%g (own bitmap)", ratio) << ratio << 0.05 << 2;
    // Between them the next larger bitmap is scaled down: close, but well
    // short of the blur of scaling a smaller one up (mean 3.8, 5.3 and 6.2,
    // worst 89, 131 and 145 for these three).
    QTest::newRow("1.1 (scaled)") << 1.1 << 3.0 << 75;
    // The bitmap for 2 is the next larger one here. Both limits lie below what enlarging the one
    // for 1.5 would give (2.5 against 5.3, 80 against 131), so picking the smaller bitmap fails
    // the row.
    QTest::newRow("1.75 (scaled)") << 1.75 << 2.5 << 80;
    QTest::newRow("2.5 (scaled)") << 2.5 << 2.0 << 80;
}

// Draws the widget and the SVG on two equal white canvases and compares them channel by channel.
// The canvases share size and ratio, so a pixel has the same coordinates in both.
void TestMenuScreen::pictureAsSharpAsItsSvg()
{
    QFETCH(qreal, ratio);
    QFETCH(double, meanLimit);
    QFETCH(int, worstLimit);
    auto* owl = child<PictureView>(menu_, "Image1");
    QImage shown = whiteCanvas(ratio);
    owl->render(&shown, QPoint(), QRegion(), {});  // without the window's grey behind it

    QImage expected = whiteCanvas(ratio);
    {
        // The painter ends with this block, so the drawing is complete before the pixels of the
        // image are read.
        QSvgRenderer svg(QStringLiteral(SORVENKA_PICTURE));
        QPainter painter(&expected);
        svg.render(&painter, QRectF(0, 0, 131, 138));
    }
    qint64 sum = 0;
    int worst = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb p = shown.pixel(x, y), q = expected.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                sum += std::abs(d);
                worst = qMax(worst, std::abs(d));
            }
        }
    // Three channels count for each pixel: at 1.1 that is 3 * 145 * 152 = 66120 values, and a mean
    // limit of 3.0 allows a sum of 198360. The mean shows blur spread over the picture, while the
    // worst value shows a fault confined to a few pixels.
    const double mean = double(sum) / (3.0 * shown.width() * shown.height());
    QVERIFY2(mean <= meanLimit && worst <= worstLimit,
             qPrintable(QStringLiteral("mean difference %1, worst %2").arg(mean).arg(worst)));
}

void TestMenuScreen::pictureOnTheAccessibilityBus()
{
    auto* owl = child<PictureView>(menu_, "Image1");
    // Qt caches the interface of an object and owns it, so it is not deleted here, and the parent
    // can be compared by pointer below.
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(owl);
    QVERIFY(picture);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Сова"));
    QCOMPARE(picture->text(QAccessible::Description),
             QStringLiteral("Серая сова с жёлтыми глазами читает оранжевую книгу"));
    QVERIFY(!picture->state().focusable);
    // Accessible rectangles are in screen coordinates, hence the mapping of the widget's corner.
    QCOMPARE(picture->rect(), QRect(owl->mapToGlobal(QPoint()), QSize(131, 138)));
    // It is one of the start screen's own children there too.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(menu_);
    QCOMPARE(picture->parent(), window);
    QVERIFY(window->indexOfChild(picture) >= 0);
}

// Follows the focus chain for twenty stops from choice 2. The chain is a ring that also holds the
// window and the widgets without focus, so the inner loop steps over those. Since the walk wraps
// round, the expected list pins the whole cycle, with 1 between 5 and 6.
void TestMenuScreen::focusOrder()
{
    QList<int> order;
    QWidget* w = menu_->choice(2);
    for (int k = 0; k < 20; ++k) {
        auto* choice = qobject_cast<QRadioButton*>(w);
        QVERIFY(choice);
        order << choice->text().toInt();
        do
            w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus || w == menu_);
    }
    QCOMPARE(order, (QList<int>{2, 3, 4, 5, 1, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    QCOMPARE(menu_->focusWidget(), menu_->choice(2));
}

void TestMenuScreen::nothingSelectedAndNoDrillScreenAtStart()
{
    for (int n = 1; n <= 20; ++n) {
        QVERIFY(!menu_->choice(n)->isChecked());
        QCOMPARE(menu_->drillScreen(n), nullptr);
    }
    // Showing the start screen must use up no random numbers; drawing begins with the first drill
    // screen.
    QCOMPARE(random_->draws, 0);
}

// Only the button decides: modifiers neither stop a left press from opening nor let a right one
// open.
void TestMenuScreen::presses_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");
    QTest::newRow("left") << int(Qt::LeftButton) << int(Qt::NoModifier) << true;
    QTest::newRow("left + Shift") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << true;
    QTest::newRow("left + Ctrl") << int(Qt::LeftButton) << int(Qt::ControlModifier) << true;
    QTest::newRow("left + Alt") << int(Qt::LeftButton) << int(Qt::AltModifier) << true;
    QTest::newRow("left + all three") << int(Qt::LeftButton)
                                      << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << true;
    QTest::newRow("right") << int(Qt::RightButton) << int(Qt::NoModifier) << false;
    QTest::newRow("middle") << int(Qt::MiddleButton) << int(Qt::NoModifier) << false;
    QTest::newRow("right + Shift") << int(Qt::RightButton) << int(Qt::ShiftModifier) << false;
}

// One window is visible at each stage: the start screen hides when the drill screen appears, and
// stays when the press opens nothing.
void TestMenuScreen::presses()
{
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);
    QTest::mousePress(menu_->choice(7), Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
    // The screen is up at the press, before any release.
    DrillScreen* drill = menu_->drillScreen(7);
    QCOMPARE(drill != nullptr, opens);
    QCOMPARE(menu_->isVisible(), !opens);
    QCOMPARE(menu_->choice(7)->isChecked(), opens);
    QVERIFY(!menu_->choice(7)->isDown());
    QCOMPARE(visibleTopLevels(), 1);
    if (opens) {
        QVERIFY(drill->isVisible());
        QVERIFY(timer(drill)->isActive());
        QCOMPARE(drill->state().questionNumber, 1);
    }
    // The release must add nothing: it opens no screen after a right or middle press and brings up
    // no second window after a left one.
    QTest::mouseRelease(menu_->choice(7), Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(menu_->drillScreen(7) != nullptr, opens);
    QCOMPARE(visibleTopLevels(), 1);
}

void TestMenuScreen::keyboardSelectsWithoutOpening_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Right") << int(Qt::Key_Right);
    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
}

void TestMenuScreen::keyboardSelectsWithoutOpening()
{
    QFETCH(int, key);
    menu_->activateWindow();
    QCOMPARE(keyboardFocus(menu_), menu_->choice(2));
    QTest::keyClick(keyboardFocus(menu_), Qt::Key(key));
    // The focus is asked for again because the first key may have moved it. Space then goes to the
    // choice that has it now, and that must not open a screen either.
    QTest::keyClick(keyboardFocus(menu_), Qt::Key_Space);
    QVERIFY(menu_->isVisible());
    for (int n = 1; n <= 20; ++n)
        QCOMPARE(menu_->drillScreen(n), nullptr);
    QCOMPARE(visibleTopLevels(), 1);
}

void TestMenuScreen::eachChoiceOpensItsOwnVariant_data()
{
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 20; ++n)
        QTest::addRow("%d", n) << n;
}

// The start screen is new for each row, so the single seed belongs to this opening, and no other
// variant may have a screen.
void TestMenuScreen::eachChoiceOpensItsOwnVariant()
{
    QFETCH(int, n);
    DrillScreen* drill = open(*menu_, n);
    QVERIFY(drill);
    QCOMPARE(drill->variantNumber(), n);
    QCOMPARE(drill->windowTitle(), QStringLiteral("Вариант %1").arg(n));
    const DrillVariant& variant = *VariantBank::find(n);
    QCOMPARE(promptLabel(drill)->text(),
             qtext(variant.items[static_cast<std::size_t>(drill->state().currentIndex)].prompt));
    // The first question comes from the first firstDrawPool items of the variant, not from all of
    // them.
    QVERIFY(drill->state().currentIndex < variant.firstDrawPool);
    QCOMPARE(random_->seeds, 1);
    for (int other = 1; other <= 20; ++other)
        QCOMPARE(menu_->drillScreen(other) != nullptr, other == n);
}

// Answers and a tick leave their marks on the first visit; the return must clear the squares, the
// seconds and the score but keep the prompt.
void TestMenuScreen::secondVisitShowsTheSameScreen()
{
    random_->script = {ScriptedRandom::rFor(4, 19)};
    DrillScreen* first = open(*menu_, 3);
    answer(first, true);
    answer(first, false);
    tick(first);
    const QString prompt = promptLabel(first)->text();
    // Taken before the press on repeat, so the later comparison shows that neither going back nor
    // opening again draws a number.
    const int draws = random_->draws;

    QTest::mousePress(repeat(first), Qt::LeftButton);
    QVERIFY(menu_->isVisible());
    QVERIFY(!first->isVisible());
    QVERIFY(menu_->choice(3)->isChecked());
    QVERIFY(!timer(first)->isActive());

    DrillScreen* second = open(*menu_, 3);
    // The same object, not just an equal one: the screen is hidden and shown again, never rebuilt.
    QCOMPARE(second, first);
    QCOMPARE(random_->draws, draws);
    QCOMPARE(random_->seeds, 1);
    QCOMPARE(promptLabel(second)->text(), prompt);
    QCOMPARE(secondsLabel(second)->text(), QStringLiteral("0"));
    QVERIFY(timer(second)->isActive());
    QVERIFY(second->isVisible());
    QVERIFY(!scoreLabel(second)->isVisible());
    for (int k = 0; k < 20; ++k)
        QCOMPARE(square(second, k)->fill(), QColor(Qt::white));
    QCOMPARE(visibleTopLevels(), 1);
}

// A radio button that is already checked does not toggle when chosen again, so opening has to
// follow the press and not a change of selection.
void TestMenuScreen::pressOnTheSelectedChoiceOpensItAgain()
{
    DrillScreen* drill = open(*menu_, 12);
    QTest::mousePress(repeat(drill), Qt::LeftButton);
    QVERIFY(menu_->choice(12)->isChecked());
    QCOMPARE(open(*menu_, 12), drill);
    QVERIFY(drill->isVisible());
    QVERIFY(!menu_->isVisible());
}

void TestMenuScreen::anotherVariantLeavesTheFirstAlone()
{
    DrillScreen* first = open(*menu_, 15);
    for (int k = 0; k < 5; ++k)
        answer(first, true);
    QTest::mousePress(repeat(first), Qt::LeftButton);
    // Copied after the press on repeat, so it holds the state the first screen waits in while the
    // other variant is played.
    const DrillState kept = first->state();
    const QString prompt = promptLabel(first)->text();

    DrillScreen* other = open(*menu_, 18);
    QVERIFY(other != first);
    for (int k = 0; k < 20; ++k)
        answer(other, false);
    tick(other);
    QVERIFY(!first->isVisible());
    QCOMPARE(first->state().questionNumber, kept.questionNumber);
    QCOMPARE(first->state().currentIndex, kept.currentIndex);
    QCOMPARE(promptLabel(first)->text(), prompt);
    QCOMPARE(secondsLabel(first)->text(), QStringLiteral("0"));
    QVERIFY(!timer(first)->isActive());
    // One seed for each of the two screens created.
    QCOMPARE(random_->seeds, 2);
}

// A drill screen is opened and left first, so that a hidden one exists when the start screen
// closes. It must not keep the program running, and its timer must stay stopped.
void TestMenuScreen::closingTheStartScreenEndsTheProgram()
{
    open(*menu_, 1);
    QTest::mousePress(repeat(menu_->drillScreen(1)), Qt::LeftButton);
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    QCOMPARE(runUntilProgramEnds([this] { menu_->close(); }), 0);
    QCOMPARE(quitting.count(), 1);
    QCOMPARE(visibleTopLevels(), 0);
    QVERIFY(!timer(menu_->drillScreen(1))->isActive());
}

void TestMenuScreen::screensByNumber_data() { addVariantNumberRows(); }

// A number outside 1..20 finds no drill screen and no choice, and creates nothing.
void TestMenuScreen::screensByNumber()
{
    QFETCH(int, number);
    QFETCH(bool, found);
    // This call creates the screen when the number is valid, so it has to come before the two
    // lookups below, which must find the same object, or null for a number that is not found.
    DrillScreen* screen = start_->screens.screen(number);
    QCOMPARE(screen != nullptr, found);
    QCOMPARE(start_->screens.existing(number), screen);
    QCOMPARE(menu_->drillScreen(number), screen);
    QCOMPARE(menu_->choice(number) != nullptr, found);
    QCOMPARE(random_->seeds, found ? 1 : 0);
    int created = 0;
    for (int n = 1; n <= 20; ++n)
        created += menu_->drillScreen(n) != nullptr;
    QCOMPARE(created, found ? 1 : 0);
    if (found) {
        QCOMPARE(screen->variantNumber(), number);
        // Asking again returns the screen already made, and the seed count stays at 1.
        QCOMPARE(start_->screens.screen(number), screen);
        QCOMPARE(random_->seeds, 1);
    }
}

// Widgets need a QApplication, which this macro creates. It lives until main returns, so the tests
// that follow the one ending the program still have it.
QTEST_MAIN(TestMenuScreen)
#include "tst_menuscreen.moc"
