// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/commandline.h"

#include "content/variantnumber.h"

#include <charconv>

namespace {

constexpr std::string_view kVariantOption = "--variant";
constexpr std::string_view kSeeHelp = "; список параметров: sorvenka --help";

// An argument as the warning quotes it: control characters (a newline, a
// terminal's escape sequences, C1 codes) become "?", so the warning stays
// one harmless line whatever was typed or linked.
std::string quoted(std::string_view argument)
{
    std::string text = "«";
    for (std::size_t k = 0; k < argument.size(); ++k) {
        const auto byte = static_cast<unsigned char>(argument[k]);
        const bool c1 = byte == 0xC2 && k + 1 < argument.size() &&
                        static_cast<unsigned char>(argument[k + 1]) >= 0x80 &&
                        static_cast<unsigned char>(argument[k + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F || c1) {
            text += '?';
            k += c1 ? 1 : 0;
        } else {
            text += argument[k];
        }
    }
    return text + "»";
}

std::string strayText(std::string_view argument)
{
    return "лишний аргумент " + quoted(argument) + std::string(kSeeHelp);
}

std::string rangeText() { return "от 1 до " + std::to_string(kVariantCount); }

// A variant number exactly as written: decimal digits only, 1..20.
std::optional<int> variantNumber(std::string_view value)
{
    int number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    if (value.empty() || error != std::errc() || stop != end || value.front() == '-' || !variantSlot(number))
        return std::nullopt;
    return number;
}

CommandLine informationOnly(CommandLine::Action action)
{
    CommandLine line;
    line.action = action;
    return line;
}

}  // namespace

std::size_t optionCount(std::span<const std::string_view> arguments)
{
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        if (arguments[k] == "--")
            return k;
        if (arguments[k] == kVariantOption)
            ++k;
    }
    return arguments.size();
}

CommandLine readCommandLine(std::span<const std::string_view> arguments)
{
    const std::size_t options = optionCount(arguments);
    CommandLine result;
    int variants = 0;
    std::optional<int> variant;
    auto warn = [&result](std::string text) {
        if (result.warning.empty())
            result.warning = "sorvenka: " + std::move(text);
    };
    for (std::size_t k = 0; k < options; ++k) {
        const std::string_view argument = arguments[k];
        if (argument == "-h" || argument == "--help")
            return informationOnly(CommandLine::Action::Help);
        if (argument == "--version")
            return informationOnly(CommandLine::Action::Version);
        if (argument == "-" || !argument.starts_with('-')) {
            warn(strayText(argument));
            continue;
        }
        std::optional<std::string_view> value;
        if (argument == kVariantOption) {
            if (k + 1 < arguments.size())
                value = arguments[++k];
        } else if (argument.starts_with(kVariantOption) && argument[kVariantOption.size()] == '=') {
            value = argument.substr(kVariantOption.size() + 1);
        } else {
            warn("неизвестный параметр " + quoted(argument) + std::string(kSeeHelp));
            continue;
        }
        ++variants;
        if (!value || value->empty()) {
            warn("после --variant нужен номер варианта " + rangeText());
            continue;
        }
        variant = variantNumber(*value);
        if (!variant)
            warn("нет варианта " + quoted(*value) + ": номер варианта — число " + rangeText());
    }
    for (std::size_t k = options + 1; k < arguments.size(); ++k)
        warn(strayText(arguments[k]));
    if (variants > 1)
        warn("--variant указан больше одного раза: нужен один номер варианта " + rangeText());
    if (result.warning.empty())
        result.variant = variant;
    return result;
}

std::string usageText()
{
    return "Использование: sorvenka [ПАРАМЕТР]\n"
           "Сорвенка — тренажёр по русскому языку: личные окончания глаголов, «е» или «и».\n"
           "Без параметров открывается экран выбора варианта.\n"
           "\n"
           "  --variant N, --variant=N  сразу открыть вариант N (" +
           rangeText() +
           ")\n"
           "  -h, --help                показать эту справку и выйти\n"
           "  --version                 показать версию программы и выйти\n";
}
