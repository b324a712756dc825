// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/owlicon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

QIcon owlIcon()
{
    // The start screen's picture, whole and centred in each square.
    const QImage picture(QStringLiteral(":/owl/100.png"));
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        const QImage fitted = picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.drawImage((size - fitted.width()) / 2, (size - fitted.height()) / 2, fitted);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
