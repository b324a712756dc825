// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/runcode.h"

#include "content/drillvariant.h"
#include "content/variantbank.h"
#include "core/fnv1a.h"
#include "core/plainline.h"

#include <array>
#include <limits>

namespace {

// Crockford's base 32: digits and capitals without I, L, O and U, which a
// reader takes for others; read back, case and those look-alikes are
// forgiven.
constexpr std::u16string_view kDigits = u"0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// The alphabet has 32 characters, so one carries exactly five bits. Writer and reader both cut the
// stream by this number.
constexpr int kBitsPerDigit = 5;

// Written first and compared first on reading; a code with another value here is refused.
constexpr int kFormat = 1;
constexpr int kFormatBits = 5;
// Holds the variant's number less one, so numbers 1 to 32 fit.
constexpr int kVariantBits = 5;
// Room for indexes 0 to 31. BitWriter drops higher bits silently, so a longer list of items needs
// a wider field.
constexpr int kIndexBits = 5;
constexpr int kVerdictBits = 1;
// Minutes from 1970 to past 2400.
constexpr int kMinuteBits = 28;
// The seconds in groups of four bits, the fifth telling whether more follow.
constexpr int kSecondsGroupBits = 4;
// Sixteen groups of four bits fill the 64 bits that gather the seconds.
constexpr int kSecondsGroups = 16;
// A whole number of digits, so the reader can cut the check off by length before it decodes
// anything.
constexpr int kCheckDigits = 6;
constexpr int kCheckBits = kCheckDigits * kBitsPerDigit;

// Each digit's value by its character, -1 for one that is none.
constexpr std::array<std::int8_t, 128> kDigitValues = [] {
    std::array<std::int8_t, 128> values{};
    values.fill(-1);
    for (std::size_t k = 0; k < kDigits.size(); ++k) {
        const auto c = static_cast<std::size_t>(kDigits[k]);
        values[c] = static_cast<std::int8_t>(k);
        // The small letter gets the same value: 'A' and 'a' are both 10.
        if (c >= 'A' && c <= 'Z')
            values[c - 'A' + 'a'] = static_cast<std::int8_t>(k);
    }
    for (const char c : {'O', 'o'})
        values[static_cast<std::size_t>(c)] = 0;
    for (const char c : {'I', 'i', 'L', 'l'})
        values[static_cast<std::size_t>(c)] = 1;
    return values;
}();

// The range is tested before the table is indexed, so a Cyrillic letter gives -1 and no read past
// the end.
int digitValue(char16_t c) noexcept { return c < kDigitValues.size() ? kDigitValues[c] : -1; }

// Packs values into digits, highest bit first, across digit borders. Format 1 and then variant 7,
// stored as 6, come out as "16".
class BitWriter {
public:
    void put(std::uint64_t value, int bits)
    {
        for (int k = bits - 1; k >= 0; --k) {
            pending_ = (pending_ << 1) | ((value >> k) & 1U);
            if (++pendingBits_ == kBitsPerDigit)
                flush();
        }
    }
    // The last digit filled up with zeros.
    std::u16string finish()
    {
        // Put flushes when the digit is full, so these zeros also write it out. A run of 95
        // seconds takes 168 bits: 33 full digits and three bits, filled up with two zeros.
        if (pendingBits_ > 0)
            put(0, kBitsPerDigit - pendingBits_);
        return text_;
    }

private:
    void flush()
    {
        text_ += kDigits[pending_];
        pending_ = 0;
        pendingBits_ = 0;
    }

    std::u16string text_;
    std::uint32_t pending_ = 0;
    int pendingBits_ = 0;
};

// Takes values back in the order and widths BitWriter put them. It only views the digits, so their
// text must outlive it.
class BitReader {
public:
    explicit BitReader(std::u16string_view digits) : digits_(digits) {}

    // None when the digits run out or a character is not a digit. The bits before that point stay
    // consumed, so a caller gives up instead of trying again.
    std::optional<std::uint64_t> take(int bits)
    {
        std::uint64_t value = 0;
        for (int k = 0; k < bits; ++k) {
            const std::size_t digit = position_ / kBitsPerDigit;
            if (digit >= digits_.size())
                return std::nullopt;
            const int d = digitValue(digits_[digit]);
            if (d < 0)
                return std::nullopt;
            // The first bit of a digit is its highest: position 0 shifts by 4, position 4 by 0.
            const int shift = kBitsPerDigit - 1 - static_cast<int>(position_ % kBitsPerDigit);
            value = (value << 1) | ((static_cast<unsigned>(d) >> shift) & 1U);
            ++position_;
        }
        return value;
    }
    // True when what is left of the last digit is zeros and no digit follows.
    bool atEnd()
    {
        // The outer remainder turns 5 into 0 when the last digit is used up; take(0) then yields 0
        // and the test below still works.
        const std::size_t rest = (kBitsPerDigit - position_ % kBitsPerDigit) % kBitsPerDigit;
        const std::optional<std::uint64_t> padding = take(static_cast<int>(rest));
        return padding == 0U && position_ == digits_.size() * kBitsPerDigit;
    }

private:
    std::u16string_view digits_;
    std::size_t position_ = 0;
};

// FNV-1a over the run's digits and the name, folded to the check's bits.
// The digits are hashed as written, so the same run reads back the same
// whatever case it is typed in.
std::uint64_t checkOf(std::u16string_view digits, std::u16string_view name)
{
    Fnv1a fnv;
    fnv.add(u"Сорвенка");
    // Hashing values instead of characters lets 'o' typed for '0' keep the check.
    for (const char16_t c : digits)
        fnv.add(static_cast<std::uint32_t>(digitValue(c)));
    // No digit has this value, so it marks where the digits end and the name begins.
    fnv.add(0xFFFFU);
    fnv.add(plainLine(name));
    const std::uint64_t hash = fnv.value();
    // Bits 0–29, 30–59 and 60–63 are laid over one another, so the whole hash counts in the 30
    // bits kept.
    return (hash ^ (hash >> kCheckBits) ^ (hash >> (2 * kCheckBits))) & ((1ULL << kCheckBits) - 1);
}

}  // namespace

