// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's reading of a pasted chat: every result in it made again from
// its code, whatever the messenger did to the text, an edit told, a cut or
// a stranger listed with why, and the class added up.
#include "core/classsummary.h"
#include "core/resultreader.h"
#include "core/runtext.h"
#include "tests/support/handedruns.h"
#include "tests/support/qtext.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// A pupil's run of variant 7: items 4 and 19 wrong, 95 seconds.
QString annsText(std::u16string_view name = u"Аня Петрова") { return qtext(handed::text(7, {4, 19}, 95, name)); }
// Variant 12 with item 13 wrong, so 19 of 20. This text is made without a name, so the rows below
// show what the reader takes from the chat around it.
QString borisText() { return qtext(handed::text(12, {13}, 140)); }

// Each line through a change, the text's line breaks kept.
QString eachLine(const QString& text, const std::function<QString(const QString&)>& change)
{
    // Split and join both go by the bare line feed, so the number of lines stays the same and
    // nothing is added after the last one. An empty line goes through the change as well.
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = change(line);
    return lines.join(u'\n');
}

// What the class page shows of a result, in a word or two each.
QString shown(const ReadResult& read)
{
    // Indexed by the number of read.from, so the words must stand in the order of its enumerators.
    static const QStringList from{QStringLiteral("text"), QStringLiteral("chat"), QStringLiteral("nowhere")};
    // Both values go into one arg call, which fills the places in a single pass: a "%2" inside a
    // pupil's name stays as typed.
    QString row = QStringLiteral("%1 (%2)").arg(qtext(read.pupil), from.at(static_cast<int>(read.from)));
    // A fault ends the row here, before the variant and the score, so a row with a fault says
    // nothing about either.
    if (read.fault != ReadFault::None)
        return row + QStringLiteral(": ") + qtext(faultText(read.fault));
    row += QStringLiteral(": вариант %1, %2 из 20").arg(read.variant).arg(read.result.correctCount);
    if (read.edited)
        row += QStringLiteral(", ") + qtext(kEditedMark);
    return row;
}

QStringList shownAll(const QString& chat)
{
    // Rows keep the order readResults gives. They are compared as a whole list, so a result
    // missing, added or out of place fails the test.
    QStringList rows;
    for (const ReadResult& read : readResults(chat.toStdU16String()))
        rows << shown(read);
    return rows;
}

// Two wrong items of 20 leave 18. The word in brackets says where the name came from, here the
// name line of the text itself.
const QString kAnn = QStringLiteral("Аня Петрова (text): вариант 7, 18 из 20");
const QString kBoris = QStringLiteral("Борис Иванов (chat): вариант 12, 19 из 20");
const QString kNoOne = QStringLiteral("без имени (nowhere): вариант 12, 19 из 20");

