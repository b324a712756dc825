// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/menuscreen.h"

#include "app/drillscreens.h"
#include "app/menulayout.h"
#include "app/pictureview.h"
#include "content/captions.h"
#include "drill/drillscreen.h"
#include "screenkit/controls.h"
#include "screenkit/leftpress.h"
#include "screenkit/pixelrect.h"
#include "screenkit/screenfont.h"
#include "screenkit/textfit.h"
#include "screenkit/toqstring.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>

namespace {

// Lays out the start screen and passes control between it and the drill screens. A press on a
// choice and a variant from the command line both go through openVariant, which hides this window
// and shows the drill screen. A newly announced drill screen is wired back by adopt, so that its
// signals show this window again or end the program. The drill screens are held by reference only,
// so their owner must outlive this window; runScreens() declares it first for that.
const QString kOwlDescription = QStringLiteral("Серая сова с жёлтыми глазами читает оранжевую книгу");

}  // namespace

MenuScreen::MenuScreen(DrillScreens& drillScreens, QWidget* parent) : QWidget(parent), drillScreens_(drillScreens)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(toQString(kProgramName));
    setFixedSize(toPixels(kClientWidthTwips), toPixels(kClientHeightTwips));
    // Set before the controls are built: the footer takes font(), and the choices inherit it.
    setFont(screenFont(menu::kWindowFont));
    buildControls();
    // A drill screen announced before this connection would have no way back to the start screen.
    connect(&drillScreens_, &DrillScreens::created, this, &MenuScreen::adopt);
}

MenuScreen::~MenuScreen() = default;

void MenuScreen::buildControls()
{
    QLabel* heading = makeLabel(this, "Label2", toQString(kStartHeading), menu::kHeading,
                                screenFont(menu::kHeadingFont), Qt::AlignHCenter);
    QFont underlined = screenFont(menu::kInstructionFont);
    underlined.setUnderline(true);
    QLabel* instruction = makeLabel(this, "Label1", toQString(kChoicePrompt), menu::kInstruction, underlined);

    choices_ = new QButtonGroup(this);
    choices_->setExclusive(true);
    for (int n = 1; n <= kVariantCount; ++n) {
        auto* choice = new LeftPressChoice(QString::number(n), this);
        choice->setObjectName(QStringLiteral("Option%1").arg(n));
        // For n = 17, row 3 and column 1 give left 1920, top 3960, width 855 and height 495, in
        // twips until pixelRect converts them.
        choice->setGeometry(pixelRect(menu::choiceRect(n)));
        connect(choice, &LeftPressChoice::leftPressed, this, [this, n] { openVariant(n); });
        choices_->addButton(choice, n);
        choiceButtons_[*variantSlot(n)] = choice;
    }
    // Needs choiceButtons_ filled, as choice() reads it. The 20 choices make 19 pairs: 2 to 3
    // first, and later 5 to 1 and 1 to 6.
    for (int k = 0; k + 1 < kVariantCount; ++k)
        setTabOrder(choice(menu::kFocusOrder[k]), choice(menu::kFocusOrder[k + 1]));

    auto* owl = new PictureView(QStringLiteral(":/owl"), this);
    owl->setObjectName(QStringLiteral("Image1"));
    owl->setGeometry(pixelRect(menu::kPicture));
    owl->setAccessibleName(toQString(kOwlName));
    owl->setAccessibleDescription(kOwlDescription);

    QLabel* footer = makeLabel(this, "Label3", toQString(kStartHint), menu::kFooter, font());

    for (QLabel* label : {heading, instruction, footer})
        shrinkFontToFit(*label, {label->text()});
    for (QRadioButton* choice : choiceButtons_)
        shrinkFontToFit(*choice, {choice->text()});
    // The keyboard starts on choice 2, the head of the focus order.
    choice(menu::kFocusOrder[0])->setFocus();
}

DrillScreen* MenuScreen::drillScreen(int number) const { return drillScreens_.existing(number); }

QRadioButton* MenuScreen::choice(int number) const
{
    const auto slot = variantSlot(number);
    return slot ? choiceButtons_[*slot] : nullptr;
}

void MenuScreen::openVariant(int number)
{
    // Choices and drill screens are found by the same numbers, 1..20.
    QRadioButton* chosen = choice(number);
    // Checked before hide(), so a number outside 1..20 leaves the start screen as it was.
    if (!chosen)
        return;
    hide();
    DrillScreen* screen = drillScreens_.screen(number);
    screen->show();
    screen->startSecondsCount();
    // Keeps the choice marked for when the start screen is shown again, also if the variant came
    // from the command line.
    chosen->setChecked(true);
}

void MenuScreen::adopt(DrillScreen* screen)
{
    connect(screen, &DrillScreen::startScreenRequested, this, &QWidget::show);
    connect(screen, &DrillScreen::exitRequested, this, &MenuScreen::endProgram);
}

void MenuScreen::endProgram()
{
    drillScreens_.closeAll();
    hide();
    QCoreApplication::exit(0);
}

void MenuScreen::closeEvent(QCloseEvent* event)
{
    // Closing the start screen ends the program rather than leaving hidden
    // drill screens running with no window.
    event->accept();
    endProgram();
}
