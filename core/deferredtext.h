// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// A text the run rules hand over unbuilt: it is worked out when the receiver
// reads it, so a view that shows no record (the tests' silent one, over
// millions of draws) does not pay for notes it never shows. It refers to
// what it is built from, so it is read during the call that hands it over.
class DeferredText {
public:
    // make() returns the text as a std::u16string.
    template <typename Make> explicit DeferredText(const Make& make) noexcept : make_(&make), build_(&build<Make>) {}

    std::u16string text() const { return build_(make_); }

private:
    template <typename Make> static std::u16string build(const void* make)
    {
        return (*static_cast<const Make*>(make))();
    }

    const void* make_;
    std::u16string (*build_)(const void*);
};
