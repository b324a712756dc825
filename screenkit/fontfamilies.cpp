// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenkit/fontfamilies.h"

QStringList screenFontFamilies(FontFace face)
{
#ifdef Q_OS_WIN
    // Windows has both faces the layouts name: Arial itself, and Microsoft
    // Sans Serif, the TrueType successor of the bitmap-only MS Sans Serif.
    const QString own = face == FontFace::Arial ? QStringLiteral("Arial") : QStringLiteral("Microsoft Sans Serif");
    return {own, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
#else
    // Liberation Sans has the metrics of Arial and of the classic UI face;
    // DejaVu Sans covers systems without it.
    Q_UNUSED(face);
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
#endif
}
