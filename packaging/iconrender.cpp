// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time tool: turns the program's picture into the desktop icon set.
//
//   sorvenka-iconrender PICTURE.svg OUTDIR NAME SIZE...
//
// writes OUTDIR/scalable/apps/NAME.svg and OUTDIR/<SIZE>x<SIZE>/apps/NAME.png,
// the layout of the hicolor theme (the Windows build makes its icon file from
// these PNGs). The picture is not square and is painted
// on a white backdrop for the start screen; an icon must be square and sit on
// whatever the panel or menu shows, so the backdrop is dropped and the view
// box widened to a square with the picture centred and its aspect kept.
//
// The SVG is edited as text, only where it changes, so that the output is the
// same from run to run and stays readable next to the original.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "sorvenka-iconrender: %s\n", qPrintable(message));
    std::exit(1);
}

std::optional<double> number(QStringView text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<QRectF> viewBoxOf(const QXmlStreamAttributes& svg)
{
    if (svg.hasAttribute(QLatin1String("viewBox"))) {
        QString text = svg.value(QLatin1String("viewBox")).toString();
        text.replace(QLatin1Char(','), QLatin1Char(' '));
        const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() != 4)
            return std::nullopt;
        const auto x = number(parts[0]), y = number(parts[1]);
        const auto w = number(parts[2]), h = number(parts[3]);
        if (!x || !y || !w || !h || *w <= 0 || *h <= 0)
            return std::nullopt;
        return QRectF(*x, *y, *w, *h);
    }
    // Without a view box the user space is the width and height in pixels.
    const auto w = number(svg.value(QLatin1String("width"))), h = number(svg.value(QLatin1String("height")));
    if (w && h && *w > 0 && *h > 0)
        return QRectF(0, 0, *w, *h);
    return std::nullopt;
}

// The backdrop is the bottom-most shape: a white rectangle over the whole
// view box. Anything else white stays, e.g. the highlights in the eyes.
bool isBackdrop(const QXmlStreamAttributes& rect, const QRectF& box)
{
    const QString fill = rect.value(QLatin1String("fill")).trimmed().toString().toLower();
    if (fill != u"#fff" && fill != u"#ffffff" && fill != u"white")
        return false;
    const auto length = [&rect](QLatin1String name, double whole) -> double {
        if (!rect.hasAttribute(name))
            return name == QLatin1String("x") || name == QLatin1String("y") ? 0.0 : -1.0;
        if (rect.value(name).trimmed() == u"100%")
            return whole;
        return number(rect.value(name)).value_or(-1.0);
    };
    const double x = length(QLatin1String("x"), box.left());
    const double y = length(QLatin1String("y"), box.top());
    return x <= box.left() && y <= box.top() && x + length(QLatin1String("width"), box.width()) >= box.right() &&
           y + length(QLatin1String("height"), box.height()) >= box.bottom();
}

// The root start tag again, attributes in their order, with the view box made
// square around the old one and the size set to its longer side.
QString squareRootTag(const QString& tagName, const QXmlStreamAttributes& attributes, const QRectF& box)
{
    const double side = qMax(box.width(), box.height());
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    const auto width = number(attributes.value(QLatin1String("width")));
    const QString pixels = width && *width > 0 ? QString::number(*width * side / box.width()) : QString();
    const QString viewBox = QStringLiteral("%1 %2 %3 %3").arg(square.x()).arg(square.y()).arg(side);

    QString tag = QLatin1Char('<') + tagName;
    bool haveViewBox = false;
    for (const QXmlStreamAttribute& a : attributes) {
        QString value = a.value().toString();
        if (a.qualifiedName() == u"viewBox") {
            value = viewBox;
            haveViewBox = true;
        } else if (a.qualifiedName() == u"width" || a.qualifiedName() == u"height") {
            if (pixels.isEmpty())
                continue;
            value = pixels;
        }
        tag += QStringLiteral(" %1=\"%2\"").arg(a.qualifiedName(), value.toHtmlEscaped());
    }
    if (!haveViewBox)
        tag += QStringLiteral(" viewBox=\"%1\"").arg(viewBox);
    return tag + QLatin1Char('>');
}

QString makeIcon(const QString& source, const QString& fileName)
{
    QXmlStreamReader xml(source);
    xml.setNamespaceProcessing(false);

    qint64 rootStart = -1, rootEnd = -1;
    qint64 backdropStart = -1, backdropEnd = -1;
    QString rootTag;
    std::optional<QRectF> box;
    int depth = 0;
    bool lookingForBackdrop = true;

    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // The reader's offset is exact just past a tag, while text before
            // a tag takes its '<' along; so a start tag is found backwards
            // from its end. '<' cannot occur in an attribute value.
            const qint64 tagEnd = xml.characterOffset();
            const qint64 tagStart = source.lastIndexOf(QLatin1Char('<'), tagEnd - 1);
            if (depth == 1) {
                if (xml.qualifiedName() != u"svg")
                    fail(QStringLiteral("%1: the root element is not svg").arg(fileName));
                box = viewBoxOf(xml.attributes());
                if (!box)
                    fail(QStringLiteral("%1: no usable view box or size").arg(fileName));
                rootStart = tagStart;
                rootEnd = tagEnd;
                rootTag = squareRootTag(xml.qualifiedName().toString(), xml.attributes(), *box);
            } else if (depth == 2 && lookingForBackdrop) {
                const QStringView tag = xml.qualifiedName();
                if (tag == u"defs" || tag == u"title" || tag == u"desc" || tag == u"metadata")
                    continue;
                lookingForBackdrop = false;
                if (tag == u"rect" && isBackdrop(xml.attributes(), *box))
                    backdropStart = tagStart;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 2 && backdropStart >= 0 && backdropEnd < 0)
                backdropEnd = xml.characterOffset();
            --depth;
        }
    }
    if (xml.hasError())
        fail(QStringLiteral("%1:%2: %3").arg(fileName).arg(xml.lineNumber()).arg(xml.errorString()));

    QString icon = source.left(rootStart) + rootTag;
    if (backdropStart >= 0) {
        icon += source.mid(rootEnd, backdropStart - rootEnd);
        icon += source.mid(backdropEnd);
    } else {
        icon += source.mid(rootEnd);
    }
    return icon;
}

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(data) != data.size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 5)
        fail(QStringLiteral("usage: sorvenka-iconrender PICTURE.svg OUTDIR NAME SIZE..."));
    const QString outDir = args[2];
    const QString name = args[3];

    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(args[1]));
    const QByteArray icon = makeIcon(QString::fromUtf8(in.readAll()), args[1]).toUtf8();

    QSvgRenderer renderer(icon);
    if (!renderer.isValid())
        fail(QStringLiteral("the icon made from %1 does not render").arg(args[1]));
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);

    for (qsizetype i = 4; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size <= 0 || size > 4096)
            fail(QStringLiteral("bad icon size %1").arg(args[i]));
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }
        const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(outDir).arg(size).arg(name);
        QDir().mkpath(QFileInfo(path).path());
        if (!image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG"))
            fail(QStringLiteral("cannot write %1").arg(path));
    }
    writeFile(QStringLiteral("%1/scalable/apps/%2.svg").arg(outDir, name), icon);
    return 0;
}
