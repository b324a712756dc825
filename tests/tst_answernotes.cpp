// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the answered squares and the grade tell the pupil after a run.
#include "content/variantbank.h"
#include "core/answernotes.h"
#include "tests/support/qtext.h"

#include <QTest>

#include <vector>

namespace {

const DrillVariant& variant(int number) { return *VariantBank::find(number); }

// "5и 0е" lists the answers item 5 with "и", item 0 with "е"; "x" stands for
// a Latin "e".
std::vector<AnswerRecord> answers(const QString& list)
{
    std::vector<AnswerRecord> record;
    for (const QString& entry : list.split(u' ', Qt::SkipEmptyParts)) {
        const QChar letter = entry.back();
        const QString caption = letter == u'x' ? QStringLiteral("e") : QString(letter);
        record.push_back({entry.chopped(1).toInt(), caption.toStdU16String()});
    }
    return record;
}

}  // namespace

class TestAnswerNotes : public QObject {
    Q_OBJECT

private slots:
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
                           << "выходишь";
    QTest::newRow("wrong") << 1 << "0е"
                           << "выходишь (не «е»)";
    QTest::newRow("right е") << 1 << "20е"
                             << "запрещаем";
    QTest::newRow("leading word, wrong") << 1 << "7и"
                                         << "не знаешь (не «и»)";
    QTest::newRow("two-dot gap") << 12 << "17е"
                                 << "думает";
    QTest::newRow("two-dot gap after a word, wrong") << 10 << "10е"
                                                     << "не заметим (не «е»)";
    QTest::newRow("ё stays") << 17 << "4и"
                             << "расчёсываем (не «и»)";
    QTest::newRow("Latin e is wrong") << 1 << "6x"
                                      << "ступаешь (не «e»)";
}

void TestAnswerNotes::answerNote()
{
    QFETCH(int, variant);
    QFETCH(QString, answer);
    QFETCH(QString, note);
    QCOMPARE(qtext(::answerNote(::variant(variant), answers(answer).front())), note);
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
    QTest::newRow("one wrong") << 1 << "0и 1е 2и"
                               << "Ошибки:\nпроходишь";
    QTest::newRow("in answer order, not item order") << 1 << "5е 0и 2е 7и 3x"
                                                     << "Ошибки:\nсмотрит\nдышишь\nне знаешь\nсветит";
    QTest::newRow("words written with their own letter") << 12 << "17и"
                                                         << "Ошибки:\nдумает";
}

void TestAnswerNotes::mistakesNote()
{
    QFETCH(int, variant);
    QFETCH(QString, record);
    QFETCH(QString, note);
    QCOMPARE(qtext(::mistakesNote(::variant(variant), answers(record))), note);
}

QTEST_APPLESS_MAIN(TestAnswerNotes)
#include "tst_answernotes.moc"
