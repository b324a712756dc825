// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pamimage.h"

#include <QByteArray>
#include <QFile>
#include <QList>

namespace {

constexpr char kEndOfHeader[] = "ENDHDR\n";
// Far more than a header of writePam() takes.
constexpr qint64 kHeaderRoom = 256;

struct Header {
    QSize size;
    qsizetype pixels = -1;  // where the pixels start
};

// The header at the start of a file of fileSize bytes, as writePam() writes
// it (the fields in any order, one to a line), if the pixels fill the rest.
Header header(const QByteArray& start, qint64 fileSize)
{
    const qsizetype end = start.indexOf(kEndOfHeader);
    if (!start.startsWith("P7\n") || end < 0)
        return {};
    int width = 0, height = 0;
    bool rgba = true;
    const QList<QByteArray> lines = start.left(end).split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> field = lines[i].split(' ');
        if (field.size() != 2)
            continue;
        if (field[0] == "WIDTH")
            width = field[1].toInt();
        else if (field[0] == "HEIGHT")
            height = field[1].toInt();
        else if (field[0] == "DEPTH")
            rgba = rgba && field[1] == "4";
        else if (field[0] == "MAXVAL")
            rgba = rgba && field[1] == "255";
        else if (field[0] == "TUPLTYPE")
            rgba = rgba && field[1] == "RGB_ALPHA";
    }
    const qsizetype pixels = end + qsizetype(sizeof kEndOfHeader) - 1;
    if (!rgba || width <= 0 || height <= 0 || fileSize - pixels != qint64(width) * height * 4)
        return {};
    return {QSize(width, height), pixels};
}

}  // namespace

bool writePam(const QString& path, const QImage& image)
{
    // Unpremultiplied first, as the pixels of a PNG file are; the bytes of
    // RGBA8888 are R, G, B, A whatever the machine's byte order.
    const QImage rgba = image.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGBA8888);
    QByteArray pam = QStringLiteral("P7\nWIDTH %1\nHEIGHT %2\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\n")
                         .arg(rgba.width())
                         .arg(rgba.height())
                         .toLatin1() +
                     kEndOfHeader;
    for (int y = 0; y < rgba.height(); ++y)
        pam.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), qsizetype(rgba.width()) * 4);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(pam) == pam.size();
}

QImage readPam(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pam = file.readAll();
    const Header found = header(pam, pam.size());
    if (found.pixels < 0)
        return {};
    const QImage rgba(reinterpret_cast<const uchar*>(pam.constData() + found.pixels), found.size.width(),
                      found.size.height(), found.size.width() * 4, QImage::Format_RGBA8888);
    return rgba.convertToFormat(QImage::Format_ARGB32);
}

QSize readPamSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return header(file.read(kHeaderRoom), file.size()).size;
}