// Results as messengers and mail pass them on, between other messages.
void addFoundRows()
{
    // One text with a name inside and one without: rows built on Ann's do not depend on the chat
    // for the name, rows built on Boris's do.
    const QString ann = annsText();
    const QString boris = borisText();
    QTest::newRow("one text") << ann << QStringList{kAnn};
    QTest::newRow("windows line ends") << QString(ann).replace(QStringLiteral("\n"), QStringLiteral("\r\n")) + "\r\n"
                                       << QStringList{kAnn};
    QTest::newRow("old mac line ends") << QString(ann).replace(u'\n', u'\r') << QStringList{kAnn};
    // Each space becomes three characters, a no-break space, a plain one and a zero-width one. A
    // tab goes before every line, and a plain and a no-break space after it.
    QTest::newRow("spaces of every kind") << eachLine(ann, [](const QString& line) {
        return u'\t' + QString(line).replace(u' ', QStringLiteral("\u00A0 \u200B")) + QStringLiteral(" \u00A0");
    }) << QStringList{kAnn};
    // The praise after the quote has no mark before it and must add no row.
    QTest::newRow("a quoted reply") << eachLine(ann, [](const QString& line) { return "> " + line; }) +
                                           "\nМолодец, Аня!"
                                    << QStringList{kAnn};
    QTest::newRow("a quote in a quote") << eachLine(ann, [](const QString& line) { return ">> " + line; })
                                        << QStringList{kAnn};

    // One messenger: the sender and the time on a line before the message.
    QTest::newRow("a line before each message")
        << "Борис Иванов, [30.12.2026 18:01]\n" + boris +
               "\n\nВера Сидорова, [30.12.2026 18:03]\nЯ пришлю завтра\n\nАня Петрова, [30.12.2026 18:04]\n" + ann
        << QStringList{kBoris, kAnn};
    // The other: the time and the sender before the message's first line.
    QTest::newRow("a start before each message")
        << "[30.12, 18:05] Вера Сидорова: Здравствуйте!\n[30.12, 18:05] Борис Иванов: " + boris +
               "\n[30.12, 18:06] Вера Сидорова: А я не успела\n"
        << QStringList{kBoris};
    // Nothing follows the sender's colon on its line, so the name has to be kept for the text that
    // starts on the next one.
    QTest::newRow("a start with its seconds, the message below")
        << "[30.12.2026, 18:05:12] Борис Иванов:\n" + boris << QStringList{kBoris};
    // Two names are on offer, the mother's from the chat and Ann's from the text. The text's own
    // wins, hence "text" in the expected row.
    QTest::newRow("the text's name before the chat's") << "Мама Ани, [30.12.2026 18:01]\n" + ann << QStringList{kAnn};
    QTest::newRow("no name anywhere") << boris << QStringList{kNoOne};

    // "Код: 1234" looks like a code line and "Сорвенка — это сова?" begins like a title. Neither
    // may open a text, close one or be listed. The greeting is not a sender line either, so
    // Boris's text stays without a name.
    QTest::newRow("other messages between")
        << "Здравствуйте!\n" + boris + "\nСпасибо!\nКод: 1234 от домофона\nСорвенка — это сова?\n" + ann
        << QStringList{kNoOne, kAnn};
    QTest::newRow("a text pasted twice") << ann + "\n" + ann << QStringList{kAnn};
    // The copy differs by a quote mark and two spaces at the end of every line, yet it counts as
    // the same text and gives no second row.
    QTest::newRow("twice, once quoted and spaced otherwise")
        << ann + "\n" + eachLine(ann, [](const QString& line) { return "> " + line + "  "; }) << QStringList{kAnn};
    // A changed grade makes this a different text, so it is not dropped as a repeat. Both rows say
    // 18 of 20, since the score is read from the code and not from the lines.
    QTest::newRow("an edited copy beside its own") << ann + "\n" + QString(ann).replace("Оценка 3", "Оценка 5")
                                                   << QStringList{kAnn, kAnn + ", " + qtext(kEditedMark)};
    // Markup is a name like any other, to be shown as letters.
    const QString markup = QStringLiteral("<img src=x onerror=alert(1)> & <b>Вася</b>");
    QTest::newRow("markup in a name") << annsText(markup.toStdU16String())
                                      << QStringList{markup + " (text): вариант 7, 18 из 20"};
}

