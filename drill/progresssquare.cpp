// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/progresssquare.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

struct MarkLook {
    QColor fill;
    // What a screen reader is told of the square.
    QString state;
};

MarkLook look(SquareMark mark)
{
    switch (mark) {
    case SquareMark::Right: return {QColor(0, 255, 0), QStringLiteral("верно")};
    case SquareMark::Wrong: return {QColor(255, 0, 0), QStringLiteral("неверно")};
    case SquareMark::Unanswered: break;
    }
    return {QColor(255, 255, 255), QStringLiteral("нет ответа")};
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
    const MarkLook shown = look(mark);
    mark_ = mark;
    fill_ = shown.fill;
    setAccessibleName(QStringLiteral("Ответ %1: %2").arg(number_).arg(shown.state));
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
