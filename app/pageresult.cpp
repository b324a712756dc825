// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pageresult.h"

#include "app/drillscreens.h"
#include "drill/drillscreen.h"

#ifdef Q_OS_WASM
#include <emscripten/val.h>

namespace {

void tellPage(const QString& result)
{
    using emscripten::val;
    val options = val::object();
    options.set("detail", result.toStdString());
    val::global("document")
        .call<bool>("dispatchEvent", val::global("CustomEvent").new_(std::string("sorvenka-result"), options));
}

}  // namespace
#endif

void handResultsToPage([[maybe_unused]] DrillScreens& drillScreens)
{
#ifdef Q_OS_WASM
    QObject::connect(&drillScreens, &DrillScreens::created, &drillScreens, [](DrillScreen* screen) {
        QObject::connect(screen, &DrillScreen::resultTextChanged, screen, &tellPage);
    });
#endif
}
