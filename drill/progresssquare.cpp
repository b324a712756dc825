// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/progresssquare.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

QString stateText(Rgb color)
{
    if (color == kRightColor)
        return QStringLiteral("верно");
    if (color == kWrongColor)
        return QStringLiteral("неверно");
    return QStringLiteral("нет ответа");
}

}  // namespace

ProgressSquare::ProgressSquare(int number, QWidget* parent) : QWidget(parent), number_(number)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFill(kUnansweredColor);
}

void ProgressSquare::setFill(Rgb color)
{
    fill_ = QColor(color.red, color.green, color.blue);
    setAccessibleName(QStringLiteral("Ответ %1: %2").arg(number_).arg(stateText(color)));
    update();
}

bool ProgressSquare::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || toolTip().isEmpty())
        return QWidget::event(event);
    // A tip hung from the pointer would hide the lower part of a square this
    // small; hung from its bottom edge it stays clear of it at any scale.
    const int x = static_cast<QHelpEvent*>(event)->pos().x();
    QToolTip::showText(mapToGlobal(QPoint(x, height())), toolTip(), this, rect());
    return true;
}

void ProgressSquare::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The border is the widget's own edge pixel, so neighbours that overlap
    // by a pixel share one border line at any scale.
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
    const qreal border = 1.0;
    painter.fillRect(QRectF(rect()).adjusted(border, border, -border, -border), fill_);
}
