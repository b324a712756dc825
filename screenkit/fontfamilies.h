// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/twips.h"

#include <QStringList>

// The installed faces the screens' texts are set in, the first one present
// winning. The layouts' sizes and the fitting of the texts assume metrics
// like these.
QStringList screenFontFamilies(FontFace face);
