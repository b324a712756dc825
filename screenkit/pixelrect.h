// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/twips.h"

#include <QRect>

// A layout's rectangle in the logical pixels widgets are placed by.
QRect pixelRect(const TwipRect& rect);
