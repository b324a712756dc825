// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Invariants of the exercise content and the items the drill is known by.
#include "content/variantbank.h"
#include "tests/support/qtext.h"
#include "tests/support/variantnumbers.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <string>

// Walks the static content behind VariantBank and fails on the first item or variant that breaks
// its rules. One test takes each of the 20 variants in turn, others walk the whole bank to compare
// prompts across variants, and a table pins chosen items letter for letter. A last test asks for
// variant numbers and expects either a matching variant or null. The tests share no state, so they
// can run alone or in any order.
Q_DECLARE_METATYPE(std::u16string)

namespace {

// ё needs its own test because its code, U+0451, lies outside the run from а (U+0430) to я
// (U+044F).
bool isCyrillicLowerCase(char16_t c) { return (c >= u'а' && c <= u'я') || c == u'ё'; }

// The gap is one run of two or three full stops.
int gapCount(std::u16string_view prompt)
{
    int gaps = 0;
    for (std::size_t i = 0; i < prompt.size();) {
        if (prompt[i] != u'.') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < prompt.size() && prompt[end] == u'.')
            ++end;
        // A run of any other length adds 100, so the total can't come out as the 1 that
        // everyVariant asks for. "выход...шь" gives 1, two proper gaps give 2, and a single full
        // stop gives 100.
        gaps += (end - i == 2 || end - i == 3) ? 1 : 100;
        i = end;
    }
    return gaps;
}

}  // namespace

// Qt Test runs a slot once for each row that its _data partner adds, and a slot without a partner
// once.
class TestVariantBank : public QObject {
    Q_OBJECT

private slots:
    void everyVariant_data();
    void everyVariant();
    void sharedPromptsAgreeOnTheAnswer();
    void knownItems_data();
    void knownItems();
    void longestPrompt();
    void lookupOutsideTheRange_data();
    void lookupOutsideTheRange();
};

void TestVariantBank::everyVariant_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("pool");
    QTest::addColumn<int>("answeredE");
    // The pools and the letter counts as the content defines them.
    const int counts[20] = {10, 9, 11, 10, 10, 9, 12, 13, 15, 15, 14, 11, 12, 15, 14, 14, 13, 15, 14, 14};
    for (int n = 1; n <= 20; ++n)
        QTest::addRow("variant %d", n) << n << ((n >= 2 && n <= 6) ? 19 : 21) << counts[n - 1];
}

void TestVariantBank::everyVariant()
{
    QFETCH(int, number);
    QFETCH(int, pool);
    QFETCH(int, answeredE);

    const DrillVariant* variant = VariantBank::find(number);
    QVERIFY(variant);
    QCOMPARE(variant->number, number);
    // Compares addresses, not contents: find() must point into the sequence variants() gives, with
    // variant n at position n - 1.
    QCOMPARE(&VariantBank::variants()[static_cast<std::size_t>(number - 1)], variant);
    QCOMPARE(qtext(variant->title), QStringLiteral("Вариант %1").arg(number));
    QCOMPARE(variant->firstDrawPool, pool);
    QCOMPARE(variant->items.size(), std::size_t{21});

    // Views compare by their text, so equal prompts collide wherever they are stored. The set is
    // new for each row, so a prompt may recur in another variant.
    std::set<std::u16string_view> prompts;
    int e = 0;
    int i = 0;
    for (const DrillItem& item : variant->items) {
        // The escapes name Cyrillic е and и, so a Latin e that looks the same on screen fails
        // here.
        QVERIFY2(item.answer == u"\u0435" || item.answer == u"\u0438", qPrintable(qtext(item.prompt)));
        (item.answer == u"\u0435" ? e : i) += 1;
        QVERIFY2(prompts.insert(item.prompt).second, qPrintable("twice: " + qtext(item.prompt)));
        QCOMPARE(gapCount(item.prompt), 1);
        // The emptiness test has to come first, since front() and back() are undefined on an empty
        // view.
        QVERIFY(!item.prompt.empty() && item.prompt.front() != u' ' && item.prompt.back() != u' ');
        for (char16_t c : item.prompt)
            QVERIFY2(isCyrillicLowerCase(c) || c == u' ' || c == u'.', qPrintable(qtext(item.prompt)));
    }
    // For variant 1 this means 10 items with е and so 11 with и.
    QCOMPARE(e, answeredE);
    QCOMPARE(i, 21 - answeredE);
}

