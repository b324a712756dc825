// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/twips.h"

#include <QFont>

// The face and size a layout names, as an installed sans-serif with Cyrillic.
// Sizes are fixed in logical pixels (at 96 dpi), so the texts keep their
// proportion to the controls whatever the screen's dpi setting.
QFont screenFont(LayoutFont layoutFont);
