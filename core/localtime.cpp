// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/localtime.h"

#include "core/runtext.h"

#include <chrono>

namespace {

// Converts between a calendar moment and a count of minutes from 1 January 1970, and writes a
// moment out. minutesOf and timeOfMinutes undo each other: 02.01.1970 00:05 gives 1445 and back.
// No time zone enters, so the count belongs to whatever clock the fields were read from.
constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;

std::u16string twoDigits(int value) { return (value < 10 ? u"0" : u"") + decimalText(value); }

// Rounds down where plain division rounds toward zero. Minute -1 is then day -1 with 1439 minutes
// left, 23:59 on 31.12.1969, and not a negative hour.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) noexcept { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

std::u16string writtenTime(const LocalTime& t)
{
    return twoDigits(t.day) + u'.' + twoDigits(t.month) + u'.' + decimalText(t.year) + u' ' + twoDigits(t.hour) + u':' +
           twoDigits(t.minute);
}

std::optional<std::int64_t> minutesOf(const LocalTime& t) noexcept
{
    using namespace std::chrono;
    const year_month_day date{year{t.year}, month{static_cast<unsigned>(t.month)}, day{static_cast<unsigned>(t.day)}};
    // The casts above lose the sign, so month and day are tested again as signed numbers.
    if (!date.ok() || t.month < 1 || t.day < 1 || t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59)
        return std::nullopt;
    const std::int64_t days = sys_days{date}.time_since_epoch().count();
    return days * kMinutesPerDay + t.hour * kMinutesPerHour + t.minute;
}

LocalTime timeOfMinutes(std::int64_t minutes) noexcept
{
    using namespace std::chrono;
    const std::int64_t days = floorDiv(minutes, kMinutesPerDay);
    const auto inDay = static_cast<int>(minutes - days * kMinutesPerDay);
    const year_month_day date{sys_days{std::chrono::days{days}}};
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = inDay / kMinutesPerHour,
            .minute = inDay % kMinutesPerHour};
}
