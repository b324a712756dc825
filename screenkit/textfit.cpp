// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenkit/textfit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

bool labelFits(const QLabel& label, const QFontMetrics& metrics, const QString& text)
{
    const QRect area = label.contentsRect();
    return metrics.horizontalAdvance(text) <= area.width() && metrics.height() <= area.height();
}

bool pushButtonFits(const QPushButton& button, const QFont& font, const QString& text)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(QPoint(), button.size());
    option.text = text;
    option.fontMetrics = QFontMetrics(font);
    const QStyle* style = button.style();
    // Across, the room the style itself asks for a caption, margins included;
    // up and down, the ink of the letters must clear the bevel (the line
    // spacing of a big single letter may not).
    const QSize wanted = style->sizeFromContents(
        QStyle::CT_PushButton, &option, QSize(option.fontMetrics.horizontalAdvance(text), option.fontMetrics.height()),
        &button);
    const QRect area = style->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return wanted.width() <= button.width() && option.fontMetrics.tightBoundingRect(text).height() <= area.height();
}

bool radioButtonFits(const QRadioButton& radio, const QFontMetrics& metrics, const QString& text)
{
    QStyleOptionButton option;
    option.initFrom(&radio);
    option.rect = QRect(QPoint(), radio.size());
    // The style's own sizeHint adds room for a focus frame around the text;
    // the text itself must fit beside the indicator.
    const QRect area = radio.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &radio);
    return metrics.horizontalAdvance(text) <= area.width() && metrics.height() <= area.height();
}

}  // namespace

bool textFits(const QWidget& widget, const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return labelFits(*label, metrics, text);
    if (const auto* radio = qobject_cast<const QRadioButton*>(&widget))
        return radioButtonFits(*radio, metrics, text);
    if (const auto* button = qobject_cast<const QPushButton*>(&widget))
        return pushButtonFits(*button, font, text);
    return true;
}

void shrinkFontToFit(QWidget& widget, const QStringList& texts)
{
    QFont font = widget.font();
    auto allFit = [&] {
        for (const QString& text : texts)
            if (!textFits(widget, font, text))
                return false;
        return true;
    };
    while (font.pixelSize() > 1 && !allFit())
        font.setPixelSize(font.pixelSize() - 1);
    widget.setFont(font);
}
