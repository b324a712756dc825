// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/twips.h"

#include <QFont>
#include <QPushButton>
#include <QString>

class QLabel;
class QWidget;

// A plain-text label that takes no focus, its text hanging from the top of
// its box as the layouts were drawn.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const TwipRect& rect, const QFont& font,
                  Qt::Alignment horizontal = Qt::AlignLeft);

// Names, places and sets the font of a push button, and keeps it from ever
// becoming the default button, so Enter on another control does not press it.
void setUpButton(QPushButton& button, const char* name, const TwipRect& rect, const QFont& font);

// A push button, or a kind of one made from its caption and parent, set up so.
template <typename Button = QPushButton>
Button* makeButton(QWidget* parent, const char* name, const QString& text, const TwipRect& rect, const QFont& font)
{
    auto* button = new Button(text, parent);
    setUpButton(*button, name, rect, font);
    return button;
}
