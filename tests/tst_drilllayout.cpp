// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drill screens' layout table: the positions the screens are known by,
// and that no two controls of a screen overlap or leave the window.
#include "content/drilllayout.h"
#include "tests/support/expected.h"
#include "tests/support/variantnumbers.h"

#include <QTest>

#include <vector>

// Compares the layouts that drillLayout returns for variants 1 to 20 with literal coordinates,
// focus orders and font sizes, then with geometric rules about how controls sit beside each other.
// Some rectangles are read straight from the layout, others come from helpers such as squareRect
// and exitButtonRect that take the layout, so both routes are checked. Rows built in a slot ending
// in _data reach the test slot through named columns, and declaring TwipRect as a metatype lets a
// whole rectangle travel in one. The tests share no state, and each looks up its layouts anew.
Q_DECLARE_METATYPE(TwipRect)

namespace {

// Neighbouring labels of a row may share their edge pixel, as the squares do.
bool overlaps(const TwipRect& a, const TwipRect& b)
{
    // One pixel of common ground is tolerated on both axes. In variant 1 the score caption ends at
    // 120 + 4815 = 4935 and the value starts at 4920: with 15 twips to the pixel, 4920 + 15 < 4935
    // is false, so they count as apart. One twip more would be an overlap.
    const int slack = expected::kTwipsPerPixel;
    return a.left + slack < b.left + b.width && b.left + slack < a.left + a.width && a.top + slack < b.top + b.height &&
           b.top + slack < a.top + a.height;
}

bool inside(const TwipRect& r)
{
    constexpr int width = expected::kWindowSize.width() * expected::kTwipsPerPixel;
    constexpr int height = expected::kWindowSize.height() * expected::kTwipsPerPixel;
    // Touching the right or bottom border still counts as inside, hence <= rather than <.
    return r.left >= 0 && r.top >= 0 && r.left + r.width <= width && r.top + r.height <= height;
}

}  // namespace

// Qt Test runs the private slots in the order declared. A slot named like a test plus _data is not
// a test itself: it runs first to fill the rows, so renaming one of a pair means renaming both.
class TestDrillLayout : public QObject {
    Q_OBJECT

private slots:
    void knownPositions_data();
    void knownPositions();
    void focusOrder_data();
    void focusOrder();
    void fonts();
    void controlsStayApart_data();
    void controlsStayApart();
    void neighbouringSquaresShareABorder();
    void numberOutsideTheRange_data();
    void numberOutsideTheRange();
};

