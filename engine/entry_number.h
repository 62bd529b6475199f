// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace ohmira {

// Decimal exponents saturate here; no text fits enough digits to make that matter, and every
// value that large or small is far out of any range this program checks.
inline constexpr long long kEntryExponentLimit = 1'000'000'000'000'000;

// A number read from the value field, kept exactly:
// value = (negative ? -1 : 1) * digits * 10^exponent.
struct EntryNumber {
    bool negative = false;
    std::string digits;     // no leading or trailing zeros; empty for zero (never negative)
    long long exponent = 0; // within +-kEntryExponentLimit; 0 for zero
    friend bool operator==(const EntryNumber&, const EntryNumber&) = default;
};

// Blanks, tabs and line feeds are ignored wherever they stand. Then either "&H"/"&O" and a
// hexadecimal/octal integer, or an optional sign, digits with at most one ".", and an
// optional exponent ("E" or "D", either case, optionally signed). The first character that
// cannot continue the number ends it; no number at the start reads as 0. Hexadecimal and
// octal numbers too large for 64 bits read as 10^kEntryExponentLimit.
EntryNumber readEntryNumber(std::string_view entry);

EntryNumber entryNumberFromInteger(unsigned long long value);

// Multiplies by 10^powerOfTen exactly, saturating the exponent.
EntryNumber shiftedDecimal(EntryNumber number, long long powerOfTen);

// Position of the leading digit: 0 for units, 1 for tens, -1 for tenths. Zero has none; it
// gives the lowest possible position.
long long leadingDigitPosition(const EntryNumber& number);

// Compares absolute values: negative, zero or positive like std::string::compare. (Not
// std::strong_ordering: moc in Qt 6.4 cannot parse <compare>, and Qt code includes this.)
int compareMagnitudes(const EntryNumber& left, const EntryNumber& right);

} // namespace ohmira