std::u16string runCode(const HandedRun& run, std::u16string_view name)
{
    BitWriter bits;
    bits.put(kFormat, kFormatBits);
    bits.put(static_cast<std::uint64_t>(run.variant - 1), kVariantBits);
    for (int k = 0; k < kSquareCount; ++k) {
        // A short run is filled up with default records, which keeps the time and seconds at their
        // fixed place.
        const AnswerRecord answer =
            k < static_cast<int>(run.answers.size()) ? run.answers[static_cast<std::size_t>(k)] : AnswerRecord{};
        bits.put(static_cast<std::uint64_t>(answer.index), kIndexBits);
        bits.put(answer.right ? 1U : 0U, kVerdictBits);
    }
    // A clock out of the range is written as its start, and the text then
    // reads as edited.
    const std::int64_t minutes = minutesOf(run.endedAt).value_or(0);
    bits.put(minutes >= 0 && minutes < (std::int64_t{1} << kMinuteBits) ? static_cast<std::uint64_t>(minutes) : 0U,
             kMinuteBits);
    auto seconds = static_cast<std::uint64_t>(std::max<std::int64_t>(run.seconds, 0));
    // Lowest group first, and at least one even for zero seconds. 95 is written as 1 1111 and then
    // 0 0101: 15 with more to follow, then 5 as the last.
    do {
        const std::uint64_t group = seconds & ((1U << kSecondsGroupBits) - 1);
        seconds >>= kSecondsGroupBits;
        bits.put(seconds != 0 ? 1U : 0U, 1);
        bits.put(group, kSecondsGroupBits);
    } while (seconds != 0);
    // Finished before the check is made, so the check covers the padding and starts on a digit of
    // its own.
    const std::u16string digits = bits.finish();
    BitWriter check;
    check.put(checkOf(digits, name), kCheckBits);
    return digits + check.finish();
}

// None means that the digits do not describe a run. A check that fails still returns the run, with
// checkHolds false, so the caller can show it as edited.
std::optional<ReadCode> readRunCode(std::u16string_view code, std::u16string_view name)
{
    if (code.size() <= static_cast<std::size_t>(kCheckDigits))
        return std::nullopt;
    const std::u16string_view digits = code.substr(0, code.size() - kCheckDigits);
    BitReader bits(digits);
    if (bits.take(kFormatBits) != static_cast<std::uint64_t>(kFormat))
        return std::nullopt;
    const std::optional<std::uint64_t> variantBits = bits.take(kVariantBits);
    const DrillVariant* variant = variantBits ? VariantBank::find(static_cast<int>(*variantBits) + 1) : nullptr;
    if (variant == nullptr)
        return std::nullopt;

    ReadCode read;
    read.run.variant = variant->number;
    std::array<bool, kItemsPerVariant> asked{};
    for (int k = 0; k < kSquareCount; ++k) {
        const std::optional<std::uint64_t> index = bits.take(kIndexBits);
        const std::optional<std::uint64_t> right = bits.take(kVerdictBits);
        // The index is compared with the item count before it is used on the array. A repeated
        // item is refused too, as a run asks each at most once.
        if (!index || !right || *index >= kItemsPerVariant || asked[*index])
            return std::nullopt;
        asked[*index] = true;
        const std::u16string_view letter = variant->items[*index].answer;
        // The code keeps only the verdict, so the letter is worked out: the item's own for a right
        // answer, the other of the two for a wrong one.
        const std::u16string_view other = letter == kLetterE ? kLetterI : kLetterE;
        read.run.answers.push_back({.index = static_cast<int>(*index),
                                    .letter = std::u16string(*right != 0 ? letter : other),
                                    .right = *right != 0});
    }
    const std::optional<std::uint64_t> minutes = bits.take(kMinuteBits);
    if (!minutes)
        return std::nullopt;
    read.run.endedAt = timeOfMinutes(static_cast<std::int64_t>(*minutes));

    std::uint64_t seconds = 0;
    for (int group = 0;; ++group) {
        const std::optional<std::uint64_t> more = bits.take(1);
        const std::optional<std::uint64_t> value = bits.take(kSecondsGroupBits);
        // Tested before the shift below, since a seventeenth group would shift by 64, which is
        // undefined.
        if (!more || !value || group >= kSecondsGroups)
            return std::nullopt;
        seconds |= *value << (group * kSecondsGroupBits);
        if (*more == 0)
            break;
    }
    // Sixteen groups can exceed a signed 64-bit number, so the value is tested before the cast.
    // Digits left over or padding that is not zero also refuse the code.
    if (seconds > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) || !bits.atEnd())
        return std::nullopt;
    read.run.seconds = static_cast<std::int64_t>(seconds);

    BitReader check(code.substr(digits.size()));
    // An unreadable check digit makes take return none, which equals no number, so the check fails
    // but the run is kept.
    read.checkHolds = check.take(kCheckBits) == checkOf(digits, name);
    return read;
}
