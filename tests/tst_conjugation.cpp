// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The school rule for unstressed personal endings, from the infinitive.
#include "core/conjugation.h"

#include <QTest>

// Checks conjugationOf() against a table of infinitives. rule_data() fills the table, and QTest
// calls rule() once per row, which compares the conjugation and the exception flag that come back
// with those the row names. The declaration lets Conjugation serve as the type of a table column.
Q_DECLARE_METATYPE(Conjugation)

class TestConjugation : public QObject {
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
};

void TestConjugation::rule_data()
{
    QTest::addColumn<QString>("infinitive");
    QTest::addColumn<Conjugation>("conjugation");
    // True where the verb goes against its ending, as гнать does, in -ать yet of II. The mixed
    // verbs carry false, and Conjugation::Mixed alone marks them.
    QTest::addColumn<bool>("exception");
    constexpr auto I = Conjugation::First;
    constexpr auto II = Conjugation::Second;
    QTest::newRow("in -ить") << "выходить" << II << false;
    // The -ся must not hide the ending: the word is judged as шевелить, in -ить.
    QTest::newRow("in -ить, -ся") << "шевелиться" << II << false;
    QTest::newRow("in -ать") << "читать" << I << false;
    QTest::newRow("in -еть") << "белеть" << I << false;
    QTest::newRow("in -ять, -ся") << "надеяться" << I << false;
    QTest::newRow("in -ти") << "выйти" << I << false;
    QTest::newRow("in -чь") << "мочь" << I << false;
    QTest::newRow("in -тись") << "нестись" << I << false;
    // Every verb the rule names, and each made with a prefix or -ся.
    QTest::newRow("гнать") << "гнать" << II << true;
    QTest::newRow("выгнать") << "выгнать" << II << true;
    QTest::newRow("держать") << "держать" << II << true;
    QTest::newRow("задержаться") << "задержаться" << II << true;
    QTest::newRow("дышать") << "дышать" << II << true;
    QTest::newRow("дышаться") << "дышаться" << II << true;
    QTest::newRow("слышать") << "слышать" << II << true;
    QTest::newRow("услышать") << "услышать" << II << true;
    QTest::newRow("смотреть") << "смотреть" << II << true;
    QTest::newRow("посмотреться") << "посмотреться" << II << true;
    QTest::newRow("видеть") << "видеть" << II << true;
    QTest::newRow("увидеться") << "увидеться" << II << true;
    QTest::newRow("ненавидеть") << "ненавидеть" << II << true;
    // обидеть does not end in видеть, so a test for that ending would miss it.
    QTest::newRow("обидеть") << "обидеть" << II << true;
    QTest::newRow("обидеться") << "обидеться" << II << true;
    QTest::newRow("терпеть") << "терпеть" << II << true;
    QTest::newRow("вытерпеть") << "вытерпеть" << II << true;
    QTest::newRow("вертеть") << "вертеть" << II << true;
    QTest::newRow("вертеться") << "вертеться" << II << true;
    QTest::newRow("зависеть") << "зависеть" << II << true;
    QTest::newRow("брить") << "брить" << I << true;
    QTest::newRow("побриться") << "побриться" << I << true;
    QTest::newRow("стелить") << "стелить" << I << true;
    QTest::newRow("постелить") << "постелить" << I << true;
    QTest::newRow("хотеть") << "хотеть" << Conjugation::Mixed << false;
    QTest::newRow("захотеться") << "захотеться" << Conjugation::Mixed << false;
    QTest::newRow("бежать") << "бежать" << Conjugation::Mixed << false;
    QTest::newRow("прибежать") << "прибежать" << Conjugation::Mixed << false;
    // Near the named verbs without being made from them.
    QTest::newRow("придерживать") << "придерживать" << I << false;
    QTest::newRow("рассматривать") << "рассматривать" << I << false;
    // One letter away from видеть, but in -ать: a match on вид- alone would wrongly give II.
    QTest::newRow("видать") << "видать" << I << false;
    // Without -ся this is гнать itself, so unlike the three rows before it, it is an exception.
    QTest::newRow("гнаться") << "гнаться" << II << true;
    // The rule is for unstressed endings: лететь goes by it as I, although
    // its endings, stressed, are those of II.
    QTest::newRow("лететь") << "лететь" << I << false;
    // With no ending to look at, the answer must still be a plain First.
    QTest::newRow("empty") << "" << I << false;
}

void TestConjugation::rule()
{
    QFETCH(QString, infinitive);
    QFETCH(Conjugation, conjugation);
    QFETCH(bool, exception);
    const std::u16string text = infinitive.toStdU16String();
    const ConjugationRule got = conjugationOf(text);
    // QCOMPARE leaves the function on a mismatch, so a wrong conjugation keeps the exception flag
    // from being compared.
    QCOMPARE(got.conjugation, conjugation);
    QCOMPARE(got.exception, exception);
}

// The tests handle plain text, so a main without an application object is enough.
QTEST_APPLESS_MAIN(TestConjugation)
#include "tst_conjugation.moc"
