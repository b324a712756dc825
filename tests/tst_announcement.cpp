// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told after each answer and about the run as it stands.
#include "content/variantbank.h"
#include "core/announcement.h"
#include "tests/support/qtext.h"

#include <QRegularExpression>

#include <QTest>

namespace {

// A few items whose words differ in the ways the texts have to handle.
DrillVariant fixture()
{
    DrillVariant v;
    v.number = 1;
    v.items[0] = {u"выход...шь", u"\u0438"};
    v.items[1] = {u"чита...шь", u"\u0435"};
    v.items[2] = {u"не зна...шь", u"\u0435"};
    v.items[3] = {u"дума..т", u"\u0435"};
    v.items[4] = {u"дыш...шь", u"\u0438"};
    v.items[5] = {u"лет...т", u"\u0438"};
    v.items[6] = {u"хоч...шь", u"\u0435"};
    // A verb the bank does not have.
    for (std::size_t k = 7; k < v.items.size(); ++k)
        v.items[k] = {u"сид...т", u"\u0438"};
    return v;
}

DrillState state(int questionNumber, int correct, int index)
{
    DrillState s;
    s.questionNumber = questionNumber;
    s.answeredCount = questionNumber - 1;
    s.correctCount = static_cast<std::int16_t>(correct);
    s.currentIndex = index;
    return s;
}

}  // namespace

class TestAnnouncement : public QObject {
    Q_OBJECT

private slots:
    void status_data();
    void status();
    void answer_data();
    void answer();
    void everyWordIsToldWithItsGapInWords();
};

void TestAnnouncement::status_data()
{
    QTest::addColumn<int>("questionNumber");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("first question") << 1 << 0 << 1 << QStringLiteral("Слово чита, пропуск, шь");
    QTest::newRow("a leading word") << 9 << 3 << 2 << QStringLiteral("Слово не зна, пропуск, шь");
    QTest::newRow("two dots") << 20 << 19 << 3 << QStringLiteral("Слово дума, пропуск, т");
    // After the end the word left on display is not the run's.
    QTest::newRow("ended, 20") << 21 << 20 << 1 << QStringLiteral("Правильных ответов 20. Оценка 5");
    QTest::newRow("ended, 19") << 21 << 19 << 1 << QStringLiteral("Правильных ответов 19. Оценка 4");
    QTest::newRow("ended, 18") << 21 << 18 << 1 << QStringLiteral("Правильных ответов 18. Оценка 3");
    QTest::newRow("ended, 17") << 21 << 17 << 1 << QStringLiteral("Правильных ответов 17. Учи правила!");
    QTest::newRow("ended, 0") << 21 << 0 << 1 << QStringLiteral("Правильных ответов 0. Учи правила!");
}

void TestAnnouncement::status()
{
    QFETCH(int, questionNumber);
    QFETCH(int, correct);
    QFETCH(int, index);
    QFETCH(QString, text);
    const DrillVariant v = fixture();
    QCOMPARE(qtext(statusAnnouncement(v, state(questionNumber, correct, index))), text);
}

