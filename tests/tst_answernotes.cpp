// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the answered squares and the grade tell the pupil after a run, and
// the result the pupil hands in.
#include "content/variantbank.h"
#include "core/answernotes.h"
#include "core/resulttext.h"
#include "tests/support/notemodel.h"
#include "tests/support/qtext.h"

#include <QTest>

#include <vector>

namespace {

const DrillVariant& variant(int number) { return *VariantBank::find(number); }

// "5и 0е" lists the answers item 5 with "и", item 0 with "е"; "x" stands for
// a Latin "e".
std::vector<AnswerRecord> answers(const DrillVariant& v, const QString& list)
{
    std::vector<AnswerRecord> record;
    for (const QString& entry : list.split(u' ', Qt::SkipEmptyParts)) {
        const QChar letter = entry.back();
        const std::u16string caption = (letter == u'x' ? QStringLiteral("e") : QString(letter)).toStdU16String();
        const int index = entry.chopped(1).toInt();
        record.push_back({index, caption, isRight(v.items[static_cast<std::size_t>(index)], caption)});
    }
    return record;
}

// The answers of a whole run of items 0 to 19 in their order: each right,
// but those listed wrong, in the list's order at the run's end.
QString fullRun(int number, const QList<int>& wrong)
{
    QStringList entries;
    const DrillVariant& v = variant(number);
    auto entry = [&v](int k, bool right) {
        const std::u16string_view letter = v.items[static_cast<std::size_t>(k)].answer;
        return QString::number(k) + qtext(right == (letter == kLetterE) ? kLetterE : kLetterI);
    };
    for (int k = 0; k < kSquareCount; ++k)
        if (!wrong.contains(k))
            entries << entry(k, true);
    for (int k : wrong)
        entries << entry(k, false);
    return entries.join(u' ');
}

// The rule under the list, as the grade sends the pupil to learn it, and in brief.
const QString kFullRule = qtext(notemodel::kFullRule);
const QString kBriefRule = qtext(notemodel::kBriefRule);

}  // namespace

class TestAnswerNotes : public QObject {
    Q_OBJECT

private slots:
    void answerNote_data();
    void answerNote();
    void mistakesNote_data();
    void mistakesNote();
    void resultText_data();
    void resultText();
};

void TestAnswerNotes::answerNote_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("note");
    QTest::newRow("right") << 1 << "0и"
                           << "выходишь — выходить, II спряжение";
    QTest::newRow("wrong") << 1 << "0е"
                           << "выходишь (не «е») — выходить, II спряжение";
    QTest::newRow("right е") << 1 << "20е"
                             << "запрещаем — запрещать, I спряжение";
    QTest::newRow("leading word, wrong") << 1 << "7и"
                                         << "не знаешь (не «и») — знать, I спряжение";
    QTest::newRow("a pronoun and -ся") << 3 << "11е"
                                       << "он прижимается — прижиматься, I спряжение";
    QTest::newRow("two-dot gap") << 12 << "17е"
                                 << "думает — думать, I спряжение";
    QTest::newRow("two-dot gap after a word, wrong") << 10 << "10е"
                                                     << "не заметим (не «е») — заметить, II спряжение";
    QTest::newRow("ё stays") << 17 << "4и"
                             << "расчёсываем (не «и») — расчёсывать, I спряжение";
    QTest::newRow("Latin e is wrong") << 1 << "6x"
                                      << "ступаешь (не «e») — ступать, I спряжение";
    QTest::newRow("exception") << 1 << "2и"
                               << "дышишь — дышать, II спряжение, исключение";
    QTest::newRow("exception, wrong") << 19 << "10е"
                                      << "гонит (не «е») — гнать, II спряжение, исключение";
    QTest::newRow("exception with a prefix") << 3 << "4и"
                                             << "услышишь — услышать, II спряжение, исключение";
    QTest::newRow("exception with -ся") << 1 << "4и"
                                        << "слышится — слышаться, II спряжение, исключение";
    QTest::newRow("stressed ending") << 3 << "13и"
                                     << "летит — лететь, ударное окончание, слышно «и»";
    QTest::newRow("stressed ending, wrong") << 11 << "13е"
                                            << "прокричит (не «е») — прокричать, ударное окончание, слышно «и»";
    QTest::newRow("mixed") << 2 << "20е"
                           << "хочешь — хотеть, разноспрягаемый";
}

void TestAnswerNotes::answerNote()
{
    QFETCH(int, variant);
    QFETCH(QString, answer);
    QFETCH(QString, note);
    QCOMPARE(qtext(::answerNote(::variant(variant), answers(::variant(variant), answer).front())), note);
}

