// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// What the program is asked to do by its arguments, once Qt has taken its
// own (-platform and the like). A web page's address passes its variant the
// same way, so a teacher's link and a terminal are read by the same rules.
struct CommandLine {
    enum class Action { Run, Help, Version };
    Action action = Action::Run;
    // The drill screen to open at once, 1..20; none for the start screen.
    std::optional<int> variant;
    // One line for standard error (UTF-8, no newline) when the arguments
    // were faulty, and then the start screen; empty when they were sound.
    std::string warning;
};

// The arguments without the program's name, as UTF-8. The option "-h",
// "--help" or "--version" wins over everything else; "--variant N" or
// "--variant=N" with N 1..20 given once opens that variant; anything else
// (another number, "7a", an empty value, a second --variant, an unknown
// option, a stray word) leaves the start screen and says why. After "--"
// every argument is a stray word, however it is spelt.
CommandLine readCommandLine(std::span<const std::string_view> arguments);

// How many of the arguments come before the "--" that ends the options (all
// of them when none does); the "--" that is --variant's value ends nothing.
// The toolkit is given only these, for it would take its own options
// (-platform, -reverse) wherever they stood.
std::size_t optionCount(std::span<const std::string_view> arguments);

// What "sorvenka --help" prints, in Russian, ending in a newline.
std::string usageText();
