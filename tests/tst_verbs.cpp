// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The infinitives of the bank: one for every item, written once a verb; the
// rule applied to them gives the bank's letters; and a dictionary of its own,
// hunspell's Russian one, knows them and stems the bank's words to them.
#include "content/filledword.h"
#include "content/variantbank.h"
#include "content/verbs.h"
#include "core/conjugation.h"
#include "tests/support/qtext.h"

#include <QMap>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

namespace {

// The verb alone, as a dictionary has it: without "не" or a pronoun.
QString verbWord(const DrillItem& item)
{
    const QString word = qtext(filledWord(item));
    return word.section(u' ', -1);
}

// The items the rule does not decide, by their words, with the reason.
enum class Undecided { StressedEnding, Mixed };
const QMap<QString, Undecided> kUndecided{
    {QStringLiteral("летит"), Undecided::StressedEnding},
    {QStringLiteral("летишь"), Undecided::StressedEnding},
    {QStringLiteral("прокричит"), Undecided::StressedEnding},
    {QStringLiteral("прокричим"), Undecided::StressedEnding},
    {QStringLiteral("хочешь"), Undecided::Mixed},
};

QString where(const DrillVariant& variant, std::size_t index)
{
    return QStringLiteral("variant %1 item %2 \"%3\"")
        .arg(variant.number)
        .arg(index)
        .arg(qtext(variant.items[index].prompt));
}

// Runs hunspell with its Russian dictionary over the words, one a line.
QString hunspell(const QStringList& arguments, const QStringList& words)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // hunspell reads and writes in the locale's encoding.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("hunspell"), QStringList{QStringLiteral("-d"), QStringLiteral("ru_RU"),
                                                          QStringLiteral("-i"), QStringLiteral("UTF-8")} +
                                                  arguments);
    process.write((words.join(u'\n') + u'\n').toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("hunspell failed: ") + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class TestVerbs : public QObject {
    Q_OBJECT

private slots:
    void everyItemHasItsVerb();
    void eachVerbIsWrittenOnce();
    void theRulePredictsTheBank();
    void hunspellKnowsEveryInfinitive();
    void hunspellStemsTheWordsToTheirInfinitives();

private:
    void needHunspell();
};

void TestVerbs::everyItemHasItsVerb()
{
    QSet<const Verb*> used;
    for (const DrillVariant& variant : VariantBank::variants()) {
        for (std::size_t k = 0; k < variant.items.size(); ++k) {
            const DrillItem& item = variant.items[k];
            const Verb* verb = verbOf(item.prompt);
            QVERIFY2(verb, qPrintable(where(variant, k)));
            // The prompt's verb is the stem, the gap and an ending that has
            // -ся exactly when the infinitive has.
            const QString prompt = qtext(item.prompt).section(u' ', -1);
            QVERIFY2(prompt.startsWith(qtext(verb->stem) + u'.'), qPrintable(where(variant, k)));
            const QString infinitive = qtext(verb->infinitive);
            const bool reflexive = infinitive.endsWith(u"ся") || infinitive.endsWith(u"сь");
            QCOMPARE(prompt.endsWith(u"ся") || prompt.endsWith(u"сь"), reflexive);
            used.insert(verb);
        }
    }
    // No entry stands for no item.
    for (const Verb& verb : verbs())
        QVERIFY2(used.contains(&verb), qPrintable(qtext(verb.infinitive)));
}

void TestVerbs::eachVerbIsWrittenOnce()
{
    QSet<QString> infinitives;
    QSet<QString> keys;
    for (const Verb& verb : verbs()) {
        const QString infinitive = qtext(verb.infinitive);
        QVERIFY2(!infinitives.contains(infinitive), qPrintable(infinitive));
        infinitives.insert(infinitive);
        const bool reflexive = infinitive.endsWith(u"ся") || infinitive.endsWith(u"сь");
        const QString key = qtext(verb.stem) + (reflexive ? QStringLiteral("+ся") : QString());
        QVERIFY2(!keys.contains(key), qPrintable(key));
        keys.insert(key);
    }
}

void TestVerbs::theRulePredictsTheBank()
{
    QSet<QString> undecidedMet;
    for (const DrillVariant& variant : VariantBank::variants()) {
        for (std::size_t k = 0; k < variant.items.size(); ++k) {
            const DrillItem& item = variant.items[k];
            const Verb* verb = verbOf(item.prompt);
            QVERIFY(verb);
            const ConjugationRule rule = conjugationOf(verb->infinitive);
            const QString word = verbWord(item);
            const QString what = where(variant, k) + QStringLiteral(", ") + qtext(verb->infinitive);
            if (kUndecided.contains(word)) {
                undecidedMet.insert(word);
                // The content gives the same reason as the table here.
                const Undecided reason = kUndecided.value(word);
                QVERIFY2(verb->stressedEnding == (reason == Undecided::StressedEnding), qPrintable(what));
                QVERIFY2((rule.conjugation == Conjugation::Mixed) == (reason == Undecided::Mixed), qPrintable(what));
                continue;
            }
            QVERIFY2(!verb->stressedEnding, qPrintable(what + QStringLiteral(" is marked stressed")));
            QVERIFY2(rule.conjugation != Conjugation::Mixed, qPrintable(what));
            QVERIFY2(endingVowel(rule.conjugation) == item.answer,
                     qPrintable(what + QStringLiteral(": the rule gives ") + qtext(endingVowel(rule.conjugation))));
        }
    }
    QCOMPARE(undecidedMet, QSet<QString>(kUndecided.keyBegin(), kUndecided.keyEnd()));
}

void TestVerbs::needHunspell()
{
    if (QStandardPaths::findExecutable(QStringLiteral("hunspell")).isEmpty())
        QSKIP("hunspell is not installed, so the infinitives are not checked against its dictionary "
              "(tools/install-deps installs hunspell and hunspell-ru)");
}

void TestVerbs::hunspellKnowsEveryInfinitive()
{
    needHunspell();
    QStringList infinitives;
    for (const Verb& verb : verbs())
        infinitives << qtext(verb.infinitive);
    // -l lists the words the dictionary does not know.
    QCOMPARE(hunspell({QStringLiteral("-l")}, infinitives), QString());
}

void TestVerbs::hunspellStemsTheWordsToTheirInfinitives()
{
    needHunspell();
    QMap<QString, QString> infinitiveOf;
    for (const DrillVariant& variant : VariantBank::variants())
        for (const DrillItem& item : variant.items)
            infinitiveOf.insert(verbWord(item), qtext(verbOf(item.prompt)->infinitive));
    const QStringList words = infinitiveOf.keys();
    // -s answers each word with lines "word stem", one a stem, then a blank
    // line; a word it cannot take apart comes back alone or as its own stem.
    QMap<QString, QSet<QString>> stems;
    const QString output = hunspell({QStringLiteral("-s")}, words);
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        QVERIFY2(parts.size() <= 2, qPrintable(line));
        if (parts.size() == 2 && parts[0] != parts[1])
            stems[parts[0]].insert(parts[1]);
    }
    for (auto it = stems.cbegin(); it != stems.cend(); ++it) {
        QVERIFY2(infinitiveOf.contains(it.key()), qPrintable(it.key()));
        QVERIFY2(it.value().contains(infinitiveOf.value(it.key())),
                 qPrintable(it.key() + QStringLiteral(": hunspell gives ") +
                            QStringList(it.value().values()).join(u", ") + QStringLiteral(", the table ") +
                            infinitiveOf.value(it.key())));
    }
    // Nearly all are stemmed, so a dictionary that answered nothing would show.
    QVERIFY2(stems.size() * 10 >= words.size() * 9,
             qPrintable(QStringLiteral("hunspell stemmed only %1 of %2 words").arg(stems.size()).arg(words.size())));
}

QTEST_APPLESS_MAIN(TestVerbs)
#include "tst_verbs.moc"
