// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The result a finished drill screen hands over is dated on the pupil's own
// clock: run once in UTC and once in a zone ten hours east of it, where the
// day, the month and the year can differ from UTC's.
#include "content/variantbank.h"
#include "tests/support/screentesting.h"
#include "tests/support/scriptedrandom.h"

#include <QTimeZone>

#include <memory>

using namespace screen;

class TestHandedResult : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void datedOnThePupilsClock_data();
    void datedOnThePupilsClock();

private:
    std::unique_ptr<ScriptedRandom> random_;
    std::unique_ptr<StartScreen> start_;
};

void TestHandedResult::init()
{
    random_ = std::make_unique<ScriptedRandom>();
    start_ = std::make_unique<StartScreen>(*random_);
    start_->menu.show();
}

void TestHandedResult::cleanup() { start_.reset(); }

void TestHandedResult::datedOnThePupilsClock_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("inUtc");
    QTest::addColumn<QString>("tenHoursEast");
    const auto utc = [](int year, int month, int day, int hour, int minute) {
        return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
    };
    // Tens that padding must leave alone; a day past the 7th that is neither
    // a month nor a weekday (31.12.2027 is a Friday, 12.11.2030 a Tuesday).
    QTest::newRow("new year's eve") << utc(2027, 12, 31, 0, 10) << "31.12.2027 00:10"
                                    << "31.12.2027 10:10";
    QTest::newRow("into the new year") << utc(2027, 12, 31, 14, 10) << "31.12.2027 14:10"
                                       << "01.01.2028 00:10";
    QTest::newRow("tens") << utc(2030, 10, 10, 0, 10) << "10.10.2030 00:10"
                          << "10.10.2030 10:10";
    QTest::newRow("day and month apart") << utc(2030, 11, 12, 13, 59) << "12.11.2030 13:59"
                                         << "12.11.2030 23:59";
    // The clock as the system gives it, already local.
    QTest::newRow("a local moment") << utc(2029, 3, 9, 20, 30).toLocalTime() << "09.03.2029 20:30"
                                    << "10.03.2029 06:30";
}

void TestHandedResult::datedOnThePupilsClock()
{
    QFETCH(QDateTime, moment);
    QFETCH(QString, inUtc);
    QFETCH(QString, tenHoursEast);
    constexpr int kTenHours = 10 * 3600;
    const int offset = QDateTime::currentDateTime().offsetFromUtc();
    // CTest's second run sets the zone; a zone that did not take would pass
    // the test in UTC again.
    if (qEnvironmentVariable("TZ") == u"XYZ-10")
        QCOMPARE(offset, kTenHours);
    if (offset != 0 && offset != kTenHours)
        QSKIP("written for UTC and for ten hours east of it");

    random_->script = ScriptedRandom::itemsInOrder(VariantBank::find(7)->firstDrawPool);
    DrillScreen* drill = open(start_->menu, 7);
    drill->setClock([moment] { return moment; });
    for (int k = 0; k < kSquareCount; ++k)
        answer(drill, k != 4);
    const QStringList lines = drill->resultText().split(u'\n');
    QCOMPARE(lines.value(0), QStringLiteral("Сорвенка"));
    QCOMPARE(lines.value(2), offset == 0 ? inUtc : tenHoursEast);
}

QTEST_MAIN(TestHandedResult)
#include "tst_handedresult.moc"
