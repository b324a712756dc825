// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "twips.h"

#include <QFont>
#include <QRect>
#include <QStringList>

class QLabel;
class QWidget;

// The face and size a layout names, as an installed sans-serif with Cyrillic.
// Sizes are fixed in logical pixels (at 96 dpi), so the texts keep their
// proportion to the controls whatever the screen's dpi setting.
QFont screenFont(LayoutFont layoutFont);

QRect pixelRect(const TwipRect& rect);

// A plain-text label that takes no focus, its text hanging from the top of
// its box as the layouts were drawn.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const TwipRect& rect, const QFont& font,
                  Qt::Alignment horizontal = Qt::AlignLeft);

// True when text, in font, shows whole inside widget (a label, push button
// or radio button) at its present size.
bool textFits(const QWidget& widget, const QFont& font, const QString& text);

// Shrinks the widget's font by the least whole pixel size at which every one
// of texts fits; position and size stay as they are.
void shrinkFontToFit(QWidget& widget, const QStringList& texts);
