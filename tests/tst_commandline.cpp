// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program makes of its arguments: the variant to open, the
// information asked for, and the one line that says why faulty ones were
// set aside.
#include "core/commandline.h"

#include <QTest>

#include <string>
#include <vector>

// Lets the enum serve as a column type and in QFETCH. It has to stand outside any namespace and
// before the first use of the type in a table.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void usageListsTheOptions();
};

// Faulty arguments never stop the program in these rows: the action stays Run, the variant is 0
// and a warning says why.
void TestCommandLine::arguments_data()
{
    using Action = CommandLine::Action;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    // 0 for the start screen.
    QTest::addColumn<int>("variant");
    // What the warning must hold; empty when there must be none.
    QTest::addColumn<QStringList>("warning");
    // Expected wherever the value of --variant is at fault; faults of other kinds must point to
    // --help instead.
    const QStringList range{QStringLiteral("от 1 до 20")};

    QTest::newRow("none") << QStringList{} << Action::Run << 0 << QStringList{};
    QTest::newRow("--variant 7") << QStringList{"--variant", "7"} << Action::Run << 7 << QStringList{};
    QTest::newRow("--variant=7") << QStringList{"--variant=7"} << Action::Run << 7 << QStringList{};
    QTest::newRow("first") << QStringList{"--variant=1"} << Action::Run << 1 << QStringList{};
    QTest::newRow("last") << QStringList{"--variant", "20"} << Action::Run << 20 << QStringList{};
    // Leading zeros do no harm: "07" is 7, not an error and not an octal number.
    QTest::newRow("leading zero") << QStringList{"--variant=07"} << Action::Run << 7 << QStringList{};

    QTest::newRow("0") << QStringList{"--variant", "0"} << Action::Run << 0 << range + QStringList{"«0»"};
    QTest::newRow("21") << QStringList{"--variant=21"} << Action::Run << 0 << range + QStringList{"«21»"};
    QTest::newRow("7a") << QStringList{"--variant=7a"} << Action::Run << 0 << range + QStringList{"«7a»"};
    // The word after --variant is taken as its value even when it starts with a dash, so the
    // complaint is about the range, not about an unknown option.
    QTest::newRow("-7") << QStringList{"--variant", "-7"} << Action::Run << 0 << range;
    // Only bare digits count. This row and the next two hold forms that a lenient number parser
    // might accept.
    QTest::newRow("+7") << QStringList{"--variant=+7"} << Action::Run << 0 << range;
    QTest::newRow(" 7") << QStringList{"--variant= 7"} << Action::Run << 0 << range;
    QTest::newRow("7.0") << QStringList{"--variant=7.0"} << Action::Run << 0 << range;
    // Too big for any built-in integer; it must be refused, not wrapped round into a number that
    // might lie between 1 and 20.
    QTest::newRow("beyond int") << QStringList{"--variant=99999999999999999999"} << Action::Run << 0 << range;
    QTest::newRow("Cyrillic digits-like")
        << QStringList{"--variant=семь"} << Action::Run << 0 << range + QStringList{"«семь»"};
    QTest::newRow("empty after =") << QStringList{"--variant="} << Action::Run << 0 << range;
    QTest::newRow("empty argument") << QStringList{"--variant", ""} << Action::Run << 0 << range;
    QTest::newRow("no value") << QStringList{"--variant"} << Action::Run << 0 << range;
    // A second --variant voids the first instead of replacing it, even when both name the same
    // number, as the next row shows.
    QTest::newRow("twice") << QStringList{"--variant=7", "--variant", "8"} << Action::Run << 0 << range;
    QTest::newRow("twice the same") << QStringList{"--variant=7", "--variant=7"} << Action::Run << 0 << range;

    const QStringList help{QStringLiteral("--help")};
    QTest::newRow("unknown option") << QStringList{"--varaint=7"} << Action::Run << 0
                                    << help + QStringList{"«--varaint=7»"};
    // One unknown argument sets the good one aside as well: variant 7 is not opened.
    QTest::newRow("unknown with a good one")
        << QStringList{"--variant=7", "-x"} << Action::Run << 0 << help + QStringList{"«-x»"};
    QTest::newRow("a stray word") << QStringList{"7"} << Action::Run << 0 << help + QStringList{"«7»"};
    // After "--" nothing is read as an option, so this is a stray word like "7" above. The "--"
    // alone is no fault.
    QTest::newRow("after --") << QStringList{"--", "--variant=7"} << Action::Run << 0 << help;
    QTest::newRow("-- alone") << QStringList{"--"} << Action::Run << 0 << QStringList{};
    // Whatever was typed or linked, the warning stays one line a terminal
    // shows as it is.
    QTest::newRow("control characters") << QStringList{QStringLiteral("--variant=7\n\x1b[2J\u009b1m")} << Action::Run
                                        << 0 << range + QStringList{"«7??[2J?1m»"};

    QTest::newRow("-h") << QStringList{"-h"} << Action::Help << 0 << QStringList{};
    QTest::newRow("--help") << QStringList{"--help"} << Action::Help << 0 << QStringList{};
    // A request for help silences the faults before and after it: no warning is expected for 21 or
    // -x.
    QTest::newRow("help wins") << QStringList{"--variant=21", "--help", "-x"} << Action::Help << 0 << QStringList{};
    QTest::newRow("--version") << QStringList{"--version"} << Action::Version << 0 << QStringList{};
    // Of two requests for information the earlier one is met and the other passed over without a
    // warning.
    QTest::newRow("the first wins") << QStringList{"--version", "-h"} << Action::Version << 0 << QStringList{};
    QTest::newRow("--help= is unknown") << QStringList{"--help=1"} << Action::Run << 0 << help;
}

void TestCommandLine::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(int, variant);
    QFETCH(QStringList, warning);
    std::vector<std::string> utf8;
    for (const QString& argument : arguments)
        utf8.push_back(argument.toStdString());
    // The views point into the strings of utf8, so they are made only after the last push_back();
    // a growing vector would move the strings away from under them.
    const std::vector<std::string_view> views(utf8.begin(), utf8.end());

    const CommandLine read = readCommandLine(views);
    QCOMPARE(read.action, action);
    // An empty variant becomes 0, the table's sign for the start screen.
    QCOMPARE(read.variant.value_or(0), variant);
    const QString said = QString::fromStdString(read.warning);
    if (warning.isEmpty()) {
        QVERIFY2(said.isEmpty(), qPrintable(said));
        // Rows without a warning end here; the checks below are for those with one.
        return;
    }
    QVERIFY(said.startsWith(QStringLiteral("sorvenka: ")));
    // In the row with control characters, the newline, the escape and U+009B each become one "?",
    // so "7", the two "?" and "[2J?1m" remain on a single line.
    QVERIFY2(!said.contains(u'\n') && !said.contains(u'\x1b'), qPrintable(said));
    // Looks for the parts anywhere in the line, so the wording around them may change without
    // breaking the test.
    for (const QString& part : warning)
        QVERIFY2(said.contains(part), qPrintable(said + QStringLiteral(" lacks ") + part));
}

void TestCommandLine::usageListsTheOptions()
{
    const QString usage = QString::fromStdString(usageText());
    // The literals are UTF-8 and one holds Cyrillic, hence fromUtf8(). The option itself is the
    // message when it is not found.
    for (const char* option : {"--variant N", "--variant=N", "-h, --help", "--version", "от 1 до 20"})
        QVERIFY2(usage.contains(QString::fromUtf8(option)), option);
    // The closing newline keeps whatever the terminal prints next off the last line of the usage.
    QVERIFY(usage.endsWith(u'\n'));
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
