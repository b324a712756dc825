// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/variantnumber.h"

#include <QObject>

#include <array>
#include <memory>

class DrillScreen;
class RandomSource;

// The program's drill screens: each is created on the first request for its
// variant and the same object is given on every later one, until the
// program ends. They share the program's one generator.
class DrillScreens : public QObject {
    Q_OBJECT

public:
    explicit DrillScreens(RandomSource& random, QObject* parent = nullptr);
    ~DrillScreens() override;

    // The screen of variant 1..20, created (and its load run) if need be;
    // nullptr, and nothing created, for any other number.
    DrillScreen* screen(int number);
    // The screen of variant number if it was ever created, else nullptr.
    DrillScreen* existing(int number) const;

    // Stops every timer and hides every screen, as the program ends.
    void closeAll();

signals:
    void created(DrillScreen* screen);

private:
    RandomSource& random_;
    std::array<std::unique_ptr<DrillScreen>, kVariantCount> screens_;
};
