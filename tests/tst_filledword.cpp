// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The word with its gap filled, as the answered squares and the result show it.
#include "content/filledword.h"
#include "content/variantbank.h"
#include "tests/support/qtext.h"

#include <QTest>

// Checks both forms of filledWord: the one given a prompt and a letter, through a table of short
// examples, and the one given a DrillItem, over the whole variant bank. The table holds literal
// results, among them prompts with no gap and with no text. The bank walk has no literals to
// compare with, so it finds the gap in each prompt itself and rebuilds the word from the pieces.
class TestFilledWord : public QObject {
    Q_OBJECT

private slots:
    void examples_data();
    void examples();
    void everyItemOfTheBank();
};

void TestFilledWord::examples_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("word");
    QTest::newRow("three dots") << QStringLiteral("выход...шь") << QStringLiteral("и") << QStringLiteral("выходишь");
    QTest::newRow("two dots") << QStringLiteral("дума..т") << QStringLiteral("е") << QStringLiteral("думает");
    QTest::newRow("leading word") << QStringLiteral("не зна...шь") << QStringLiteral("е")
                                  << QStringLiteral("не знаешь");
    QTest::newRow("ё stays") << QStringLiteral("расчёсыва...м") << QStringLiteral("е") << QStringLiteral("расчёсываем");
    QTest::newRow("gap at the end") << QStringLiteral("ла...") << QStringLiteral("е") << QStringLiteral("лае");
    // Filling does not judge the letter: a wrong one goes into the gap just as the right one does.
    QTest::newRow("the wrong letter") << QStringLiteral("выход...шь") << QStringLiteral("е")
                                      << QStringLiteral("выходешь");
    QTest::newRow("no gap") << QStringLiteral("слово") << QStringLiteral("е") << QStringLiteral("слово");
    QTest::newRow("empty") << QString() << QStringLiteral("е") << QString();
}

void TestFilledWord::examples()
{
    QFETCH(QString, prompt);
    QFETCH(QString, letter);
    QFETCH(QString, word);
    QCOMPARE(qtext(filledWord(prompt.toStdU16String(), letter.toStdU16String())), word);
}

void TestFilledWord::everyItemOfTheBank()
{
    for (const DrillVariant& variant : VariantBank::variants()) {
        for (const DrillItem& item : variant.items) {
            const std::u16string word = filledWord(item);
            const std::size_t gap = item.prompt.find(u'.');
            const std::size_t gapEnd = item.prompt.find_first_not_of(u'.', gap);
            // QVERIFY2 returns on failure, so a prompt without full stops never reaches
            // substr(gapEnd) below, which would throw with gapEnd at npos.
            QVERIFY2(gap != std::u16string_view::npos, qPrintable(qtext(item.prompt)));
            // One gap: nothing is left of the full stops, and the word is the
            // prompt around the gap with the answer between.
            QVERIFY2(word.find(u'.') == std::u16string::npos, qPrintable(qtext(word)));
            QCOMPARE(qtext(word),
                     qtext(item.prompt.substr(0, gap)) + qtext(item.answer) + qtext(item.prompt.substr(gapEnd)));
            // For "выход...шь" gap is 5 and gapEnd 8, so 10 - 3 + 1 gives the 8 letters of
            // "выходишь". As the texts are already equal here, this check holds the answer to
            // exactly one UTF-16 unit.
            QCOMPARE(word.size(), item.prompt.size() - (gapEnd - gap) + 1);
        }
    }
}

QTEST_APPLESS_MAIN(TestFilledWord)
#include "tst_filledword.moc"
