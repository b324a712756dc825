// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenkit/screenfont.h"

#include "screenkit/fontfamilies.h"

#include <cmath>

namespace {

constexpr double kPixelsPerPoint = 96.0 / 72.0;

}  // namespace

QFont screenFont(LayoutFont layoutFont)
{
    QFont font;
    font.setFamilies(screenFontFamilies(layoutFont.face));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    font.setPixelSize(static_cast<int>(std::lround(layoutFont.points * kPixelsPerPoint)));
    return font;
}
