// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_number.h"

#include "text_scan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <limits>
#include <utility>

namespace ohmira {
namespace {

long long clampExponent(long long exponent) {
    return std::clamp(exponent, -kEntryExponentLimit, kEntryExponentLimit);
}

// Both operands stay within a few times kEntryExponentLimit, far from overflow.
long long addExponents(long long left, long long right) {
    return clampExponent(clampExponent(left) + clampExponent(right));
}

long long clampedCount(std::size_t count) {
    return static_cast<long long>(std::min(count, static_cast<std::size_t>(kEntryExponentLimit)));
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

using scan::isDigit;

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

int digitValue(char c) {
    if (isDigit(c)) {
        return c - '0';
    }
    const char letter = upper(c);
    if (letter >= 'A' && letter <= 'Z') {
        return letter - 'A' + 10;
    }
    return std::numeric_limits<int>::max();
}

// Moves trailing zeros into the exponent so equal values have equal representations.
EntryNumber normalised(bool negative, std::string digits, long long exponent) {
    const std::size_t lastNonZero = digits.find_last_not_of('0');
    if (lastNonZero == std::string::npos) {
        return {};
    }
    const std::size_t trailingZeros = digits.size() - lastNonZero - 1;
    digits.resize(lastNonZero + 1);
    return {negative, std::move(digits), addExponents(exponent, clampedCount(trailingZeros))};
}

EntryNumber readRadixInteger(std::string_view text, unsigned base) {
    unsigned long long value = 0;
    constexpr auto kMaximum = std::numeric_limits<unsigned long long>::max();
    for (const char c : text) {
        const auto digit = static_cast<unsigned>(digitValue(c));
        if (digit >= base) {
            break;
        }
        if (value > (kMaximum - digit) / base) {
            // Never wraps: too large for 64 bits is simply huge.
            return {false, "1", kEntryExponentLimit};
        }
        value = value * base + digit;
    }
    return entryNumberFromInteger(value);
}

EntryNumber readDecimal(std::string_view text) {
    std::size_t position = 0;
    const bool negative = scan::readSign(text, position);

    const scan::Mantissa mantissa = scan::scanMantissa(text, position);
    std::string digits;
    std::size_t fractionDigits = 0;
    bool seenPoint = false;
    for (position = mantissa.begin; position < mantissa.end; ++position) {
        const char c = text[position];
        if (c == '.') {
            seenPoint = true;
            continue;
        }
        if (!digits.empty() || c != '0') {
            digits += c;
        }
        if (seenPoint) {
            ++fractionDigits;
        }
    }

    long long writtenExponent = 0;
    if (position < text.size() && (upper(text[position]) == 'E' || upper(text[position]) == 'D')) {
        ++position;
        const bool negativeExponent = scan::readSign(text, position);
        for (; position < text.size() && isDigit(text[position]); ++position) {
            writtenExponent =
                std::min(writtenExponent * 10 + (text[position] - '0'), kEntryExponentLimit);
        }
        if (negativeExponent) {
            writtenExponent = -writtenExponent;
        }
    }

    return normalised(negative, std::move(digits),
                      addExponents(writtenExponent, -clampedCount(fractionDigits)));
}

} // namespace

EntryNumber readEntryNumber(std::string_view entry) {
    std::string text;
    text.reserve(entry.size());
    std::copy_if(entry.begin(), entry.end(), std::back_inserter(text),
                 [](char c) { return !isBlank(c); });

    if (!text.empty() && text.front() == '&') {
        const char kind = text.size() > 1 ? upper(text[1]) : '\0';
        if (kind == 'H') {
            return readRadixInteger(std::string_view(text).substr(2), 16);
        }
        if (kind == 'O') {
            return readRadixInteger(std::string_view(text).substr(2), 8);
        }
        return {};
    }
    return readDecimal(text);
}

EntryNumber entryNumberFromInteger(unsigned long long value) {
    std::array<char, 24> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return normalised(false, std::string(buffer.data(), written.ptr), 0);
}

EntryNumber shiftedDecimal(EntryNumber number, long long powerOfTen) {
    if (!number.digits.empty()) {
        number.exponent = addExponents(number.exponent, powerOfTen);
    }
    return number;
}

long long leadingDigitPosition(const EntryNumber& number) {
    if (number.digits.empty()) {
        return std::numeric_limits<long long>::min();
    }
    return clampedCount(number.digits.size() - 1) + number.exponent;
}

int compareMagnitudes(const EntryNumber& left, const EntryNumber& right) {
    if (left.digits.empty() || right.digits.empty()) {
        return int(!left.digits.empty()) - int(!right.digits.empty());
    }
    const long long leftPosition = leadingDigitPosition(left);
    const long long rightPosition = leadingDigitPosition(right);
    if (leftPosition != rightPosition) {
        return leftPosition < rightPosition ? -1 : 1;
    }
    // Same leading position and no trailing zeros: the digit strings compare like the values.
    return left.digits.compare(right.digits);
}

} // namespace ohmira
