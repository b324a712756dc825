// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <vector>

// A picture shown at its own size from bitmaps made for several device-pixel
// ratios: directory/<percent>.pam, e.g. 100.pam, 150.pam (app/pamimage.h).
// Each paint draws the bitmap made for the ratio it paints at, pixel for
// pixel; at a ratio without one, the next larger bitmap is scaled down once
// and kept. A bitmap is read when it is first needed. On the accessibility
// bus the picture is a graphic with a name and a description.
class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(const QString& directory, QWidget* parent = nullptr);

    // The picture's size in logical pixels: that of its 100 % bitmap.
    QSize pictureSize() const;
    // The ratios there are bitmaps for, in increasing order.
    std::vector<qreal> ratios() const;
    // The bitmap each paint at this ratio draws, its device-pixel ratio set.
    QPixmap bitmapFor(qreal ratio) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Bitmap {
        qreal ratio = 1;
        QString path;
        mutable QPixmap pixmap;  // read on first use
    };
    const QPixmap& loaded(const Bitmap& bitmap) const;

    std::vector<Bitmap> bitmaps_;  // by increasing ratio
    QSize pictureSize_;
    mutable QPixmap scaled_;  // the last one scaled for a ratio without a bitmap
};
