#pragma once

#include "twips.h"

#include <QFont>
#include <QRect>
#include <QStringList>

class QWidget;

// The face and size a layout names, as an installed sans-serif with Cyrillic.
// Sizes are fixed in logical pixels (at 96 dpi), so the texts keep their
// proportion to the controls whatever the screen's dpi setting.
QFont screenFont(LayoutFont layoutFont);

QRect pixelRect(const TwipRect& rect);

// True when text, in font, shows whole inside widget (a label, push button
// or radio button) at its present size.
bool textFits(const QWidget& widget, const QFont& font, const QString& text);

// Shrinks the widget's font by the least whole pixel size at which every one
// of texts fits; position and size stay as they are.
void shrinkFontToFit(QWidget& widget, const QStringList& texts);
