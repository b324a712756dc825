// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Bitmaps as Netpbm PAM files of 8-bit RGB_ALPHA pixels: the build tool
// writes the start screen's picture so, and the program reads it without
// Qt's image reader, whose first use scans the image-format plugins and
// loads every one of them to ask whether it reads the format.

// Writes the image, its pixels unpremultiplied as a PNG file has them;
// false when the file cannot be written.
bool writePam(const QString& path, const QImage& image);
// The image of a file writePam() wrote, in QImage::Format_ARGB32: the very
// image a PNG file of the same picture reads as. A null image for any other
// file.
QImage readPam(const QString& path);
// The size of that image, from the file's header alone; empty for any other
// file.
QSize readPamSize(const QString& path);
