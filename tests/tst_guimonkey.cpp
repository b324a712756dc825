// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The GUI monkey over the real screens (see guimonkey/monkey.h), two seeds
// of 20,000 events each, with what each run covered.
#include "tests/guimonkey/monkey.h"

#include "core/runtext.h"
#include "tests/support/qtext.h"

#include <QTest>

using monkey::Monkey;

namespace {

QtMessageHandler g_previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        monkey::g_warnings << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

}  // namespace

class TestGuiMonkey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomEvents_data();
    void randomEvents();
};

void TestGuiMonkey::initTestCase() { g_previousHandler = qInstallMessageHandler(recordWarnings); }

void TestGuiMonkey::cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

void TestGuiMonkey::randomEvents_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("count");
    QTest::newRow("seed 20250101") << quint64(20250101) << 20000;
    QTest::newRow("seed 7") << quint64(7) << 20000;
}

void TestGuiMonkey::randomEvents()
{
    QFETCH(quint64, seed);
    QFETCH(int, count);
    monkey::g_warnings.clear();

    Monkey monkey(seed);
    const QString failure = monkey.run(count);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE_GE(monkey.events, count);
    for (const auto& [what, times] : monkey.covered)
        qInfo("%s: %d", qPrintable(what), times);

    // Each seed must reach every screen, every grade and every way of
    // ending, or the invariants above were checked on too little.
    QCOMPARE(int(monkey.opened.size()), kVariantCount);
    for (int right : {0, 18, 19, 20})
        QVERIFY2(monkey.gradesSeen.count(qtext(gradeText(gradeFor(right)))),
                 qPrintable(qtext(gradeText(gradeFor(right)))));
    for (const char* kind :
         {"close 0", "close 1", "close 2", "ended", "repeated", "run ended", "answer after the end", "ticked",
          "edge draw", "stuck generator", "letter answered", "letter repeated", "letter of an answer ignored"})
        QVERIFY2(monkey.covered[QLatin1String(kind)] > 0, kind);
}

QTEST_MAIN(TestGuiMonkey)
#include "tst_guimonkey.moc"