void TestVariantBank::sharedPromptsAgreeOnTheAnswer()
{
    // Keyed by the exact prompt, dots included, so the same word with two dots and with three
    // counts as two prompts.
    std::map<std::u16string_view, std::u16string_view> answers;
    int shared = 0;
    for (const DrillVariant& variant : VariantBank::variants()) {
        for (const DrillItem& item : variant.items) {
            // emplace leaves an existing entry alone, so each repeat is compared with the answer
            // met first. "останов...шь", found in variants 3, 6 and 7, adds two to the shared
            // count.
            auto [it, inserted] = answers.emplace(item.prompt, item.answer);
            if (!inserted) {
                ++shared;
                QVERIFY2(it->second == item.answer, qPrintable(qtext(item.prompt)));
            }
        }
    }
    // Without a single repeat the comparison above would never run and the test would pass having
    // checked nothing.
    QVERIFY(shared > 0);
}

void TestVariantBank::knownItems_data()
{
    QTest::addColumn<int>("number");
    // Counts from zero, so 20 is the last of a variant's 21 items.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("answer");
    // clang-format off
    QTest::newRow("first of variant 1") << 1 << 0 << "выход...шь" << "и";
    QTest::newRow("last of variant 1") << 1 << 20 << "запреща...м" << "е";
    QTest::newRow("space kept") << 1 << 7 << "не зна...шь" << "е";
    QTest::newRow("not first in variant 2 a") << 2 << 19 << "пиш...шь" << "е";
    QTest::newRow("not first in variant 2 b") << 2 << 20 << "хоч...шь" << "е";
    QTest::newRow("last of variant 7") << 7 << 20 << "туш...шь" << "и";
    QTest::newRow("останов in 3") << 3 << 5 << "останов...шь" << "и";
    QTest::newRow("останов in 6") << 6 << 5 << "останов...шь" << "и";
    QTest::newRow("останов in 7") << 7 << 5 << "останов...шь" << "и";
    QTest::newRow("ё in variant 8") << 8 << 19 << "мёрзн...т" << "е";
    QTest::newRow("leading pronoun") << 8 << 4 << "ты мож...м" << "е";
    // Dots are compared as written, so this row fails if the gap grows to three.
    QTest::newRow("two dots in variant 10") << 10 << 10 << "не замет..м" << "и";
    QTest::newRow("two dots in variant 12") << 12 << 17 << "дума..т" << "е";
    QTest::newRow("first of variant 15") << 15 << 0 << "окружа...м" << "е";
    QTest::newRow("last of variant 15") << 15 << 20 << "получа...т" << "е";
    QTest::newRow("дыш in 15") << 15 << 13 << "дыш...т" << "и";
    QTest::newRow("дыш in 18") << 18 << 13 << "дыш...т" << "и";
    QTest::newRow("ё in variant 17") << 17 << 4 << "расчёсыва...м" << "е";
    QTest::newRow("ё in variant 18") << 18 << 4 << "расчёсыва...т" << "е";
    QTest::newRow("two dots in variant 19") << 19 << 18 << "рису..т" << "е";
    QTest::newRow("two dots in variant 20") << 20 << 18 << "рису..м" << "е";
    // clang-format on
}

void TestVariantBank::knownItems()
{
    QFETCH(int, number);
    QFETCH(int, index);
    QFETCH(QString, prompt);
    QFETCH(QString, answer);
    // The result of find() is used unchecked, so a row must name an existing variant and an index
    // from 0 to 20.
    const DrillItem& item = VariantBank::find(number)->items[static_cast<std::size_t>(index)];
    QCOMPARE(qtext(item.prompt), prompt);
    QCOMPARE(qtext(item.answer), answer);
}

void TestVariantBank::longestPrompt()
{
    std::u16string_view longest;
    for (const DrillVariant& variant : VariantBank::variants())
        for (const DrillItem& item : variant.items)
            if (item.prompt.size() > longest.size())
                longest = item.prompt;
    // The strict comparison keeps the first of equally long prompts, so a tie earlier in the bank
    // would change this result and a later one would not.
    QCOMPARE(qtext(longest), QStringLiteral("он прижима...тся"));
    // 2 letters, a space, 7 letters, 3 dots and 3 letters make 16 UTF-16 units.
    QCOMPARE(longest.size(), std::size_t{16});
}

// The shared rows must supply the columns "number" and "found", which the test fetches by name.
void TestVariantBank::lookupOutsideTheRange_data() { addVariantNumberRows(); }

void TestVariantBank::lookupOutsideTheRange()
{
    QFETCH(int, number);
    QFETCH(bool, found);
    const DrillVariant* variant = VariantBank::find(number);
    QCOMPARE(variant != nullptr, found);
    // A number that is not found gives null, so there is nothing to read.
    if (found)
        QCOMPARE(variant->number, number);
}

// No application object is created, which suffices while the tests only read data and need neither
// widgets nor an event loop.
QTEST_APPLESS_MAIN(TestVariantBank)
#include "tst_variantbank.moc"
