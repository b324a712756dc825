#include "progresssquare.h"

#include "drillview.h"

#include <QPainter>

namespace {

QString stateText(const QColor& color)
{
    if (color == QColor(kRightColor.red, kRightColor.green, kRightColor.blue))
        return QStringLiteral("верно");
    if (color == QColor(kWrongColor.red, kWrongColor.green, kWrongColor.blue))
        return QStringLiteral("неверно");
    return QStringLiteral("нет ответа");
}

}  // namespace

ProgressSquare::ProgressSquare(int number, QWidget* parent) : QWidget(parent), number_(number)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFill(fill_);
}

void ProgressSquare::setFill(const QColor& color)
{
    fill_ = color;
    setAccessibleName(QStringLiteral("Ответ %1: %2").arg(number_).arg(stateText(color)));
    update();
}

void ProgressSquare::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A cosmetic one-pixel pen inside the widget's edge, so neighbours that
    // overlap by a pixel share one border line at any scale.
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
    const qreal border = 1.0;
    painter.fillRect(QRectF(rect()).adjusted(border, border, -border, -border), fill_);
}
