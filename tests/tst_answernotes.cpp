// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the answered squares and the grade tell the pupil after a run.
#include "content/variantbank.h"
#include "core/answernotes.h"
#include "tests/support/notemodel.h"
#include "tests/support/qtext.h"

#include <QTest>

#include <vector>

namespace {

// The number must be one the bank holds, because the result of find is dereferenced at once. The
// tables below use numbers from 1 to 19.
const DrillVariant& variant(int number) { return *VariantBank::find(number); }

// "5и 0е" lists the answers item 5 with "и", item 0 with "е"; "x" stands for
// a Latin "e".
std::vector<AnswerRecord> answers(const DrillVariant& v, const QString& list)
{
    // The record keeps the order of the list, which the grouping rows depend on. An empty list
    // gives an empty record, since empty parts are skipped.
    std::vector<AnswerRecord> record;
    for (const QString& entry : list.split(u' ', Qt::SkipEmptyParts)) {
        // The last character is the letter and all before it the item number: "20е" gives "е" and
        // 20. An entry without a readable number would turn into item 0, because toInt gives 0 on
        // failure.
        const QChar letter = entry.back();
        // The Latin "e" looks just like the Cyrillic one, so the tables write "x" to keep the two
        // apart for the reader.
        const std::u16string caption = (letter == u'x' ? QStringLiteral("e") : QString(letter)).toStdU16String();
        const int index = entry.chopped(1).toInt();
        // The verdict comes from isRight and not from the table, so it cannot disagree with the
        // letter recorded.
        record.push_back({index, caption, isRight(v.items[static_cast<std::size_t>(index)], caption)});
    }
    return record;
}

// The answers of a whole run of items 0 to 19 in their order: each right,
// but those listed wrong, in the list's order at the run's end.
QString fullRun(int number, const QList<int>& wrong)
{
    // Numbers in wrong must lie below kSquareCount and occur once: the first loop leaves them out
    // and the second adds each of them, which keeps the run at kSquareCount answers.
    QStringList entries;
    const DrillVariant& v = variant(number);
    auto entry = [&v](int k, bool right) {
        const std::u16string_view letter = v.items[static_cast<std::size_t>(k)].answer;
        // The comparison keeps the item's letter when right is true and turns it when false. For
        // an item answered with "и", right gives true == false, so "и"; wrong gives false ==
        // false, so "е".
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

// Both tests write answers in the short form that answers() reads, and compare the whole text of
// the note. The slots bear the names of the functions they test, which is why the calls below
// start with "::".
class TestAnswerNotes : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its table by the _data suffix and runs it once for each row, so
    // the two must be renamed together.
    void answerNote_data();
    void answerNote();
    void mistakesNote_data();
    void mistakesNote();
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
    // The word in front stays with the verb form but is left out of the infinitive.
    QTest::newRow("leading word, wrong") << 1 << "7и"
                                         << "не знаешь (не «и») — знать, I спряжение";
    // Here the pronoun stays in front of the form, and -ся is kept in the infinitive too.
    QTest::newRow("a pronoun and -ся") << 3 << "11е"
                                       << "он прижимается — прижиматься, I спряжение";
    QTest::newRow("two-dot gap") << 12 << "17е"
                                 << "думает — думать, I спряжение";
    QTest::newRow("two-dot gap after a word, wrong") << 10 << "10е"
                                                     << "не заметим (не «е») — заметить, II спряжение";
    QTest::newRow("ё stays") << 17 << "4и"
                             << "расчёсываем (не «и») — расчёсывать, I спряжение";
    // Item 6 is spelt with a Cyrillic "е", so the Latin letter counts as wrong, and the note
    // quotes the letter as it was given.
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
    // With a stressed ending the note names the letter heard in place of a conjugation.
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
    // Without "::" the names would mean the slot and the fetched int. Each row must list at least
    // one answer, as front() needs a record that is not empty.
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
    // Item 6 is answered before item 2, yet the exception comes first: the groups follow the rule,
    // not the run.
    QTest::newRow("18 right: the rule in brief")
        << 1 << fullRun(1, {6, 2})
        << QStringLiteral(
               "Ошибки:\nII спряжение, исключение:\n    дышишь (дышать)\nI спряжение:\n    ступаешь (ступать)\n\n") +
               kBriefRule;
    // The third word goes to a new line with the same indent, while two words in the row below
    // share one line.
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
    // One mistake brings the whole rule here, while two bring the brief one in the run with 18
    // right, so the number of mistakes alone does not decide which rule is shown.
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

QTEST_APPLESS_MAIN(TestAnswerNotes)
#include "tst_answernotes.moc"