// Texts cut short or not results at all, each listed with why, and chat
// that only looks like a part of one.
void addUnreadRows()
{
    const QString ann = annsText();
    const QString boris = borisText();
    // The index of the grade line's first letter. What is left of it ends in a line break, so text
    // joined on there starts a line of its own.
    const qsizetype middle = ann.indexOf(u"Оценка");
    // Ann's cut text still holds her name line, but the expected row has no name: with no code,
    // the name written in the text is not taken.
    const QString cut = QStringLiteral("без имени (nowhere): ") + qtext(faultText(ReadFault::NoCode));
    QTest::newRow("nothing") << QString() << QStringList{};
    QTest::newRow("chatter only") << QStringLiteral("Привет\n\n> Код: 1234\n[30.12, 18:05] Вера:") << QStringList{};
    // Cutting at the last line break takes away exactly the code line.
    QTest::newRow("cut before the code") << ann.left(ann.lastIndexOf(u'\n')) << QStringList{cut};
    // The title of the second text ends the first one, which is listed as cut, and the second is
    // still read in full.
    QTest::newRow("cut in the middle, another after") << ann.left(middle) + boris << QStringList{cut, kNoOne};
    // The code line is there and whole, but without a title above it the end is listed as a fault
    // and not read as a result.
    QTest::newRow("the end without its start")
        << ann.mid(middle)
        << QStringList{QStringLiteral("без имени (nowhere): ") + qtext(faultText(ReadFault::NoStart))};
    // The last space of the text stands right before the code, so "HELLO" takes the code's place
    // and its label stays. Here the name does come from the text, unlike in a text with no code at
    // all.
    QTest::newRow("a code that does not read")
        << ann.left(ann.lastIndexOf(u' ') + 1) + "HELLO"
        << QStringList{QStringLiteral("Аня Петрова (text): ") + qtext(faultText(ReadFault::BadCode))};
    // The next sender line closes the unfinished text. Its name comes from the chat, although the
    // same name is also written inside.
    QTest::newRow("a message that ends before its code")
        << "[30.12, 18:05] Аня Петрова: " + ann.left(middle) + "[30.12, 18:07] Аня Петрова: ой\n"
        << QStringList{QStringLiteral("Аня Петрова (chat): ") + qtext(faultText(ReadFault::NoCode))};
    // Twenty filler lines stand between the title and a real code line. The reader must give up on
    // the title before it gets to the code, so the two are listed apart: a start without a code,
    // then a code without a start.
    QTest::newRow("far too long to be one")
        << "Сорвенка\n" + QString("строка\n").repeated(20) + ann.mid(ann.lastIndexOf(u'\n') + 1)
        << QStringList{cut, QStringLiteral("без имени (nowhere): ") + qtext(faultText(ReadFault::NoStart))};
}

}  // namespace

class TestResultReader : public QObject {
    Q_OBJECT

private slots:
    void readsBackEveryVariant_data();
    void readsBackEveryVariant();
    void tellsAnEdit_data();
    void tellsAnEdit();
    void readsAChat_data();
    void readsAChat();
    void marksARunTooFastToRead_data();
    void marksARunTooFastToRead();
    void marksAPupilsLatestRun();
    void addsUpTheClass();
    void readsTenMegabytesInASecond();
};

void TestResultReader::readsBackEveryVariant_data()
{
    QTest::addColumn<int>("variant");
    for (int number = 1; number <= kVariantCount; ++number)
        QTest::addRow("%d", number) << number;
}

void TestResultReader::readsBackEveryVariant()
{
    QFETCH(int, variant);
    // A mistake or none, on items that differ from variant to variant.
    const std::set<int> wrong = variant % 4 == 0 ? std::set<int>{} : std::set<int>{variant % 20, (variant * 7) % 20};
    // The variant serves as the minute, so the end time differs from row to row and a fixed time
    // could not pass.
    const LocalTime ended{2026, 12, 30, 18, variant};
    // Variant 1 takes 21 seconds, and later ones longer, so no row falls under the 20 seconds
    // below which a run is marked too fast.
    const RunResult run = handed::run(variant, wrong, 20 + variant);
    const std::u16string text = resultText(handed::variant(variant), run, ended, u"Аня Петрова");
    const std::vector<ReadResult> read = readResults(text);
    QCOMPARE(read.size(), 1U);
    QCOMPARE(read[0].fault, ReadFault::None);
    QVERIFY(!read[0].edited);
    QVERIFY(!read[0].tooFast);
    // Lines count from 1, and the title is the first line of this text.
    QCOMPARE(read[0].line, 1);
    QCOMPARE(qtext(read[0].pupil), QStringLiteral("Аня Петрова"));
    QCOMPARE(read[0].variant, variant);
    QVERIFY(read[0].endedAt == ended);
    QVERIFY(read[0].result == run);
}

