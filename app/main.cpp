// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/consoleoutput.h"
#include "app/drillscreens.h"
#include "app/menuscreen.h"
#include "app/owlicon.h"
#include "app/waylandexit.h"
#include "core/commandline.h"
#include "core/randomsource.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The screens, from the first one's showing to the program's end; they are
// gone when this returns. A variant asked for opens as its choice would.
int runScreens(std::optional<int> variant)
{
    ClockSeededRandom random;
    DrillScreens drillScreens(random);
    MenuScreen menu(drillScreens);
    if (variant)
        menu.openVariant(*variant);
    else
        menu.show();
    // The icon follows once the first screen is on its way, so it does not
    // hold up the first frame.
    QTimer::singleShot(0, &menu, [] { QApplication::setWindowIcon(owlIcon()); });
    return QApplication::exec();
}

CommandLine readArguments(const std::vector<std::string>& arguments)
{
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    return readCommandLine(views);
}

// The program's name and the arguments before the "--" that ends the
// options: all that Qt is given to read its own from.
int argumentsForQt(int argc, char* argv[])
{
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    return std::min(argc, 1) + static_cast<int>(optionCount(arguments));
}

// "--help" and "--version" are answered before Qt starts, so that they need
// no display; std::nullopt when neither was asked for.
std::optional<int> answerInformation(int argc, char* argv[])
{
    const CommandLine line = readArguments(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    std::string text;
    if (line.action == CommandLine::Action::Help)
        text = usageText();
    else if (line.action == CommandLine::Action::Version)
        text = "sorvenka " SORVENKA_VERSION "\n";
    else
        return std::nullopt;
    return printText(stdout, text) ? 0 : 1;
}

// The arguments Qt left, and those after the options, read once more: the
// variant to open, or the start screen and a line on standard error that
// says why.
std::optional<int> requestedVariant(const std::vector<const char*>& afterOptions)
{
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        arguments.push_back(argument.toStdString());
    // As Qt decodes the arguments it reads.
    for (const char* argument : afterOptions)
        arguments.push_back(QString::fromLocal8Bit(argument).toStdString());
    const CommandLine line = readArguments(arguments);
    if (!line.warning.empty())
        printText(stderr, line.warning + "\n");
    return line.variant;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> code = answerInformation(argc, argv))
        return *code;
    int qtArgc = argumentsForQt(argc, argv);
    const std::vector<const char*> afterOptions(argv + qtArgc, argv + argc);
    QApplication app(qtArgc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sorvenka.Sorvenka"));
    const int code = runScreens(requestedVariant(afterOptions));
    finishWaylandReads();
    return code;
}