void TestAnnouncement::answer_data()
{
    QTest::addColumn<int>("questionNumber");
    QTest::addColumn<int>("correctBefore");
    QTest::addColumn<int>("indexBefore");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("indexAfter");
    QTest::addColumn<QString>("text");
    QTest::newRow("right") << 1 << 0 << 0 << true << 1 << QStringLiteral("Верно. Слово чита, пропуск, шь");
    // The word answered, filled with its own letter, not the one pressed,
    // and the reason for the letter, all in words.
    QTest::newRow("wrong")
        << 1 << 0 << 0 << false << 1
        << QStringLiteral("Неверно, пишется выходишь, глагол выходить, второе спряжение. Слово чита, пропуск, шь");
    QTest::newRow("wrong, a leading word")
        << 5 << 2 << 2 << false << 3
        << QStringLiteral("Неверно, пишется не знаешь, глагол знать, первое спряжение. Слово дума, пропуск, т");
    QTest::newRow("wrong, two dots")
        << 7 << 6 << 3 << false << 0
        << QStringLiteral("Неверно, пишется думает, глагол думать, первое спряжение. Слово выход, пропуск, шь");
    QTest::newRow("wrong, an exception")
        << 2 << 1 << 4 << false << 1
        << QStringLiteral(
               "Неверно, пишется дышишь, глагол дышать, второе спряжение, исключение. Слово чита, пропуск, шь");
    QTest::newRow("wrong, a stressed ending")
        << 2 << 1 << 5 << false << 1
        << QStringLiteral(
               "Неверно, пишется летит, глагол лететь, ударное окончание, слышно и. Слово чита, пропуск, шь");
    QTest::newRow("wrong, a mixed verb")
        << 2 << 1 << 6 << false << 1
        << QStringLiteral("Неверно, пишется хочешь, глагол хотеть, разноспрягаемый. Слово чита, пропуск, шь");
    QTest::newRow("wrong, a verb the bank does not have")
        << 2 << 1 << 7 << false << 1 << QStringLiteral("Неверно, пишется сидит. Слово чита, пропуск, шь");
    // The 20th answer: the verdict, then the result instead of the word drawn.
    QTest::newRow("20th right, 20") << 20 << 19 << 1 << true << 5
                                    << QStringLiteral("Верно. Правильных ответов 20. Оценка 5");
    QTest::newRow("20th wrong, 18") << 20 << 18 << 0 << false << 5
                                    << QStringLiteral(
                                           "Неверно, пишется выходишь, глагол выходить, второе спряжение. Правильных "
                                           "ответов 18. Оценка 3");
    QTest::newRow("20th right, 18") << 20 << 17 << 2 << true << 5
                                    << QStringLiteral("Верно. Правильных ответов 18. Оценка 3");
}

void TestAnnouncement::answer()
{
    QFETCH(int, questionNumber);
    QFETCH(int, correctBefore);
    QFETCH(int, indexBefore);
    QFETCH(bool, right);
    QFETCH(int, indexAfter);
    QFETCH(QString, text);
    const DrillVariant v = fixture();
    // The verdict is the record's own, whatever letter was pressed.
    const AnswerRecord answered{.index = indexBefore, .letter = {}, .right = right};
    const DrillState after = state(questionNumber + 1, correctBefore + (right ? 1 : 0), indexAfter);
    QCOMPARE(qtext(answerAnnouncement(v, answered, after)), text);
}

void TestAnnouncement::everyWordIsToldWithItsGapInWords()
{
    // Punctuation a screen reader reads out by name; a full stop inside the
    // word it reads as a pause, so a gap left as dots is not heard.
    const QRegularExpression spokenByName(QStringLiteral("[:()\\[\\]\u00AB\u00BB\u2013\u2014-]"));
    for (const DrillVariant& v : VariantBank::variants()) {
        for (int k = 0; k < static_cast<int>(v.items.size()); ++k) {
            const QString prompt = qtext(v.items[static_cast<std::size_t>(k)].prompt);
            const QString status = qtext(statusAnnouncement(v, state(1, 0, k)));
            const QString wrong =
                qtext(answerAnnouncement(v, {.index = k, .letter = {}, .right = false}, state(3, 0, k)));
            QVERIFY2(!status.contains(u'.'), qPrintable(status));
            QCOMPARE(status.count(QStringLiteral(", пропуск, ")), 1);
            // The word as on screen once the gap is put back.
            QCOMPARE(QString(status).replace(QStringLiteral(", пропуск, "), QStringLiteral("...")).remove(u'.'),
                     QStringLiteral("Слово ") + QString(prompt).remove(u'.'));
            QVERIFY2(!status.contains(spokenByName), qPrintable(status));
            QVERIFY2(!wrong.contains(spokenByName), qPrintable(wrong));
        }
    }
}

QTEST_MAIN(TestAnnouncement)
#include "tst_announcement.moc"
