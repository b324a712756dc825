// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time tool: the start screen's picture as bitmaps for the screens the
// program may meet, so that the program needs no SVG renderer.
//
//   sorvenka-picturerender PICTURE.svg OUTDIR PERCENT...
//
// writes OUTDIR/<PERCENT>.png: the picture at its own size scaled by
// PERCENT / 100, drawn exactly as an SVG widget of that size would draw it
// on a screen of that device-pixel ratio. A fractional size is rounded up
// and the part of the last pixel that the picture does not cover stays
// transparent, as on the screen.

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

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4)
        fail(QStringLiteral("usage: sorvenka-picturerender PICTURE.svg OUTDIR PERCENT..."));
    QSvgRenderer picture(args[1]);
    if (!picture.isValid())
        fail(QStringLiteral("cannot render %1").arg(args[1]));
    const QSize size = picture.defaultSize();
    QDir().mkpath(args[2]);

    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int percent = args[i].toInt(&ok);
        if (!ok || percent < 100 || percent > 800)
            fail(QStringLiteral("bad scale %1 %").arg(args[i]));
        const double ratio = percent / 100.0;
        QImage image(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setDevicePixelRatio(ratio);
        {
            QPainter painter(&image);
            picture.render(&painter, QRectF(QPointF(), size));
        }
        const QString path = QStringLiteral("%1/%2.png").arg(args[2]).arg(percent);
        if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG"))
            fail(QStringLiteral("cannot write %1").arg(path));
    }
    return 0;
}
