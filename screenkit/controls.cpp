// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenkit/controls.h"

#include "screenkit/pixelrect.h"

#include <QLabel>

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const TwipRect& rect, const QFont& font,
                  Qt::Alignment horizontal)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(pixelRect(rect));
    label->setFont(font);
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

void setUpButton(QPushButton& button, const char* name, const TwipRect& rect, const QFont& font)
{
    button.setObjectName(QLatin1String(name));
    button.setGeometry(pixelRect(rect));
    button.setFont(font);
    button.setAutoDefault(false);
}