// The layout pointer is dereferenced while the rows are being built, so a new row must use a
// number from 1 to 20; others give null.
void TestDrillLayout::knownPositions_data()
{
    QTest::addColumn<TwipRect>("actual");
    QTest::addColumn<TwipRect>("expected");
    QTest::newRow("v1 prompt") << drillLayout(1)->prompt << TwipRect{240, 1320, 7215, 1095};
    QTest::newRow("v1 е") << drillLayout(1)->buttonE << TwipRect{7680, 735, 1335, 1080};
    QTest::newRow("v1 и") << drillLayout(1)->buttonI << TwipRect{7680, 2160, 1335, 1080};
    QTest::newRow("v1 square 0") << squareRect(*drillLayout(1), 0) << TwipRect{840, 4560, 375, 375};
    // With square 0 this fixes both ends of the row: (7680 - 840) / 19 gives a step of 360, and
    // squares 375 wide then share 15 twips with the next.
    QTest::newRow("v1 square 19") << squareRect(*drillLayout(1), 19) << TwipRect{7680, 4560, 375, 375};
    QTest::newRow("v1 score") << scoreCaptionRect(*drillLayout(1)) << TwipRect{120, 5160, 4815, 615};
    QTest::newRow("v1 value") << scoreValueRect(*drillLayout(1)) << TwipRect{4920, 5160, 975, 615};
    QTest::newRow("v1 grade") << gradeRect(*drillLayout(1)) << TwipRect{6120, 5160, 2895, 615};
    QTest::newRow("v1 time") << timeCaptionRect(*drillLayout(1)) << TwipRect{120, 6000, 1815, 615};
    QTest::newRow("v1 seconds") << secondsRect(*drillLayout(1)) << TwipRect{1920, 6000, 2175, 615};
    QTest::newRow("v1 repeat") << repeatButtonRect(*drillLayout(1)) << TwipRect{4440, 6000, 2415, 735};
    QTest::newRow("v1 exit") << exitButtonRect(*drillLayout(1)) << TwipRect{7080, 6000, 1815, 735};
    QTest::newRow("v2 е") << drillLayout(2)->buttonE << TwipRect{7680, 720, 1335, 1080};
    QTest::newRow("v5 и") << drillLayout(5)->buttonI << TwipRect{7560, 2145, 1335, 1080};
    QTest::newRow("v5 prompt") << drillLayout(5)->prompt << TwipRect{120, 1305, 7215, 1095};
    QTest::newRow("v12 и") << drillLayout(12)->buttonI << TwipRect{7560, 2640, 1335, 1095};
    // The prompt's left edge moves independently of the row of squares: here it is 120 against
    // variant 1's 240, while square 0 stays at 840.
    QTest::newRow("v12 prompt") << drillLayout(12)->prompt << TwipRect{120, 1905, 7215, 1095};
    QTest::newRow("v12 square 0") << squareRect(*drillLayout(12), 0) << TwipRect{840, 4560, 375, 375};
    QTest::newRow("v13 е") << drillLayout(13)->buttonE << TwipRect{7560, 720, 1335, 1080};
    QTest::newRow("v13 square 0") << squareRect(*drillLayout(13), 0) << TwipRect{720, 4560, 375, 375};
    QTest::newRow("v13 exit") << exitButtonRect(*drillLayout(13)) << TwipRect{6960, 6000, 1815, 735};
    QTest::newRow("v14 е") << drillLayout(14)->buttonE << TwipRect{7440, 1200, 1335, 1080};
    QTest::newRow("v15 и") << drillLayout(15)->buttonI << TwipRect{7440, 2880, 1335, 1095};
    QTest::newRow("v17 е") << drillLayout(17)->buttonE << TwipRect{7440, 1080, 1335, 1080};
    QTest::newRow("v17 square 0") << squareRect(*drillLayout(17), 0) << TwipRect{720, 4560, 375, 375};
    QTest::newRow("v17 repeat") << repeatButtonRect(*drillLayout(17)) << TwipRect{4320, 6000, 2415, 735};
    QTest::newRow("v18 и") << drillLayout(18)->buttonI << TwipRect{7440, 2760, 1335, 1095};
    QTest::newRow("v20 prompt") << drillLayout(20)->prompt << TwipRect{0, 1905, 7215, 1095};
    QTest::newRow("v20 score") << scoreCaptionRect(*drillLayout(20)) << TwipRect{0, 5160, 4815, 615};
}

void TestDrillLayout::knownPositions()
{
    QFETCH(TwipRect, actual);
    QFETCH(TwipRect, expected);
    // Comparing field by field makes a failure name the coordinate that is off.
    QCOMPARE(actual.left, expected.left);
    QCOMPARE(actual.top, expected.top);
    QCOMPARE(actual.width, expected.width);
    QCOMPARE(actual.height, expected.height);
}

void TestDrillLayout::focusOrder_data()
{
    using B = DrillButton;
    QTest::addColumn<int>("number");
    QTest::addColumn<std::vector<DrillButton>>("expected");
    const std::vector<B> repeatFirst{B::Repeat, B::Exit, B::LetterI, B::LetterE};
    const std::vector<B> letterIFirst{B::LetterI, B::LetterE, B::Exit, B::Repeat};
    QTest::newRow("1") << 1 << std::vector<B>{B::Exit, B::LetterE, B::LetterI, B::Repeat};
    for (int n = 2; n <= 11; ++n)
        QTest::addRow("%d", n) << n << repeatFirst;
    // Differs from variants 2 to 11 only in the order of the two letters, as 13 does from 14 to
    // 20.
    QTest::newRow("12") << 12 << std::vector<B>{B::Repeat, B::Exit, B::LetterE, B::LetterI};
    QTest::newRow("13") << 13 << std::vector<B>{B::LetterE, B::LetterI, B::Exit, B::Repeat};
    for (int n = 14; n <= 20; ++n)
        QTest::addRow("%d", n) << n << letterIFirst;
}

