// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontfamilies.h"

QStringList screenFontFamilies()
{
    // Liberation Sans has the metrics of Arial and of the classic UI face;
    // DejaVu Sans covers systems without it.
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
}
