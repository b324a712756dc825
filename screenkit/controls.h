// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "twips.h"

#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// A plain-text label that takes no focus, its text hanging from the top of
// its box as the layouts were drawn.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const TwipRect& rect, const QFont& font,
                  Qt::Alignment horizontal = Qt::AlignLeft);

// A push button that never becomes the default button, so Enter on another
// control does not press it.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, const TwipRect& rect,
                        const QFont& font);