void TestResultReader::tellsAnEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("edited");
    const QString text = annsText();
    // Works on a copy, so the rows do not build on one another. If the words to replace were not
    // in the text, it would come back unchanged and its row would fail, as an edit is expected
    // there.
    const auto with = [&text](const QString& from, const QString& to) { return QString(text).replace(from, to); };
    QTest::newRow("as written") << text << false;
    QTest::newRow("the score") << with("ответов: 18", "ответов: 20") << true;
    QTest::newRow("the grade") << with("Оценка 3", "Оценка 5") << true;
    QTest::newRow("the seconds") << with("Время: 95", "Время: 295") << true;
    QTest::newRow("the mistakes") << with("Ошибки: ты можешь, доверяешь", "Ошибок нет") << true;
    // Leaves one mistake in the list, while the code still holds two.
    QTest::newRow("a mistake") << with(", доверяешь", "") << true;
    QTest::newRow("the date") << with("31.12.2027", "30.12.2027") << true;
    QTest::newRow("the time") << with("10:10", "10:11") << true;
    QTest::newRow("the variant") << with("Вариант 7", "Вариант 8") << true;
    QTest::newRow("the name") << with("Аня Петрова", "Ася Петрова") << true;
    QTest::newRow("the name taken out") << with("Имя: Аня Петрова\n", "") << true;
    QTest::newRow("a line taken out") << with("Оценка 3\n", "") << true;
    QTest::newRow("a line put in") << with("Оценка 3\n", "Оценка 3\nМолодец!\n") << true;
    const qsizetype code = text.lastIndexOf(u' ') + 1;
    QString digit = text;
    // Puts in a digit that surely differs from the one there: 8 for a 7, and 7 for anything else.
    // The code must still read, so the row expects an edit and not a fault.
    digit.back() = digit.back() == u'7' ? u'8' : u'7';
    QTest::newRow("a digit of the code's check") << digit << true;
    // Typed again by hand, in small letters: the same code.
    QTest::newRow("the code in small letters") << text.left(code) + text.mid(code).toLower() << false;
}

// An edit is told, and the row gives what the code says.
void TestResultReader::tellsAnEdit()
{
    QFETCH(QString, text);
    QFETCH(bool, edited);
    const std::vector<ReadResult> read = readResults(text.toStdU16String());
    QCOMPARE(read.size(), 1U);
    QCOMPARE(read[0].fault, ReadFault::None);
    QCOMPARE(read[0].edited, edited);
    // These values are the same for every row. With the score line changed to 20, the result must
    // still say 18 and grade three.
    QCOMPARE(read[0].variant, 7);
    QCOMPARE(read[0].result.correctCount, 18);
    QCOMPARE(read[0].result.grade, Grade::Three);
    QCOMPARE(read[0].result.seconds, 95);
    QVERIFY(read[0].endedAt == handed::kNewYearsEve);
}

void TestResultReader::readsAChat_data()
{
    QTest::addColumn<QString>("chat");
    QTest::addColumn<QStringList>("rows");
    addFoundRows();
    addUnreadRows();
}

void TestResultReader::readsAChat()
{
    QFETCH(QString, chat);
    QFETCH(QStringList, rows);
    QCOMPARE(shownAll(chat), rows);
}

void TestResultReader::marksARunTooFastToRead_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<bool>("tooFast");
    // The limit lies between 19 and 20 seconds: 19 is too fast, 20 is not.
    QTest::newRow("0 s") << qint64{0} << true;
    QTest::newRow("19 s") << qint64{19} << true;
    QTest::newRow("20 s") << qint64{20} << false;
    QTest::newRow("95 s") << qint64{95} << false;
}

void TestResultReader::marksARunTooFastToRead()
{
    QFETCH(qint64, seconds);
    QFETCH(bool, tooFast);
    const std::vector<ReadResult> read = readResults(handed::text(3, {}, seconds));
    QCOMPARE(read.size(), 1U);
    QCOMPARE(read[0].tooFast, tooFast);
}

// Every run of a pupil is kept; the one that ended last is marked, whatever
// the order of the chat, and of two in one minute the later in the chat.
void TestResultReader::marksAPupilsLatestRun()
{
    const auto at = [](int day, int minute) { return LocalTime{2027, 12, day, 10, minute}; };
    // Wrong items and seconds differ from run to run, because identical texts would be read as one
    // and the count of seven would not hold. Аня's runs end on the 12th, the 31st and the 10th, so
    // her second is the latest; Боря's two share a minute, so his second is.
    const std::u16string chat =
        handed::text(7, {}, 60, u"Аня", at(12, 10)) + u'\n' + handed::text(7, {1}, 61, u"Аня", at(31, 10)) + u'\n' +
        handed::text(7, {2}, 62, u"Аня", at(10, 10)) + u'\n' + handed::text(7, {3}, 63, u"Боря", at(10, 10)) + u'\n' +
        handed::text(7, {4}, 64, u"Боря", at(10, 10)) + u'\n' + handed::text(7, {}, 65) + u'\n' +
        handed::text(7, {5}, 66);
    const std::vector<ReadResult> read = readResults(chat);
    QCOMPARE(read.size(), 7U);
    QStringList marks;
    for (const ReadResult& r : read)
        marks << QStringLiteral("%1 %2%3").arg(qtext(r.pupil)).arg(r.runsOfPupil).arg(r.latest ? " latest" : "");
    // The two runs without a name are not put together as one pupil: each has a count of 1 and is
    // its own latest.
    QCOMPARE(marks, (QStringList{"Аня 3", "Аня 3 latest", "Аня 3", "Боря 2", "Боря 2 latest", "без имени 1 latest",
                                 "без имени 1 latest"}));
}

