// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/drillscreens.h"
#include "app/menuscreen.h"
#include "app/owlicon.h"
#include "core/randomsource.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sorvenka.Sorvenka"));

    ClockSeededRandom random;
    DrillScreens drillScreens(random);
    MenuScreen menu(drillScreens);
    menu.show();
    // The icon follows once the start screen is on its way, so it does not
    // hold up the first frame.
    QTimer::singleShot(0, &menu, [] { QApplication::setWindowIcon(owlIcon()); });
    return QApplication::exec();
}
