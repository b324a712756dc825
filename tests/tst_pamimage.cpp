// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start screen's picture goes through PAM files instead of PNG: what
// comes back must be the very image a PNG file gives, and a damaged file
// must give nothing rather than a wrong picture.
#include "app/pamimage.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every alpha level with colours that unpremultiplying rounds, drawn
// premultiplied as the build tool draws; 256 × 3 so that rows are not a
// multiple of 16 bytes.
QImage everyAlpha()
{
    QImage image(256, 3, QImage::Format_ARGB32_Premultiplied);
    for (int a = 0; a < 256; ++a) {
        image.setPixel(a, 0, qPremultiply(qRgba(255, 128, 1, a)));
        image.setPixel(a, 1, qPremultiply(qRgba(a, 255 - a, a / 2, a)));
        image.setPixel(a, 2, qPremultiply(qRgba(7, 200, 93, a)));
    }
    return image;
}

QImage throughPng(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return QImage::fromData(png, "PNG");
}

QByteArray header(int width, int height)
{
    return QStringLiteral("P7\nWIDTH %1\nHEIGHT %2\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n")
        .arg(width)
        .arg(height)
        .toLatin1();
}

}  // namespace

class TestPamImage : public QObject {
    Q_OBJECT

private slots:
    void readsWhatAPngGives();
    void rejectsOtherFiles_data();
    void rejectsOtherFiles();

private:
    QTemporaryDir dir_;
};

void TestPamImage::readsWhatAPngGives()
{
    const QString path = dir_.filePath(QStringLiteral("picture.pam"));
    const QImage picture = everyAlpha();
    QVERIFY(writePam(path, picture));
    QCOMPARE(readPamSize(path), QSize(256, 3));
    const QImage read = readPam(path);
    const QImage png = throughPng(picture);
    QCOMPARE(read.format(), png.format());
    QCOMPARE(read, png);
}

void TestPamImage::rejectsOtherFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("readable");
    const QByteArray pixels(2 * 3 * 4, '\x7f');
    // The good file, that the others differ from.
    QTest::newRow("good") << header(2, 3) + pixels << true;
    QTest::newRow("a pixel short") << header(2, 3) + pixels.chopped(4) << false;
    QTest::newRow("a byte over") << header(2, 3) + pixels + '\0' << false;
    QTest::newRow("no pixels") << header(2, 3) << false;
    QTest::newRow("not PAM") << QByteArray("P6\n2 3\n255\n") + pixels.left(18) << false;
    QTest::newRow("no end of header") << header(2, 3).replace("ENDHDR", "ENDHDX") + pixels << false;
    QTest::newRow("three channels") << header(2, 3).replace("DEPTH 4", "DEPTH 3") + pixels.left(18) << false;
    QTest::newRow("16-bit") << header(2, 3).replace("MAXVAL 255", "MAXVAL 65535") + pixels + pixels << false;
    QTest::newRow("grey with alpha") << header(2, 3).replace("RGB_ALPHA", "GRAYSCALE_ALPHA") + pixels << false;
    QTest::newRow("no width") << header(0, 3) + pixels << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestPamImage::rejectsOtherFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, readable);
    const QString path = dir_.filePath(QStringLiteral("%1.pam").arg(QTest::currentDataTag()));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(file), file.size());
    out.close();
    QCOMPARE(!readPam(path).isNull(), readable);
    QCOMPARE(readPamSize(path), readable ? QSize(2, 3) : QSize());
}

QTEST_MAIN(TestPamImage)
#include "tst_pamimage.moc"