void TestResultReader::addsUpTheClass()
{
    // Variant 7: 4 "ты можешь" and 19 "доверяешь" of the first conjugation,
    // 1 "дышите" an exception, 0 "покрутишь" of the second; variant 12:
    // 13 "прокричим" with its stressed ending.
    const std::u16string chat = handed::text(7, {4, 19}, 95, u"Аня") + u'\n' + handed::text(7, {}, 50, u"Боря") +
                                u'\n' + handed::text(7, {4}, 70, u"Вера") + u'\n' +
                                handed::text(7, {0, 1, 4, 19}, 80, u"Гоша") + u'\n' + handed::text(12, {13}, 90) +
                                u"\nСорвенка\nВариант 7\n";
    // The chat ends in a title and a variant line with no code, which must be counted as unread
    // and left out of the sums.
    const ClassSummary summary = summarise(readResults(chat));
    QCOMPARE(summary.results, 5);
    QCOMPARE(summary.unread, 1);
    // From the best grade down. Боря has 20 right; Вера and the unnamed pupil 19 each; Аня 18;
    // Гоша 16, which is below grade three.
    QCOMPARE(summary.grades, (std::array<int, 4>{1, 2, 1, 1}));
    QStringList groups;
    for (const GroupMistakes& group : summary.groups) {
        QStringList words;
        for (const WordCount& word : group.words)
            words << qtext(word.word) + u' ' + QString::number(word.count);
        groups
            << QStringLiteral("%1 %2: %3").arg(qtext(groupText(group.group))).arg(group.count).arg(words.join(u", "));
    }
    // "ты можешь" was missed by Аня, Вера and Гоша, "доверяешь" by Аня and Гоша, which makes 3 + 2
    // = 5 for the first group. Within a group the word missed most comes first.
    QCOMPARE(groups, (QStringList{"I спряжение 5: ты можешь 3, доверяешь 2", "II спряжение 1: покрутишь 1",
                                  "исключения и разноспрягаемые 1: дышите 1", "ударные окончания 1: прокричим 1"}));
    QCOMPARE(summary.words.size(), 5U);
    // Just the first two words are checked by place: the other three were missed once each, and
    // their order is left open.
    QVERIFY(summary.words[0] == (WordCount{u"ты можешь", 3}));
    QVERIFY(summary.words[1] == (WordCount{u"доверяешь", 2}));
}

// A teacher may paste a term's chat: ten megabytes of results and talk.
void TestResultReader::readsTenMegabytesInASecond()
{
#ifndef NDEBUG
    QSKIP("timed only where the code is optimised");
#endif
    // The size is given in characters of two bytes, so ten megabytes are 5,000,000 of them.
    const auto [chat, texts] = handed::classChat(10'000'000 / sizeof(char16_t));
    QElapsedTimer clock;
    // Started after the chat is built, so the time covers the reading and the adding up but not
    // the making of the text.
    clock.start();
    const std::vector<ReadResult> read = readResults(chat);
    const ClassSummary summary = summarise(read);
    const qint64 ms = clock.elapsed();
    qInfo("%d texts, %zu characters read in %lld ms", texts, chat.size(), ms);
    // Without this, a reader that found nothing would pass the time limit easily.
    QVERIFY(summary.results > 0 && summary.results <= texts);
    QVERIFY2(ms < 1000, qPrintable(QString::number(ms)));
}

// Runs without an application object, as the tests here use no widgets and no event loop.
QTEST_APPLESS_MAIN(TestResultReader)
#include "tst_resultreader.moc"
