// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_text.h"

#include "text_scan.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace ohmira {
namespace {

// 15 significant digits hide the noise of double arithmetic: 4.7 - 0.235 shows as 4.465.
constexpr int kSignificantDigits = 15;

// Magnitudes from 1E-15 up to (not including) 1E+15 are written out in full. Outside that,
// where the full form would be long or would suggest digits that are not there, the text
// becomes mantissa and exponent: " 1E+15", " 1.5E-20", "-2E+300". The values this program
// shows never get there. Infinities and NaN read " Inf", "-Inf" and " NaN".
constexpr int kFirstFixedExponent = -15;
constexpr int kFirstExponentForm = 15;

void appendExponent(std::string& text, int exponent) {
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
        text += '0';
    }
    std::array<char, 8> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    text.append(buffer.data(), written.ptr);
}

} // namespace

std::string numberText(double number) {
    if (std::isnan(number)) {
        return " NaN";
    }
    std::string text = number < 0.0 ? "-" : " ";
    if (std::isinf(number)) {
        return text + "Inf";
    }
    if (number == 0.0) {
        return " 0";
    }

    // Rounding to 15 digits first, so 999999999999999.9 counts as 1E+15.
    std::array<char, 40> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(number),
                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view scientific(buffer.data(),
                                      static_cast<std::size_t>(written.ptr - buffer.data()));
    const std::size_t exponentMark = scientific.find('e');

    std::string digits(1, scientific[0]);
    if (exponentMark > 2) {
        digits.append(scientific.substr(2, exponentMark - 2));
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    std::string_view exponentText = scientific.substr(exponentMark + 1);
    const bool negativeExponent = exponentText.front() == '-';
    exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    if (negativeExponent) {
        exponent = -exponent;
    }

    if (exponent < kFirstFixedExponent || exponent >= kFirstExponentForm) {
        text += digits.front();
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        appendExponent(text, exponent);
        return text;
    }

    if (exponent < 0) {
        text += '.';
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
        return text;
    }

    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= wholeDigits) {
        text += digits;
        text.append(wholeDigits - digits.size(), '0');
    } else {
        text.append(digits, 0, wholeDigits);
        text += '.';
        text.append(digits, wholeDigits);
    }
    return text;
}

double readLeadingNumber(std::string_view text) {
    std::size_t position = 0;
    const bool negative = scan::readSign(text, position);
    const scan::Mantissa mantissa = scan::scanMantissa(text, position);
    if (!mantissa.hasDigit) {
        return 0.0;
    }
    const std::string_view written = text.substr(mantissa.begin, mantissa.end - mantissa.begin);
    const std::size_t point = written.find('.');
    const bool wholePartNonZero =
        written.substr(0, point).find_first_not_of('0') != std::string_view::npos;

    double magnitude = 0.0;
    const auto parsed = std::from_chars(written.data(), written.data() + written.size(), magnitude,
                                        std::chars_format::fixed);
    if (parsed.ec == std::errc::result_out_of_range) {
        magnitude = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

} // namespace ohmira
