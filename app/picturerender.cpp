// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time tool: the start screen's picture as bitmaps for the screens the
// program may meet, so that the program needs no SVG renderer, in PAM files
// (app/pamimage.h), so that it needs no image reader either; and the window
// icon, so that the program does not scale the picture on its way to the
// first frame.
//
//   sorvenka-picturerender PICTURE.svg OUTDIR PERCENT... [--window-icon SIZE...]
//
// writes OUTDIR/<PERCENT>.pam: the picture at its own size scaled by
// PERCENT / 100, drawn exactly as an SVG widget of that size would draw it
// on a screen of that device-pixel ratio. A fractional size is rounded up
// and the part of the last pixel that the picture does not cover stays
// transparent, as on the screen. With --window-icon it writes
// OUTDIR/icon/<SIZE>.pam as well: the 100 % bitmap scaled smoothly into a
// SIZE × SIZE square, whole, its aspect kept, centred on a transparent
// ground.

#include "app/pamimage.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "sorvenka-picturerender: %s\n", qPrintable(message));
    std::exit(1);
}

int number(const QString& text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        fail(QStringLiteral("%1 is not a number from %2 to %3").arg(text).arg(low).arg(high));
    return value;
}

QImage bitmap(QSvgRenderer& picture, int percent)
{
    const QSize size = picture.defaultSize();
    const double ratio = percent / 100.0;
    QImage image(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    picture.render(&painter, QRectF(QPointF(), size));
    return image;
}

// From the 100 % bitmap as the program reads it.
QImage windowIcon(const QImage& picture, int size)
{
    const QImage fitted = picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawImage((size - fitted.width()) / 2, (size - fitted.height()) / 2, fitted);
    return icon;
}

void write(const QString& path, const QImage& image)
{
    if (!writePam(path, image))
        fail(QStringLiteral("cannot write %1").arg(path));
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QStringList percents = QGuiApplication::arguments();
    if (percents.size() < 4)
        fail(QStringLiteral("usage: sorvenka-picturerender PICTURE.svg OUTDIR PERCENT... [--window-icon SIZE...]"));
    const QString source = percents.takeAt(1);
    const QDir out(percents.takeAt(1));
    percents.removeFirst();
    const qsizetype iconOption = percents.indexOf(QStringLiteral("--window-icon"));
    const QStringList iconSizes = iconOption < 0 ? QStringList() : percents.mid(iconOption + 1);
    if (iconOption >= 0)
        percents.resize(iconOption);

    QSvgRenderer picture(source);
    if (!picture.isValid())
        fail(QStringLiteral("cannot render %1").arg(source));
    out.mkpath(QStringLiteral("icon"));
    for (const QString& percent : percents)
        write(out.filePath(QStringLiteral("%1.pam").arg(percent)), bitmap(picture, number(percent, 100, 800)));
    if (iconSizes.isEmpty())
        return 0;
    const QImage whole = bitmap(picture, 100).convertToFormat(QImage::Format_ARGB32);
    for (const QString& size : iconSizes)
        write(out.filePath(QStringLiteral("icon/%1.pam").arg(size)), windowIcon(whole, number(size, 1, 256)));
    return 0;
}
