// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program makes of its arguments: the variant to open, the
// information asked for, and the one line that says why faulty ones were
// set aside.
#include "core/commandline.h"

#include <QTest>

#include <string>
#include <vector>

// Lets a data column hold an Action and QFETCH read it back. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void optionsEndAtTheirEnd_data();
    void optionsEndAtTheirEnd();
    void usageListsTheOptions();
};

namespace {

// The arguments as the program takes them, in UTF-8.
struct Utf8Arguments {
    // Converts all arguments first and makes the views afterwards. A view taken inside the loop
    // could dangle: push_back may move the strings to new storage, and a short one such as "-h"
    // may keep its characters inside the string object itself.
    explicit Utf8Arguments(const QStringList& arguments)
    {
        for (const QString& argument : arguments)
            text.push_back(argument.toStdString());
        views.assign(text.begin(), text.end());
    }
    // Owns the bytes that views points into, so the views are good only while this object lives
    // and text is left unchanged.
    std::vector<std::string> text;
    std::vector<std::string_view> views;
};

// The warnings, each word for word: what is named in them is quoted exactly
// as it was given.
const QString kRange = QStringLiteral("от 1 до 20");
// Takes the argument whole, with any value attached to it: "--var=7", not "--var".
QString unknown(const QString& option)
{
    return QStringLiteral("sorvenka: неизвестный параметр «%1»; список параметров: sorvenka --help").arg(option);
}
QString stray(const QString& argument)
{
    return QStringLiteral("sorvenka: лишний аргумент «%1»; список параметров: sorvenka --help").arg(argument);
}
QString noVariant(const QString& value)
{
    // Both places are filled in one call, so a "%2" inside the value would stay as typed. Two
    // chained calls would replace it with the range.
    return QStringLiteral("sorvenka: нет варианта «%1»: номер варианта — число %2").arg(value, kRange);
}
// kRange has to be defined above this line, because constants in one file are initialised in the
// order they are written.
const QString kNoValue = QStringLiteral("sorvenka: после --variant нужен номер варианта ") + kRange;
const QString kTwice =
    QStringLiteral("sorvenka: --variant указан больше одного раза: нужен один номер варианта ") + kRange;

}  // namespace

