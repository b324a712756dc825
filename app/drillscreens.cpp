// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/drillscreens.h"

#include "content/drilllayout.h"
#include "content/variantbank.h"
#include "drill/drillscreen.h"

// Makes drill screens on demand and keeps each in the slot of its variant, so a later request
// finds the same object. The created signal goes out before the caller gets the new screen, which
// lets listeners connect to it first.
DrillScreens::DrillScreens(RandomSource& random, QObject* parent) : QObject(parent), random_(random) {}

DrillScreens::~DrillScreens() = default;

DrillScreen* DrillScreens::screen(int number)
{
    const DrillVariant* variant = VariantBank::find(number);
    const DrillLayout* layout = drillLayout(number);
    if (!variant || !layout)
        return nullptr;
    // A reference, so that the assignment below fills the slot itself.
    auto& screen = screens_[*variantSlot(number)];
    if (!screen) {
        screen = std::make_unique<DrillScreen>(*variant, *layout, random_);
        emit created(screen.get());
    }
    return screen.get();
}

DrillScreen* DrillScreens::existing(int number) const
{
    const auto slot = variantSlot(number);
    return slot ? screens_[*slot].get() : nullptr;
}

void DrillScreens::closeAll()
{
    for (auto& screen : screens_) {
        // Slots of variants never opened are still null.
        if (screen) {
            screen->stopSecondsCount();
            screen->hide();
        }
    }
}
