// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/drillscreens.h"
#include "app/menuscreen.h"
#include "app/owlicon.h"
#include "app/waylandexit.h"
#include "core/randomsource.h"
#include "screenkit/webpage.h"

#include <QApplication>
#include <QTimer>

namespace {

// The screens, from the start screen's showing to the program's end; they
// are gone when this returns.
int runScreens()
{
    ClockSeededRandom random;
    DrillScreens drillScreens(random);
    MenuScreen menu(drillScreens);
    menu.show();
    // The icon follows once the start screen is on its way, so it does not
    // hold up the first frame.
    QTimer::singleShot(0, &menu, [] { QApplication::setWindowIcon(owlIcon()); });
    return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[])
{
    prepareForPage();
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sorvenka.Sorvenka"));
    setUpInPage();
    const int code = runScreens();
    finishWaylandReads();
    return code;
}
