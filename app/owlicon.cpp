// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/owlicon.h"

#include "app/pamimage.h"

#include <QDir>
#include <QPixmap>

QIcon owlIcon()
{
    // The bitmaps made at build time (picturerender.cpp), one per size.
    QIcon icon;
    const QDir dir(QStringLiteral(":/owlicon"));
    for (const QString& name : dir.entryList(QDir::Files))
        icon.addPixmap(QPixmap::fromImage(readPam(dir.filePath(name))));
    return icon;
}