void TestCommandLine::arguments_data()
{
    using Action = CommandLine::Action;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    // 0 for the start screen.
    QTest::addColumn<int>("variant");
    // The warning in full; empty when there must be none.
    QTest::addColumn<QString>("warning");
    // A faulty command line still has the action Run, with variant 0 and a warning; nothing but
    // help and version changes the action.
    const Action run = Action::Run;

    QTest::newRow("none") << QStringList{} << run << 0 << QString();
    // The two spellings the README gives, and no other.
    QTest::newRow("--variant 7") << QStringList{"--variant", "7"} << run << 7 << QString();
    QTest::newRow("--variant=7") << QStringList{"--variant=7"} << run << 7 << QString();
    QTest::newRow("first") << QStringList{"--variant=1"} << run << 1 << QString();
    QTest::newRow("last") << QStringList{"--variant", "20"} << run << 20 << QString();
    // The value is read as a number, so "07" and "7" open the same variant.
    QTest::newRow("leading zero") << QStringList{"--variant=07"} << run << 7 << QString();
    // Parsers such as getopt_long accept a unique beginning of a long option; here the full
    // spelling is required.
    QTest::newRow("abbreviated") << QStringList{"--var=7"} << run << 0 << unknown("--var=7");
    // The "7" left over is not reported as well, since one warning names one fault.
    QTest::newRow("abbreviated, apart") << QStringList{"--vari", "7"} << run << 0 << unknown("--vari");
    QTest::newRow("one dash") << QStringList{"-variant", "7"} << run << 0 << unknown("-variant");
    QTest::newRow("capitals") << QStringList{"--Variant=7"} << run << 0 << unknown("--Variant=7");
    QTest::newRow("run together") << QStringList{"--variant7"} << run << 0 << unknown("--variant7");
    QTest::newRow("colon") << QStringList{"--variant:7"} << run << 0 << unknown("--variant:7");
    QTest::newRow("-v") << QStringList{"-v", "7"} << run << 0 << unknown("-v");
    QTest::newRow("a space before =") << QStringList{"--variant", "=7"} << run << 0 << noVariant("=7");

    // A bad value, quoted as it was given.
    QTest::newRow("0") << QStringList{"--variant", "0"} << run << 0 << noVariant("0");
    QTest::newRow("21") << QStringList{"--variant=21"} << run << 0 << noVariant("21");
    QTest::newRow("7a") << QStringList{"--variant=7a"} << run << 0 << noVariant("7a");
    // The dash does not make this an option: as the argument after --variant it is taken as the
    // value and refused as a number.
    QTest::newRow("-7") << QStringList{"--variant", "-7"} << run << 0 << noVariant("-7");
    // This row and the next two would give 7 to a lenient number parser. Digits alone are
    // accepted, without sign, space or decimal point.
    QTest::newRow("+7") << QStringList{"--variant=+7"} << run << 0 << noVariant("+7");
    QTest::newRow(" 7") << QStringList{"--variant= 7"} << run << 0 << noVariant(" 7");
    QTest::newRow("7.0") << QStringList{"--variant=7.0"} << run << 0 << noVariant("7.0");
    // A number too long for int must be refused, not wrapped round into some variant.
    QTest::newRow("beyond int") << QStringList{"--variant=99999999999999999999"} << run << 0
                                << noVariant("99999999999999999999");
    QTest::newRow("a word") << QStringList{"--variant=семь"} << run << 0 << noVariant("семь");
    // The first "=" ends the option's name, and the second already belongs to the value.
    QTest::newRow("a second =") << QStringList{"--variant==7"} << run << 0 << noVariant("=7");
    // The value is the next argument, whatever it looks like.
    QTest::newRow("an option as the value") << QStringList{"--variant", "--help"} << run << 0 << noVariant("--help");
    // An empty value gets the warning for a missing one, as quoting nothing would tell the user
    // little.
    QTest::newRow("empty after =") << QStringList{"--variant="} << run << 0 << kNoValue;
    QTest::newRow("empty argument") << QStringList{"--variant", ""} << run << 0 << kNoValue;
    QTest::newRow("no value") << QStringList{"--variant"} << run << 0 << kNoValue;
    // Neither number is used, so the start screen opens instead of variant 7 or 8.
    QTest::newRow("twice") << QStringList{"--variant=7", "--variant", "8"} << run << 0 << kTwice;
    QTest::newRow("twice the same") << QStringList{"--variant=7", "--variant=7"} << run << 0 << kTwice;

    // What was not understood, named as it was given; the first fault is
    // the one told.
    QTest::newRow("unknown option") << QStringList{"--varaint=7"} << run << 0 << unknown("--varaint=7");
    // A fault anywhere sets aside the good option too: variant 7 was read before "-x", yet 0 is
    // expected.
    QTest::newRow("unknown with a good one") << QStringList{"--variant=7", "-x"} << run << 0 << unknown("-x");
    // A bare number is no short form of --variant.
    QTest::newRow("a stray word") << QStringList{"7"} << run << 0 << stray("7");
    QTest::newRow("a lone dash") << QStringList{"-"} << run << 0 << stray("-");
    QTest::newRow("a dash that is not one") << QStringList{"—variant=7"} << run << 0 << stray("—variant=7");
    QTest::newRow("the first of two faults")
        << QStringList{"--colour", "--variant=21"} << run << 0 << unknown("--colour");
    // With the row above this shows that the place on the command line decides which fault is
    // told, not its kind.
    QTest::newRow("a bad value before an unknown option")
        << QStringList{"--variant=21", "--colour"} << run << 0 << noVariant("21");
    // The unknown option comes first, so the repeated --variant goes unmentioned.
    QTest::newRow("a fault before a second --variant")
        << QStringList{"-x", "--variant=7", "--variant=8"} << run << 0 << unknown("-x");
    // Whatever was typed or linked, the warning stays one line a terminal
    // shows as it is.
    QTest::newRow("control characters") << QStringList{QStringLiteral("--variant=7\n\x1b[2J\u009b1m")} << run << 0
                                        << noVariant("7??[2J?1m");

    // "--" ends the options: what follows is no option, however it is spelt.
    QTest::newRow("-- alone") << QStringList{"--"} << run << 0 << QString();
    // Ending the options is no fault in itself, so the variant read before "--" stands.
    QTest::newRow("after the options") << QStringList{"--variant=7", "--"} << run << 7 << QString();
    QTest::newRow("-- --variant=7") << QStringList{"--", "--variant=7"} << run << 0 << stray("--variant=7");
    QTest::newRow("-- --help") << QStringList{"--", "--help"} << run << 0 << stray("--help");
    QTest::newRow("-- -h") << QStringList{"--", "-h"} << run << 0 << stray("-h");
    QTest::newRow("-- --version") << QStringList{"--", "--version"} << run << 0 << stray("--version");
    // Just the first "--" is the separator; the second is an ordinary argument, and so a stray
    // one.
    QTest::newRow("-- --") << QStringList{"--", "--"} << run << 0 << stray("--");
    QTest::newRow("-- 7") << QStringList{"--", "7"} << run << 0 << stray("7");

    QTest::newRow("-h") << QStringList{"-h"} << Action::Help << 0 << QString();
    QTest::newRow("--help") << QStringList{"--help"} << Action::Help << 0 << QString();
    // Help is given without a warning even with a fault on each side of it, so reading may not
    // stop at the first fault.
    QTest::newRow("help wins") << QStringList{"--variant=21", "--help", "-x"} << Action::Help << 0 << QString();
    QTest::newRow("help before --") << QStringList{"--help", "--"} << Action::Help << 0 << QString();
    QTest::newRow("--version") << QStringList{"--version"} << Action::Version << 0 << QString();
    QTest::newRow("the first wins") << QStringList{"--version", "-h"} << Action::Version << 0 << QString();
    // An option that takes no value is unknown once one is attached.
    QTest::newRow("--help=1") << QStringList{"--help=1"} << run << 0 << unknown("--help=1");
    QTest::newRow("--he") << QStringList{"--he"} << run << 0 << unknown("--he");
    QTest::newRow("-help") << QStringList{"-help"} << run << 0 << unknown("-help");
    QTest::newRow("--vers") << QStringList{"--vers"} << run << 0 << unknown("--vers");
    QTest::newRow("-V") << QStringList{"-V"} << run << 0 << unknown("-V");
}

