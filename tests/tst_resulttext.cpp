// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The result a pupil hands in: its lines as a reader sees them, the date
// and time as written on the pupil's clock, and the code of its last line,
// which carries the run and tells an edit.
#include "core/localtime.h"
#include "core/resulttext.h"
#include "core/runcode.h"
#include "tests/support/handedruns.h"
#include "tests/support/qtext.h"

#include <QTest>

#include <limits>

Q_DECLARE_METATYPE(LocalTime)

namespace {

const QString kCodeLine = qtext(kCodeLabel);

// The text but its last line, and that line.
std::pair<QString, QString> splitCode(const QString& text)
{
    const qsizetype last = text.lastIndexOf(u'\n');
    return {text.left(last), text.mid(last + 1)};
}

HandedRun handedRun(int number, const RunResult& result, const LocalTime& endedAt)
{
    return {.variant = number, .answers = result.answers, .seconds = result.seconds, .endedAt = endedAt};
}

std::vector<int> reversed(std::vector<int> order)
{
    std::reverse(order.begin(), order.end());
    return order;
}

// Items 1 to 20: the one left out is the first.
std::vector<int> withoutTheFirst()
{
    std::vector<int> order = handed::firstTwenty();
    for (int& index : order)
        ++index;
    return order;
}

}  // namespace

class TestResultText : public QObject {
    Q_OBJECT

private slots:
    void readsAsALetter_data();
    void readsAsALetter();
    void writesThePupilsClock_data();
    void writesThePupilsClock();
    void codeCarriesTheRun_data();
    void codeCarriesTheRun();
    void codeOfAnotherNameFails();
    void everyEditOfTheCodeFails();
    void codeForgivesCaseAndLookAlikes();
    void aCodeOfTodayReadsLater();
};

void TestResultText::readsAsALetter_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QList<int>>("wrong");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const QString tail = QStringLiteral("Вариант 7\n31.12.2027 10:10\n");
    QTest::newRow("all right, no name") << 7 << QList<int>{} << false << QString()
                                        << "Сорвенка\n" + tail +
                                               "Правильных ответов: 20 из 20\nОценка 5\nВремя: 41 с\nОшибок нет";
    QTest::newRow("one wrong, a name") << 7 << QList<int>{4} << false << QStringLiteral("Аня Петрова")
                                       << "Сорвенка\nИмя: Аня Петрова\n" + tail +
                                              "Правильных ответов: 19 из 20\nОценка 4\nВремя: 41 с\nОшибки: ты можешь";
    // A name as one line, whatever spaces it came with; markup is letters.
    QTest::newRow("a name's spaces")
        << 7 << QList<int>{4, 19} << false << QStringLiteral(" \u00A0Аня\n\tПетрова\u200B  ")
        << "Сорвенка\nИмя: Аня Петрова\n" + tail +
               "Правильных ответов: 18 из 20\nОценка 3\nВремя: 41 с\nОшибки: ты можешь, доверяешь";
    QTest::newRow("markup in a name") << 7 << QList<int>{} << false << QStringLiteral("<b>Вася</b> & \"Co\"")
                                      << "Сорвенка\nИмя: <b>Вася</b> & \"Co\"\n" + tail +
                                             "Правильных ответов: 20 из 20\nОценка 5\nВремя: 41 с\nОшибок нет";
    QTest::newRow("a name of spaces is none")
        << 7 << QList<int>{} << false << QStringLiteral(" \u00A0\n")
        << "Сорвенка\n" + tail + "Правильных ответов: 20 из 20\nОценка 5\nВремя: 41 с\nОшибок нет";
    // Each word as it is written, a leading word and -ся included, in the
    // order the answers came.
    QTest::newRow("many wrong, in answer order") << 7 << QList<int>{0, 7, 10, 13} << true << QString()
                                                 << "Сорвенка\n" + tail +
                                                        "Правильных ответов: 16 из 20\nУчи правила!\nВремя: 41 с\n"
                                                        "Ошибки: шевелимся, не заметите, называется, покрутишь";
}

void TestResultText::readsAsALetter()
{
    QFETCH(int, variant);
    QFETCH(QList<int>, wrong);
    QFETCH(bool, reversed);
    QFETCH(QString, name);
    QFETCH(QString, text);
    const std::vector<int> order = reversed ? ::reversed(handed::firstTwenty()) : handed::firstTwenty();
    const RunResult run = handed::run(variant, {wrong.begin(), wrong.end()}, 41, order);
    const auto [lines, code] =
        splitCode(qtext(resultText(handed::variant(variant), run, handed::kNewYearsEve, name.toStdU16String())));
    QCOMPARE(lines, text);
    // The code last, on a line of its own, short enough for any messenger.
    QVERIFY2(code.startsWith(kCodeLine), qPrintable(code));
    QVERIFY2(code.size() <= 60, qPrintable(code));
}

void TestResultText::writesThePupilsClock_data()
{
    QTest::addColumn<LocalTime>("time");
    QTest::addColumn<QString>("written");
    // Tens, which padding must leave alone, a day that cannot be a month
    // nor a day of the week, an hour and a minute that are not the other.
    QTest::newRow("tens") << LocalTime{2030, 10, 10, 10, 10} << "10.10.2030 10:10";
    QTest::newRow("new year's eve") << LocalTime{2027, 12, 31, 10, 10} << "31.12.2027 10:10";
    QTest::newRow("day and month apart") << LocalTime{2030, 11, 12, 23, 59} << "12.11.2030 23:59";
    // Ones, which take a leading zero.
    QTest::newRow("ones") << LocalTime{2027, 1, 5, 9, 3} << "05.01.2027 09:03";
    QTest::newRow("midnight") << LocalTime{2028, 2, 29, 0, 0} << "29.02.2028 00:00";
}

