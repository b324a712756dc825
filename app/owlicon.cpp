// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "owlicon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon owlIcon()
{
    QSvgRenderer picture(QStringLiteral(":/owl.svg"));
    picture.setAspectRatioMode(Qt::KeepAspectRatio);
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        picture.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
