// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces the screens' texts are set in, in the order tried on each
// platform: the face with the metrics the layouts were made for comes first
// wherever it is found, so a machine that also has others still gets it.
#include "screenkit/fontfamilies.h"
#include "screenkit/screenfont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

#include <algorithm>

class TestFontFamilies : public QObject {
    Q_OBJECT

private slots:
    void orderPerPlatform_data();
    void orderPerPlatform();
    void resolvesToTheFirstInstalled_data();
    void resolvesToTheFirstInstalled();
};

namespace {

void addFaceRows()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<QStringList>("families");
#ifdef Q_OS_WIN
    QTest::newRow("MS Sans Serif") << int(FontFace::MsSansSerif)
                                   << QStringList{"Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"};
    QTest::newRow("Arial") << int(FontFace::Arial) << QStringList{"Arial", "Liberation Sans", "DejaVu Sans"};
#else
    QTest::newRow("MS Sans Serif") << int(FontFace::MsSansSerif)
                                   << QStringList{"Liberation Sans", "Arial", "DejaVu Sans"};
    QTest::newRow("Arial") << int(FontFace::Arial) << QStringList{"Liberation Sans", "Arial", "DejaVu Sans"};
#endif
}

}  // namespace

void TestFontFamilies::orderPerPlatform_data() { addFaceRows(); }

void TestFontFamilies::orderPerPlatform()
{
    QFETCH(int, face);
    QFETCH(QStringList, families);
    QCOMPARE(screenFontFamilies(FontFace(face)), families);
}

void TestFontFamilies::resolvesToTheFirstInstalled_data() { addFaceRows(); }

void TestFontFamilies::resolvesToTheFirstInstalled()
{
    QFETCH(int, face);
    QFETCH(QStringList, families);
    const QStringList installed = QFontDatabase::families();
    const auto first = std::find_if(families.begin(), families.end(),
                                    [&](const QString& family) { return installed.contains(family); });
    if (first == families.end())
        QSKIP("none of the faces is installed here");
    const QFont font = screenFont({.face = FontFace(face), .points = 13.5});
    QCOMPARE(QFontInfo(font).family(), *first);
}

QTEST_MAIN(TestFontFamilies)
#include "tst_fontfamilies.moc"
