// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/progresssquare.h"

#include "core/runtext.h"
#include "screenkit/toqstring.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

QColor fillOf(SquareMark mark)
{
    switch (mark) {
    case SquareMark::Right: return QColor(0, 255, 0);
    case SquareMark::Wrong: return QColor(255, 0, 0);
    case SquareMark::Unanswered: break;
    }
    return QColor(255, 255, 255);
}

}  // namespace

ProgressSquare::ProgressSquare(int number, QWidget* parent) : QWidget(parent), number_(number)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    show(SquareMark::Unanswered);
}

void ProgressSquare::setMark(SquareMark mark)
{
    // A screen reader hears of a change only.
    if (mark != mark_)
        show(mark);
}

void ProgressSquare::show(SquareMark mark)
{
    mark_ = mark;
    fill_ = fillOf(mark);
    setAccessibleName(toQString(squareName(number_, mark)));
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
