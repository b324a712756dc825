// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/variantnumber.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QRadioButton;
class DrillScreen;
class DrillScreens;

// The start screen: the 20 variant choices. A left press on a choice shows
// that variant's drill screen, which the program creates on first request.
class MenuScreen : public QWidget {
    Q_OBJECT

public:
    explicit MenuScreen(DrillScreens& drillScreens, QWidget* parent = nullptr);
    ~MenuScreen() override;

    // The drill screen of variant 1..20, or nullptr while it was never chosen
    // (and for any other number).
    DrillScreen* drillScreen(int number) const;
    // Choice 1..20, or nullptr for any other number.
    QRadioButton* choice(int number) const;
    // What a left press on choice 1..20 does: this screen gives way to that
    // variant's drill screen. Nothing for any other number.
    void openVariant(int number);

public slots:
    // Hides every window, stops every timer and leaves the event loop.
    void endProgram();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void adopt(DrillScreen* screen);

    DrillScreens& drillScreens_;
    QButtonGroup* choices_ = nullptr;
    std::array<QRadioButton*, kVariantCount> choiceButtons_{};
};
