// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a page's script asks of the bank and the layouts: the counts, the
// choices' captions and focus order, the titles, the drill screens' focus
// orders, and the variant a teacher's link names. Texts cross as
// web/pageio.h says.

#include "app/menulayout.h"
#include "content/drilllayout.h"
#include "content/variantbank.h"
#include "core/commandline.h"
#include "core/runtext.h"
#include "web/pageio.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The link's values as the command line reads them, in UTF-8's lower half:
// anything beyond ASCII can never make a variant number, and stays one
// byte that cannot make one either.
std::string narrowed(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const char16_t unit : text)
        bytes.push_back(unit < 0x80 ? static_cast<char>(unit) : '\x7f');
    return bytes;
}

}  // namespace

SORVENKA_EXPORT(sorvenka_variant_count) int sorvenkaVariantCount() { return kVariantCount; }

SORVENKA_EXPORT(sorvenka_square_count) int sorvenkaSquareCount() { return kSquareCount; }

// The start screen's choice at place k (0..19) of its focus order.
SORVENKA_EXPORT(sorvenka_focus_choice) int sorvenkaFocusChoice(int k)
{
    return k >= 0 && k < kVariantCount ? menu::kFocusOrder[static_cast<std::size_t>(k)] : 0;
}

SORVENKA_EXPORT(sorvenka_choice_caption) void sorvenkaChoiceCaption(int number) { handText(decimalText(number)); }

SORVENKA_EXPORT(sorvenka_title) void sorvenkaTitle(int number)
{
    const DrillVariant* variant = VariantBank::find(number);
    handText(variant ? variant->title : std::u16string_view());
}

// The drill screen's button at place k (0..3) of variant number's focus
// order: 0 "е", 1 "и", 2 "Повторить", 3 "Выход"; -1 outside the bank.
SORVENKA_EXPORT(sorvenka_focus_order) int sorvenkaFocusOrder(int number, int k)
{
    const DrillLayout* layout = drillLayout(number);
    if (!layout || k < 0 || k >= static_cast<int>(layout->focusOrder.size()))
        return -1;
    return static_cast<int>(layout->focusOrder[static_cast<std::size_t>(k)]);
}

// A teacher's link: the input holds the address's "variant" values, count
// of them, each ended by U+0000. They are read as "--variant=VALUE" would
// be on the command line; the variant to open, or 0 for the start screen.
SORVENKA_EXPORT(sorvenka_link_variant) int sorvenkaLinkVariant(int count)
{
    std::vector<std::string> arguments;
    std::u16string_view rest = pageInput();
    for (int k = 0; k < count; ++k) {
        const std::size_t end = rest.find(u'\0');
        arguments.push_back("--variant=" + narrowed(rest.substr(0, end)));
        rest.remove_prefix(end == std::u16string_view::npos ? rest.size() : end + 1);
    }
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    return readCommandLine(views).variant.value_or(0);
}
