// SPDX-License-Identifier: GPL-3.0-or-later
#include "value_entry.h"

#include "entry_number.h"

#include <array>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace ohmira {
namespace {

// Past these leading-digit positions no double is left to round to.
constexpr long long kOverflowPosition = 400;
constexpr long long kUnderflowPosition = -400;

EntryNumber exactValue(std::string_view entry, int unitExponent) {
    return shiftedDecimal(readEntryNumber(entry), unitExponent);
}

bool inRange(const EntryNumber& ohms) {
    if (ohms.negative || ohms.digits.empty()) {
        return false;
    }
    return compareMagnitudes(ohms, entryNumberFromInteger(kMinimumOhms)) >= 0 &&
           compareMagnitudes(ohms, entryNumberFromInteger(kMaximumOhms)) <= 0;
}

double nearestDouble(const EntryNumber& number) {
    if (number.digits.empty()) {
        return 0.0;
    }
    const long long position = leadingDigitPosition(number);
    double magnitude = 0.0;
    if (position > kOverflowPosition) {
        magnitude = std::numeric_limits<double>::infinity();
    } else if (position >= kUnderflowPosition) {
        std::string text = number.digits;
        text += 'e';
        std::array<char, 24> exponent{};
        const auto written =
            std::to_chars(exponent.data(), exponent.data() + exponent.size(), number.exponent);
        text.append(exponent.data(), written.ptr);
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), magnitude,
                                            std::chars_format::scientific);
        if (parsed.ec == std::errc::result_out_of_range) {
            magnitude = position > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
    }
    return number.negative ? -magnitude : magnitude;
}

} // namespace

double valueFromEntry(std::string_view entry, int unitExponent) {
    return nearestDouble(exactValue(entry, unitExponent));
}

bool entryInRange(std::string_view entry, int unitExponent) {
    return inRange(exactValue(entry, unitExponent));
}

std::optional<BandSelection> bandsFromValue(std::string_view entry, int unitExponent,
                                            int toleranceChoice) {
    const EntryNumber ohms = exactValue(entry, unitExponent);
    if (!inRange(ohms)) {
        return std::nullopt;
    }

    // In range, the leading digit sits between the units (0) and the ten millions (7), and
    // every digit up to position 1 belongs to the whole part.
    const long long position = leadingDigitPosition(ohms);
    const auto digitAt = [&ohms](std::size_t index) {
        return index < ohms.digits.size() ? ohms.digits[index] - '0' : 0;
    };

    BandSelection bands;
    if (position == 0) {
        bands.first = 0;
        bands.second = digitAt(0);
        bands.multiplier = 0;
    } else {
        bands.first = digitAt(0);
        bands.second = digitAt(1);
        bands.multiplier = static_cast<int>(position - 1);
    }
    bands.tolerance = toleranceChoice;
    return bands;
}

} // namespace ohmira
