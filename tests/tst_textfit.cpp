// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of every screen shows whole inside its control, with the fonts
// the set-up installs.
#include "content/variantbank.h"
#include "tests/support/screentesting.h"
#include "tests/support/scriptedrandom.h"

#include <QFontInfo>
#include <QStyle>
#include <QStyleOptionButton>

#include <memory>

using namespace screen;

namespace {

// What each kind of control needs for a text, measured independently of the
// screens' own fitting: a label its advance and line height, a push button
// the width its size hint asks and the letters' ink inside the bevel, a
// radio button the indicator, the spacing and the text.
QString overflow(const QWidget* widget, const QString& text)
{
    const QFontMetrics metrics(widget->font());
    const int advance = metrics.horizontalAdvance(text);
    QSize needed;
    if (qobject_cast<const QLabel*>(widget)) {
        needed = QSize(advance, metrics.height());
    } else if (qobject_cast<const QRadioButton*>(widget)) {
        const QStyle* style = widget->style();
        needed = QSize(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) + advance,
                       metrics.height());
    } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        // The toolkit's own width for the caption; the letters' ink inside the bevel.
        const int bevel = widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 1;
        needed = QSize(button->text() == text ? button->sizeHint().width() : advance + 2 * bevel,
                       metrics.tightBoundingRect(text).height() + 2 * bevel);
    }
    if (needed.width() <= widget->width() && needed.height() <= widget->height())
        return {};
    return QStringLiteral("%1 \"%2\": needs %3×%4 in %5×%6")
        .arg(widget->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(widget->width())
        .arg(widget->height());
}

}  // namespace

class TestTextFit : public QObject {
    Q_OBJECT

private slots:
    void fontsAreInstalled();
    void startScreen();
    void drillScreen_data();
    void drillScreen();
    void onlyTheTextsThatNeedItAreShrunk();
};

void TestTextFit::fontsAreInstalled()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans")});
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
}

void TestTextFit::startScreen()
{
    ScriptedRandom random;
    StartScreen start(random);
    MenuScreen& menu = start.menu;
    menu.show();
    namespace names = expected::startScreen;
    for (const char* name : {names::kInstruction, names::kHeading, names::kFooter})
        QVERIFY2(overflow(label(&menu, name), label(&menu, name)->text()).isEmpty(),
                 qPrintable(overflow(label(&menu, name), label(&menu, name)->text())));
    for (int n = 1; n <= 20; ++n)
        QVERIFY2(overflow(menu.choice(n), menu.choice(n)->text()).isEmpty(),
                 qPrintable(overflow(menu.choice(n), menu.choice(n)->text())));
}

void TestTextFit::drillScreen_data()
{
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 20; ++n)
        QTest::addRow("variant %d", n) << n;
}

void TestTextFit::drillScreen()
{
    QFETCH(int, n);
    ScriptedRandom random;
    StartScreen start(random);
    MenuScreen& menu = start.menu;
    menu.show();
    DrillScreen* drill = open(menu, n);

    QStringList problems;
    auto check = [&](const QWidget* widget, const QString& text) {
        const QString problem = overflow(widget, text);
        if (!problem.isEmpty())
            problems << problem;
    };
    for (const DrillItem& item : VariantBank::find(n)->items)
        check(promptLabel(drill), qtext(item.prompt));
    for (const char* grade : {"Учи правила!", "Оценка 3", "Оценка 4", "Оценка 5"})
        check(gradeLabel(drill), QString::fromUtf8(grade));
    for (QLabel* caption : {scoreCaptionLabel(drill), timeCaptionLabel(drill)})
        check(caption, caption->text());
    check(scoreLabel(drill), QStringLiteral("20"));
    check(secondsLabel(drill), QStringLiteral("86400"));
    for (QPushButton* button : {letterE(drill), letterI(drill), repeat(drill), exitButton(drill)})
        check(button, button->text());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestTextFit::onlyTheTextsThatNeedItAreShrunk()
{
    ScriptedRandom random;
    StartScreen start(random);
    MenuScreen& menu = start.menu;
    DrillScreen* drill = open(menu, 1);
    // Too wide at the size the layout names, so a little smaller...
    QVERIFY(scoreCaptionLabel(drill)->font().pixelSize() < 32);
    QVERIFY(scoreCaptionLabel(drill)->font().pixelSize() >= 28);
    QVERIFY(gradeLabel(drill)->font().pixelSize() < 32);
    QVERIFY(gradeLabel(drill)->font().pixelSize() >= 28);
    // ...while what fits keeps its size.
    QCOMPARE(timeCaptionLabel(drill)->font().pixelSize(), 32);
    QCOMPARE(exitButton(drill)->font().pixelSize(), 32);
    QVERIFY(repeat(drill)->font().pixelSize() < 32);
    QVERIFY(repeat(drill)->font().pixelSize() >= 29);
    QCOMPARE(letterE(drill)->font().pixelSize(), 64);
    QCOMPARE(label(&menu, expected::startScreen::kHeading)->font().pixelSize(), 32);
    QCOMPARE(menu.choice(17)->font().pixelSize(), 18);
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
