// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QStringList>

class QWidget;

// True when text, in font, shows whole inside widget (a label, push button
// or radio button) at its present size.
bool textFits(const QWidget& widget, const QFont& font, const QString& text);

// Shrinks the widget's font by the least whole pixel size at which every one
// of texts fits; position and size stay as they are.
void shrinkFontToFit(QWidget& widget, const QStringList& texts);