void TestCommandLine::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(int, variant);
    QFETCH(QString, warning);
    // The temporary arguments are gone after this statement, while the result is read below, so
    // the result may not hold views into them.
    const CommandLine read = readCommandLine(Utf8Arguments(arguments).views);
    QCOMPARE(read.action, action);
    // 0 can stand for "no variant" because it is itself refused as a number.
    QCOMPARE(read.variant.value_or(0), variant);
    QCOMPARE(QString::fromStdString(read.warning), warning);
}

// What Qt is given to read its own options from: the arguments before the
// "--" that ends the options.
void TestCommandLine::optionsEndAtTheirEnd_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("options");
    QTest::newRow("none") << QStringList{} << 0;
    // Every argument counts, values included, whether or not this program knows the option:
    // "-platform", "xcb" and "--variant=7" make 3.
    QTest::newRow("no --") << QStringList{"-platform", "xcb", "--variant=7"} << 3;
    QTest::newRow("-- first") << QStringList{"--", "-reverse"} << 0;
    QTest::newRow("-- later") << QStringList{"-platform", "xcb", "--", "-reverse", "--"} << 2;
    // The first "--" is the value of --variant and ends nothing. The one at index 3 does, which
    // leaves 3 arguments before it.
    QTest::newRow("-- as --variant's value") << QStringList{"--variant", "--", "-reverse", "--", "x"} << 3;
    // Here "--variant=" already carries its value, though an empty one, so the next "--" is the
    // separator and the count is 1.
    QTest::newRow("-- after --variant=") << QStringList{"--variant=", "--", "-reverse"} << 1;
}

void TestCommandLine::optionsEndAtTheirEnd()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, options);
    QCOMPARE(optionCount(Utf8Arguments(arguments).views), std::size_t(options));
}

void TestCommandLine::usageListsTheOptions()
{
    const QString usage = QString::fromStdString(usageText());
    // The option stays a plain C string because QVERIFY2 prints it as the message when the text
    // lacks it.
    for (const char* option : {"--variant N", "--variant=N", "-h, --help", "--version", "от 1 до 20"})
        QVERIFY2(usage.contains(QString::fromUtf8(option)), option);
    // Without the final line break a shell prompt would follow on the last line of the text.
    QVERIFY(usage.endsWith(u'\n'));
}

// No application object is needed, as the functions tested work on plain strings.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
