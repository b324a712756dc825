// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A moment on the pupil's own clock.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

// As a Russian reader writes it: "05.01.2027 09:03".
std::u16string writtenTime(const LocalTime& time);

// The minutes since the start of 1970 on the same clock, which orders and
// counts moments; none for a date or time that does not exist.
std::optional<std::int64_t> minutesOf(const LocalTime& time) noexcept;
LocalTime timeOfMinutes(std::int64_t minutes) noexcept;
