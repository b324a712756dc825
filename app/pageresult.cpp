// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pageresult.h"

#include "app/drillscreens.h"
#include "drill/drillscreen.h"
#include "screenkit/webpage.h"

// Connects at each screen's creation, so it must be called before the first screen is requested:
// those already made are not announced again.
void handResultsToPage(DrillScreens& drillScreens)
{
    QObject::connect(&drillScreens, &DrillScreens::created, &drillScreens, [](DrillScreen* screen) {
        QObject::connect(screen, &DrillScreen::resultTextChanged, screen, &showResultInPage);
    });
}
