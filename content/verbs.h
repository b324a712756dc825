// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

// The verb of the bank's items: one entry a verb, whatever number of its
// forms the variants ask for.
struct Verb {
    // What the prompts write before the gap, without a leading word:
    // "выход" of "выход...шь" and "выход...т".
    std::u16string_view stem;
    // With -ся where the forms have it: "слышаться" for "слыш...тся".
    std::u16string_view infinitive;
    // The personal ending is stressed, so it is heard, and it goes against
    // the rule for unstressed endings: by that rule лететь would give
    // "летешь".
    bool stressedEnding = false;
};

// Every verb of the bank, in the order verbOf looks them up in: by stem,
// and the verb without -ся first.
std::span<const Verb> verbs() noexcept;

// The verb of a prompt: the entry with the prompt's stem and, as its
// ending, with or without -ся; nullptr when there is none.
const Verb* verbOf(std::u16string_view prompt) noexcept;