void TestAnswerNotes::mistakesNote_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("note");
    QTest::newRow("nothing wrong") << 1 << "0и 20е 7е 16и"
                                   << "Ошибок нет";
    QTest::newRow("nothing answered") << 1 << ""
                                      << "Ошибок нет";
    // A whole run of items 0 to 19, right but where the letter is turned.
    QTest::newRow("19 right: the rule in brief")
        << 1 << fullRun(1, {1}) << QStringLiteral("Ошибки:\nII спряжение:\n    проходишь (проходить)\n\n") + kBriefRule;
    QTest::newRow("18 right: the rule in brief")
        << 1 << fullRun(1, {6, 2})
        << QStringLiteral(
               "Ошибки:\nII спряжение, исключение:\n    дышишь (дышать)\nI спряжение:\n    ступаешь (ступать)\n\n") +
               kBriefRule;
    QTest::newRow("17 right: the whole rule")
        << 1 << fullRun(1, {0, 1, 3})
        << QStringLiteral(
               "Ошибки:\nII спряжение:\n    выходишь (выходить), проходишь (проходить),\n    светит (светить)\n\n") +
               kFullRule;
    // Grouped in the order of the rule, each group in the order the answers came.
    QTest::newRow("grouped, in answer order within a group")
        << 1 << "5е 0и 3е 7и 1и 0е 2x 6е"
        << QStringLiteral("Ошибки:\nII спряжение:\n    светит (светить), выходишь (выходить)\n"
                          "II спряжение, исключение:\n    смотрит (смотреть), дышишь (дышать)\n"
                          "I спряжение:\n    не знаешь (знать)\n\n") +
               kFullRule;
    QTest::newRow("a stressed ending") << 3 << "13е 11и"
                                       << QStringLiteral("Ошибки:\nI спряжение:\n    он прижимается (прижиматься)\n"
                                                         "Ударное окончание, слышно «и»:\n    летит (лететь)\n\n") +
                                              kFullRule;
    QTest::newRow("a mixed verb") << 2 << "20и 19и"
                                  << QStringLiteral("Ошибки:\nI спряжение:\n    пишешь (писать)\n"
                                                    "Разноспрягаемый:\n    хочешь (хотеть)\n\n") +
                                         kFullRule;
    QTest::newRow("words written with their own letter")
        << 12 << "17и" << QStringLiteral("Ошибки:\nI спряжение:\n    думает (думать)\n\n") + kFullRule;
}

void TestAnswerNotes::mistakesNote()
{
    QFETCH(int, variant);
    QFETCH(QString, record);
    QFETCH(QString, note);
    QCOMPARE(qtext(::mistakesNote(::variant(variant), answers(::variant(variant), record))), note);
}

void TestAnswerNotes::resultText_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    const QString head = QStringLiteral("Сорвенка\nВариант 7\n05.01.2027 09:03\n");
    QTest::newRow("all right") << 20 << "" << qint64{41}
                               << head + "Правильных ответов: 20 из 20\nОценка 5\nВремя: 41 с\nОшибок нет";
    QTest::newRow("one wrong") << 19 << "4е" << qint64{60}
                               << head + "Правильных ответов: 19 из 20\nОценка 4\nВремя: 60 с\nОшибки: ты можешь";
    QTest::newRow("two wrong") << 18 << "4е 20е" << qint64{7}
                               << head +
                                      "Правильных ответов: 18 из 20\nОценка 3\nВремя: 7 с\nОшибки: ты можешь, тушишь";
    // Each word as it is written, a leading word and -ся included, whatever
    // letter was given; in the order the answers came.
    QTest::newRow("many wrong, in answer order") << 16 << "13е 0е 10е 7x" << qint64{125}
                                                 << head + "Правильных ответов: 16 из 20\nУчи правила!\nВремя: 125 с\n"
                                                           "Ошибки: шевелимся, покрутишь, не заметите, называется";
}

void TestAnswerNotes::resultText()
{
    QFETCH(int, correct);
    QFETCH(QString, wrong);
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    const RunResult result{.correctCount = correct,
                           .grade = gradeFor(correct),
                           .seconds = seconds,
                           .answers = {},
                           .wrong = answers(::variant(7), wrong)};
    const LocalTime when{.year = 2027, .month = 1, .day = 5, .hour = 9, .minute = 3};
    QCOMPARE(qtext(::resultText(::variant(7), result, when)), text);
}

QTEST_APPLESS_MAIN(TestAnswerNotes)
#include "tst_answernotes.moc"