void TestDrillLayout::focusOrder()
{
    QFETCH(int, number);
    QFETCH(std::vector<DrillButton>, expected);
    const auto& order = drillLayout(number)->focusOrder;
    // Passing both ends of both ranges makes a difference in length fail too, instead of reading
    // past the shorter one.
    QVERIFY(std::equal(order.begin(), order.end(), expected.begin(), expected.end()));
}

void TestDrillLayout::fonts()
{
    for (int n = 1; n <= 20; ++n) {
        // The smaller prompt is not one unbroken range: variant 12, between 11 and 13, keeps 36
        // points.
        const bool smaller = n == 9 || n == 10 || n == 11 || n == 13;
        QCOMPARE(drillLayout(n)->promptPoints, smaller ? 32.25 : 36.0);
        QCOMPARE(drillLayout(n)->gradePoints, n == 2 ? 18.0 : 24.0);
    }
}

void TestDrillLayout::controlsStayApart_data()
{
    QTest::addColumn<int>("number");
    for (int n = 1; n <= 20; ++n)
        QTest::addRow("%d", n) << n;
}

void TestDrillLayout::controlsStayApart()
{
    QFETCH(int, number);
    const DrillLayout& layout = *drillLayout(number);
    TwipRect squares = squareRect(layout, 0);
    // Stretches square 0 to the right edge of the last square, so the row counts as one control.
    // In variant 1 the width becomes 7680 + 375 - 840 = 7215. This relies on all squares being
    // equally wide and level.
    squares.width = squareRect(layout, kSquareCount - 1).left + squares.width - squares.left;
    // A failure message gives only positions in this list, so its order is the key to reading it:
    // "4 5" means the score caption and the score value.
    const std::vector<TwipRect> controls{layout.prompt,
                                         layout.buttonE,
                                         layout.buttonI,
                                         squares,
                                         scoreCaptionRect(layout),
                                         scoreValueRect(layout),
                                         gradeRect(layout),
                                         timeCaptionRect(layout),
                                         secondsRect(layout),
                                         repeatButtonRect(layout),
                                         exitButtonRect(layout)};
    for (std::size_t a = 0; a < controls.size(); ++a) {
        QVERIFY2(inside(controls[a]), qPrintable(QString::number(a)));
        // Starting at a + 1 meets each pair once, which is enough because overlaps gives the same
        // answer either way round.
        for (std::size_t b = a + 1; b < controls.size(); ++b)
            QVERIFY2(!overlaps(controls[a], controls[b]), qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
    }
}

// The overlap test treats the row as a single rectangle, so a gap or a double overlap between
// squares would go unnoticed there. Here the shared strip must be exactly one pixel, for rows
// starting at 840 and at 720.
void TestDrillLayout::neighbouringSquaresShareABorder()
{
    for (int n : {1, 13}) {
        const DrillLayout& layout = *drillLayout(n);
        for (int k = 0; k + 1 < kSquareCount; ++k) {
            const TwipRect a = squareRect(layout, k);
            const TwipRect b = squareRect(layout, k + 1);
            QCOMPARE(a.left + a.width - b.left, expected::kTwipsPerPixel);
        }
    }
}

// The shared rows must provide the columns "number" and "found", which the test fetches by name.
void TestDrillLayout::numberOutsideTheRange_data() { addVariantNumberRows(); }

// A number outside 1..20 finds no layout, as it finds no variant.
void TestDrillLayout::numberOutsideTheRange()
{
    QFETCH(int, number);
    QFETCH(bool, found);
    QCOMPARE(drillLayout(number) != nullptr, found);
}

// The tests only read layout data and need no application object, so none is created.
QTEST_APPLESS_MAIN(TestDrillLayout)
#include "tst_drilllayout.moc"
