// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop icons made at build time: each is the start screen's owl, whole,
// unstretched and centred in a square, on a transparent ground.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <cmath>

namespace {

const QString iconDir = QStringLiteral(SORVENKA_ICON_DIR);
const QString appId = QStringLiteral(SORVENKA_APP_ID);

QString pngPath(int size) { return QStringLiteral("%1/%2x%2/apps/%3.png").arg(iconDir).arg(size).arg(appId); }

QString svgPath() { return QStringLiteral("%1/scalable/apps/%2.svg").arg(iconDir, appId); }

QImage onWhite(const QImage& icon)
{
    QImage out(icon.size(), QImage::Format_ARGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, 0, icon);
    return out;
}

// The picture as the start screen shows it, drawn at its own aspect into the
// middle of a white square of the given size: what the icon must look like
// once it is put on white.
QImage expectedOnWhite(int size)
{
    QSvgRenderer picture(QStringLiteral(SORVENKA_PICTURE));
    const QSizeF natural = picture.viewBoxF().size();
    const double width = size * natural.width() / natural.height();
    QImage out(size, size, QImage::Format_ARGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.render(&painter, QRectF((size - width) / 2, 0, width, size));
    return out;
}

struct Difference {
    double mean = 0;
    int worst = 0;
};

Difference compare(const QImage& a, const QImage& b)
{
    Difference d;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (int c :
                 {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) {
                sum += c;
                d.worst = qMax(d.worst, c);
            }
        }
    }
    d.mean = double(sum) / (3.0 * a.width() * a.height());
    return d;
}

// Points on the square that lie outside the owl: the canvas corners, and
// spots inside the picture's own rectangle where it has only its backdrop.
QList<QPointF> emptySpots()
{
    return {{0, 0}, {0.999, 0}, {0, 0.999}, {0.999, 0.999}, {0.1, 0.02}, {0.9, 0.02}, {0.1, 0.98}, {0.9, 0.98}};
}

}  // namespace

class TestPackagingIcons : public QObject {
    Q_OBJECT

private slots:
    void rendering_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::addRow("png %d", size) << pngPath(size) << size;
        // The scalable icon is drawn by whoever shows it, at any size.
        for (int size : {16, 48, 256})
            QTest::addRow("svg at %d", size) << svgPath() << size;
    }

    void rendering()
    {
        QFETCH(QString, path);
        QFETCH(int, size);

        QImage icon;
        if (path.endsWith(u".svg")) {
            QSvgRenderer renderer(path);
            QVERIFY2(renderer.isValid(), qPrintable(path));
            const QSizeF box = renderer.viewBoxF().size();
            QCOMPARE(box.width(), box.height());
            QCOMPARE(renderer.defaultSize().width(), renderer.defaultSize().height());
            icon = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
            icon.fill(Qt::transparent);
            QPainter painter(&icon);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter);
        } else {
            QVERIFY2(icon.load(path), qPrintable(path));
            QCOMPARE(icon.size(), QSize(size, size));
            QVERIFY(icon.hasAlphaChannel());
        }

        for (const QPointF& spot : emptySpots()) {
            const QPoint pixel(int(spot.x() * size), int(spot.y() * size));
            QVERIFY2(qAlpha(icon.pixel(pixel)) == 0,
                     qPrintable(QStringLiteral("pixel (%1, %2) is not transparent").arg(pixel.x()).arg(pixel.y())));
        }
        // The owl's body in the middle is solid.
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);

        // Stretching, shifting or scaling the picture, or losing part of it,
        // moves whole edges and shows up well above rounding noise.
        const Difference d = compare(onWhite(icon), expectedOnWhite(size));
        QVERIFY2(d.mean < 0.5 && d.worst < 32,
                 qPrintable(QStringLiteral("mean difference %1, worst %2").arg(d.mean).arg(d.worst)));
    }
};

QTEST_MAIN(TestPackagingIcons)
#include "tst_packaging_icons.moc"
