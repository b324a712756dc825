// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pictureview.h"

#include <QAccessibleWidget>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("PictureView") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

// Ratios differ from their nominal value by rounding only (1.25 from a
// 120 dpi screen, say).
bool sameRatio(qreal a, qreal b) { return std::abs(a - b) < 0.005; }

}  // namespace

PictureView::PictureView(const QString& directory, QWidget* parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    const QDir dir(directory);
    for (const QString& name : dir.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        bool ok = false;
        const int percent = QStringView(name).chopped(4).toInt(&ok);
        if (ok && percent > 0)
            bitmaps_.push_back({percent / 100.0, dir.filePath(name), {}});
    }
    std::sort(bitmaps_.begin(), bitmaps_.end(), [](const Bitmap& a, const Bitmap& b) { return a.ratio < b.ratio; });
    for (const Bitmap& bitmap : bitmaps_)
        if (sameRatio(bitmap.ratio, 1))
            pictureSize_ = QImageReader(bitmap.path).size();

    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

QSize PictureView::pictureSize() const { return pictureSize_; }

QSize PictureView::sizeHint() const { return pictureSize_; }

std::vector<qreal> PictureView::ratios() const
{
    std::vector<qreal> result;
    for (const Bitmap& bitmap : bitmaps_)
        result.push_back(bitmap.ratio);
    return result;
}

const QPixmap& PictureView::loaded(const Bitmap& bitmap) const
{
    if (bitmap.pixmap.isNull()) {
        bitmap.pixmap.load(bitmap.path);
        bitmap.pixmap.setDevicePixelRatio(bitmap.ratio);
    }
    return bitmap.pixmap;
}

QPixmap PictureView::bitmapFor(qreal ratio) const
{
    if (bitmaps_.empty() || pictureSize_.isEmpty())
        return {};
    const auto larger = std::find_if(bitmaps_.begin(), bitmaps_.end(), [ratio](const Bitmap& bitmap) {
        return bitmap.ratio >= ratio || sameRatio(bitmap.ratio, ratio);
    });
    if (larger != bitmaps_.end() && sameRatio(larger->ratio, ratio))
        return loaded(*larger);
    if (!scaled_.isNull() && sameRatio(scaled_.devicePixelRatio(), ratio))
        return scaled_;

    // Scaling down from the next larger bitmap keeps the detail; beyond the
    // largest, scaling up is the best there is.
    const QPixmap& source = loaded(larger != bitmaps_.end() ? *larger : bitmaps_.back());
    QImage image(int(std::ceil(pictureSize_.width() * ratio)), int(std::ceil(pictureSize_.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio);
    {
        // Each logical pixel of the source onto the same logical pixel here.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QPointF(0, 0), source);
    }
    scaled_ = QPixmap::fromImage(image);
    return scaled_;
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The scale this paint really has: the screen's ratio, or the target's
    // when the widget is rendered into an image.
    const qreal ratio = painter.deviceTransform().m11();
    painter.drawPixmap(QPointF(0, 0), bitmapFor(ratio));
}
