// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

// The two conjugations, and the verbs that take endings of both (хотеть:
// хочешь, хотим).
enum class Conjugation { First, Second, Mixed };

struct ConjugationRule {
    Conjugation conjugation = Conjugation::First;
    // Named in the rule as going against the ending of the infinitive.
    bool exception = false;
};

// The conjugation of a verb from its infinitive, by the school rule for
// unstressed personal endings: II for verbs in -ить but брить and стелить,
// and for гнать, держать, дышать, слышать, смотреть, видеть, ненавидеть,
// обидеть, терпеть, вертеть, зависеть; I for all others. A verb goes as the
// one it is made from with a prefix or with -ся (выгнать as гнать,
// увидеться as видеть); хотеть and бежать are mixed.
ConjugationRule conjugationOf(std::u16string_view infinitive) noexcept;

// The vowel of the unstressed personal endings of a conjugation, "е" or
// "и"; empty for the mixed verbs.
std::u16string_view endingVowel(Conjugation conjugation) noexcept;

// The verbs the rule names, for telling the rule: those of II spoken of
// above, and брить and стелить.
std::span<const std::u16string_view> secondConjugationExceptions() noexcept;
std::span<const std::u16string_view> firstConjugationExceptions() noexcept;