void TestResultText::writesThePupilsClock()
{
    QFETCH(LocalTime, time);
    QFETCH(QString, written);
    const QString text = qtext(resultText(handed::variant(3), handed::run(3, {}, 50), time));
    QCOMPARE(text.split(u'\n').at(2), written);
}

void TestResultText::codeCarriesTheRun_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<std::vector<int>>("order");
    QTest::addColumn<QList<int>>("wrong");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<LocalTime>("time");
    QTest::newRow("first variant, start of the clock")
        << 1 << handed::firstTwenty() << QList<int>{} << qint64{0} << LocalTime{1970, 1, 1, 0, 0};
    QTest::newRow("last variant, all wrong, backwards")
        << 20 << reversed(handed::firstTwenty())
        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19} << qint64{999999}
        << LocalTime{2027, 12, 31, 10, 10};
    QTest::newRow("item 20 asked, some wrong")
        << 7 << withoutTheFirst() << QList<int>{1, 20} << qint64{95} << LocalTime{2026, 12, 30, 18, 1};
    QTest::newRow("a second short of read")
        << 12 << handed::firstTwenty() << QList<int>{5} << qint64{19} << LocalTime{2030, 10, 10, 10, 10};
    QTest::newRow("the longest count") << 9 << handed::firstTwenty() << QList<int>{}
                                       << std::numeric_limits<qint64>::max() << LocalTime{2400, 12, 31, 23, 59};
}

void TestResultText::codeCarriesTheRun()
{
    QFETCH(int, variant);
    QFETCH(std::vector<int>, order);
    QFETCH(QList<int>, wrong);
    QFETCH(qint64, seconds);
    QFETCH(LocalTime, time);
    const HandedRun run = handedRun(variant, handed::run(variant, {wrong.begin(), wrong.end()}, seconds, order), time);
    const std::u16string code = runCode(run, u"Аня Петрова");
    QVERIFY2(code.size() + kCodeLabel.size() <= 60, qPrintable(qtext(code)));
    const std::optional<ReadCode> read = readRunCode(code, u"Аня Петрова");
    QVERIFY(read);
    QVERIFY(read->checkHolds);
    QVERIFY(read->run == run);
}

void TestResultText::codeOfAnotherNameFails()
{
    const HandedRun run = handedRun(7, handed::run(7, {4}, 95), handed::kNewYearsEve);
    const std::u16string code = runCode(run, u"Аня Петрова");
    for (const std::u16string_view other : {u"Аня Петров", u"аня петрова", u"", u"Ася Петрова"}) {
        const std::optional<ReadCode> read = readRunCode(code, other);
        QVERIFY(read);
        QVERIFY2(!read->checkHolds, qPrintable(qtext(other)));
    }
    // The same name in other spaces is the same name.
    QVERIFY(readRunCode(code, u"Аня\u00A0 Петрова ")->checkHolds);
}

// Any one letter or digit changed, any cut and any addition: the code is
// not read, or reads as not the one made.
void TestResultText::everyEditOfTheCodeFails()
{
    const HandedRun run = handedRun(13, handed::run(13, {2, 17}, 140), handed::kNewYearsEve);
    const std::u16string code = runCode(run, u"Аня");
    const std::u16string_view digits = u"0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    const auto fails = [](std::u16string_view edited) {
        const std::optional<ReadCode> read = readRunCode(edited, u"Аня");
        return !read || !read->checkHolds;
    };
    for (std::size_t at = 0; at < code.size(); ++at) {
        for (const char16_t digit : digits) {
            if (digit == code[at])
                continue;
            std::u16string edited = code;
            edited[at] = digit;
            QVERIFY2(fails(edited), qPrintable(qtext(edited)));
        }
        QVERIFY2(fails(std::u16string_view(code).substr(0, at)), qPrintable(QString::number(at)));
        QVERIFY(fails(std::u16string(code).erase(at, 1)));
        QVERIFY(fails(std::u16string(code).insert(at, 1, u'0')));
    }
    QVERIFY(fails(code + u'0'));
    QVERIFY(fails(code + u'Ж'));
}

void TestResultText::codeForgivesCaseAndLookAlikes()
{
    const HandedRun run = handedRun(5, handed::run(5, {3}, 80), handed::kNewYearsEve);
    const QString code = qtext(runCode(run, {}));
    // O and 0, I, L and 1: the digits read the same either way.
    for (QString typed : {code.toLower(), QString(code).replace(u'0', u'O').replace(u'1', u'l')}) {
        const std::optional<ReadCode> read = readRunCode(typed.toStdU16String(), {});
        QVERIFY2(read && read->checkHolds, qPrintable(typed));
        QVERIFY(read->run == run);
    }
}

// A code in a chat is read whenever the teacher gets to it: the format of
// this one stays readable.
void TestResultText::aCodeOfTodayReadsLater()
{
    const HandedRun run = handedRun(7, handed::run(7, {4, 19}, 95, withoutTheFirst()), handed::kNewYearsEve);
    QCOMPARE(qtext(runCode(run, u"Аня Петрова")), QStringLiteral("161H8WGB6KT56NBPBDTZGRWPD93MBMRBWMSRTB4R"));
}

QTEST_APPLESS_MAIN(TestResultText)
#include "tst_resulttext.moc"
