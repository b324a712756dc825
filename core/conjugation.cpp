// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/conjugation.h"

#include "content/drillitem.h"

#include <algorithm>
#include <array>

namespace {

// Sized by their verbs: an entry left empty would be the end of every verb.
constexpr auto kSecondExceptions = std::to_array<std::u16string_view>({
    u"гнать",
    u"держать",
    u"дышать",
    u"слышать",
    u"смотреть",
    u"видеть",
    u"ненавидеть",
    u"обидеть",
    u"терпеть",
    u"вертеть",
    u"зависеть",
});
constexpr auto kFirstExceptions = std::to_array<std::u16string_view>({u"брить", u"стелить"});
constexpr auto kMixed = std::to_array<std::u16string_view>({u"хотеть", u"бежать"});

// A prefix only ever stands in front, so a verb made from one of the named
// ones ends with it.
template <std::size_t N> bool madeFromOneOf(std::u16string_view verb, const std::array<std::u16string_view, N>& named)
{
    return std::any_of(named.begin(), named.end(), [verb](std::u16string_view v) { return verb.ends_with(v); });
}

std::u16string_view withoutReflexive(std::u16string_view infinitive)
{
    if (infinitive.ends_with(u"ся") || infinitive.ends_with(u"сь"))
        infinitive.remove_suffix(2);
    return infinitive;
}

}  // namespace

ConjugationRule conjugationOf(std::u16string_view infinitive) noexcept
{
    const std::u16string_view verb = withoutReflexive(infinitive);
    if (madeFromOneOf(verb, kMixed))
        return {Conjugation::Mixed, false};
    if (madeFromOneOf(verb, kSecondExceptions))
        return {Conjugation::Second, true};
    if (madeFromOneOf(verb, kFirstExceptions))
        return {Conjugation::First, true};
    return {verb.ends_with(u"ить") ? Conjugation::Second : Conjugation::First, false};
}

std::u16string_view endingVowel(Conjugation conjugation) noexcept
{
    switch (conjugation) {
    case Conjugation::First: return kLetterE;
    case Conjugation::Second: return kLetterI;
    case Conjugation::Mixed: return {};
    }
    return {};
}

std::span<const std::u16string_view> secondConjugationExceptions() noexcept { return kSecondExceptions; }

std::span<const std::u16string_view> firstConjugationExceptions() noexcept { return kFirstExceptions; }
