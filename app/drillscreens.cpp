// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drillscreens.h"

#include "drilllayout.h"
#include "drillscreen.h"
#include "variantbank.h"

namespace {

bool inRange(int number) { return number >= 1 && number <= kVariantCount; }

std::size_t slot(int number) { return static_cast<std::size_t>(number - 1); }

}  // namespace

DrillScreens::DrillScreens(RandomSource& random, QObject* parent) : QObject(parent), random_(random) {}

DrillScreens::~DrillScreens() = default;

DrillScreen* DrillScreens::screen(int number)
{
    const DrillVariant* variant = VariantBank::find(number);
    const DrillLayout* layout = drillLayout(number);
    if (!variant || !layout)
        return nullptr;
    auto& screen = screens_[slot(number)];
    if (!screen) {
        screen = std::make_unique<DrillScreen>(*variant, *layout, random_);
        emit created(screen.get());
    }
    return screen.get();
}

DrillScreen* DrillScreens::existing(int number) const
{
    return inRange(number) ? screens_[slot(number)].get() : nullptr;
}

void DrillScreens::closeAll()
{
    for (auto& screen : screens_) {
        if (screen) {
            screen->stopSecondsCount();
            screen->hide();
        }
    }
}
