// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry_checks.h"

#include "band_selection.h"
#include "colour_code.h"
#include "entry_number.h"
#include "number_text.h"
#include "value_entry.h"
#include "value_from_colours.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale>
#include <optional>
#include <string>
#include <string_view>

// strtod_l and newlocale: glibc's reading under a locale object of its own.
#include <locale.h>
#include <stdlib.h>

namespace ohmira::fuzz {
namespace {

constexpr std::array<int, 3> kUnits{0, 3, 6};
constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

// The reference reading: glibc's, correctly rounded, and told to use the C locale whatever
// the process runs under.
double cRead(const std::string& text) {
    return strtod_l(text.c_str(), nullptr, cLocale());
}

long double cReadLong(const std::string& text) {
    return strtold_l(text.c_str(), nullptr, cLocale());
}

std::string quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    return out + "\"";
}

// Shortest text that reads back as the same value; like everything here, never locale-bound.
template <typename Floating> std::string exactText(Floating value) {
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), written.ptr);
}

// A decimal number at the start of a text, cut into its parts as written.
struct Decimal {
    std::string sign; // "-" or empty
    std::string whole;
    std::string fraction;
    std::string exponent; // sign and digits, or empty when no digit follows the E or D
    bool hasDigits() const { return !whole.empty() || !fraction.empty(); }
};

Decimal scanDecimal(std::string_view text, bool withExponent) {
    Decimal number;
    std::size_t at = 0;
    const auto digitsInto = [&](std::string& out) {
        for (; at < text.size() && isDigit(text[at]); ++at) {
            out += text[at];
        }
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        number.sign = text[at] == '-' ? "-" : "";
        ++at;
    }
    digitsInto(number.whole);
    if (at < text.size() && text[at] == '.') {
        ++at;
        digitsInto(number.fraction);
    }
    if (withExponent && at < text.size() && text[at] != '\0' &&
        std::strchr("EeDd", text[at]) != nullptr) {
        ++at;
        std::string sign;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            sign = text[at];
            ++at;
        }
        std::string digits;
        digitsInto(digits);
        if (!digits.empty()) {
            number.exponent = sign + digits;
        }
    }
    return number;
}

// The number times 10^shift, rounded once: the point moves in the text, so nothing is lost
// before the reference reading rounds.
double decimalValue(Decimal number, int shift) {
    if (!number.hasDigits()) {
        return 0.0;
    }
    for (int step = 0; step < shift; ++step) {
        number.whole += number.fraction.empty() ? '0' : number.fraction.front();
        if (!number.fraction.empty()) {
            number.fraction.erase(0, 1);
        }
    }
    std::string text = number.sign + (number.whole.empty() ? "0" : number.whole) + ".";
    text += number.fraction;
    if (!number.exponent.empty()) {
        text += "e" + number.exponent;
    }
    return cRead(text);
}

// Hexadecimal or octal integer times 10^shift; too large for 64 bits is infinitely large.
double radixValue(std::string_view text, unsigned base, int shift) {
    unsigned long long value = 0;
    for (const char c : text) {
        unsigned digit = base;
        if (isDigit(c)) {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'z') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'Z') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        }
        if (digit >= base) {
            break;
        }
        if (__builtin_mul_overflow(value, base, &value) ||
            __builtin_add_overflow(value, digit, &value)) {
            return kInfinity;
        }
    }
    return cRead(std::to_string(value) + "e" + std::to_string(shift));
}

// What the value field's text means, read independently of the engine.
double referenceValue(std::string_view entry, int unit) {
    std::string text;
    for (const char c : entry) {
        if (c != ' ' && c != '\t' && c != '\n') {
            text += c;
        }
    }
    if (!text.empty() && text.front() == '&') {
        const char kind = text.size() > 1 ? text[1] : '\0';
        if (kind == 'H' || kind == 'h') {
            return radixValue(std::string_view(text).substr(2), 16, unit);
        }
        if (kind == 'O' || kind == 'o') {
            return radixValue(std::string_view(text).substr(2), 8, unit);
        }
        return 0.0;
    }
    return decimalValue(scanDecimal(text, true), unit);
}

std::string representationFault(const EntryNumber& number) {
    if (number.digits.empty()) {
        return number.negative || number.exponent != 0 ? "zero with a sign or an exponent" : "";
    }
    for (const char c : number.digits) {
        if (!isDigit(c)) {
            return "a digit that is not one";
        }
    }
    if (number.digits.front() == '0' || number.digits.back() == '0') {
        return "leading or trailing zero kept";
    }
    if (number.exponent > kEntryExponentLimit || number.exponent < -kEntryExponentLimit) {
        return "exponent beyond its limit";
    }
    return {};
}

// The whole number of ohms of an exactly read entry, and whether a fraction was cut off.
struct WholeOhms {
    bool huge = false; // 20 digits or more
    unsigned long long value = 0;
    bool fraction = false;
};

WholeOhms wholeOhms(const EntryNumber& number, int unit) {
    WholeOhms ohms;
    if (number.digits.empty()) {
        return ohms;
    }
    const auto count = static_cast<long long>(number.digits.size());
    const long long wholeDigits = count + number.exponent + unit;
    if (wholeDigits > 19) {
        ohms.huge = true;
        return ohms;
    }
    for (long long index = 0; index < wholeDigits; ++index) {
        const int digit = index < count ? number.digits[static_cast<std::size_t>(index)] - '0' : 0;
        ohms.value = ohms.value * 10 + static_cast<unsigned>(digit);
    }
    ohms.fraction = count > wholeDigits;
    return ohms;
}

// The bands as the rule states them: in range when 1 <= value <= 99,000,000 with the fraction
// counted; then the whole number of ohms with every digit after the second dropped.
std::optional<BandSelection> expectedBands(const EntryNumber& number, int unit, int tolerance) {
    const WholeOhms ohms = wholeOhms(number, unit);
    const auto minimum = static_cast<unsigned long long>(kMinimumOhms);
    const auto maximum = static_cast<unsigned long long>(kMaximumOhms);
    if (number.negative || ohms.huge || ohms.value < minimum || ohms.value > maximum ||
        (ohms.value == maximum && ohms.fraction)) {
        return std::nullopt;
    }
    unsigned long long digits = ohms.value;
    int power = 0;
    for (; digits >= 100; digits /= 10) {
        ++power;
    }
    return BandSelection{static_cast<int>(digits / 10), static_cast<int>(digits % 10), power,
                         tolerance};
}

std::string describe(const std::optional<BandSelection>& bands) {
    if (!bands) {
        return "out of range";
    }
    const auto part = [](const std::optional<int>& value) {
        return value ? std::to_string(*value) : std::string("-");
    };
    return part(bands->first) + "," + part(bands->second) + ",x10^" + part(bands->multiplier) +
           " tolerance " + part(bands->tolerance);
}

std::string numberTextFault(double number) {
    const std::string text = numberText(number);
    // Made only for a failure: most inputs pass, and the fuzzer's speed is what finds faults.
    const auto where = [&] {
        return " in numberText(" + exactText(number) + ") = " + quoted(text);
    };
    if (std::isnan(number)) {
        return text == " NaN" ? "" : "NaN written wrongly" + where();
    }
    if (std::isinf(number)) {
        return text == (number < 0 ? "-Inf" : " Inf") ? "" : "infinity written wrongly" + where();
    }
    if (text.size() < 2 || text.front() != (number < 0 ? '-' : ' ')) {
        return "no blank or minus in front" + where();
    }
    if (text.find(',') != std::string::npos) {
        return "a comma" + where();
    }
    const std::size_t exponentMark = text.find('E');
    const std::string mantissa = text.substr(1, exponentMark - 1);
    std::string significant;
    for (const char c : mantissa) {
        if (isDigit(c) && (c != '0' || !significant.empty())) {
            significant += c;
        }
    }
    if (significant.size() > 15) {
        return "more than 15 significant digits" + where();
    }
    if (mantissa.front() == '0' && mantissa != "0") {
        return "a zero before the point" + where();
    }
    if (mantissa.find('.') != std::string::npos && mantissa.back() == '0') {
        return "a trailing zero after the point" + where();
    }
    const long double magnitude = std::fabs(static_cast<long double>(number));
    const bool exponentForm = exponentMark != std::string::npos;
    if ((magnitude >= 1e16L || magnitude < 1e-16L) && number != 0.0 && !exponentForm) {
        return "a very large or small number written out" + where();
    }
    if (magnitude >= 1e-14L && magnitude < 1e14L && exponentForm) {
        return "an ordinary number written with an exponent" + where();
    }

    // 15 significant digits are within 5E-15 of the number; long double reads the text back
    // without overflowing where the largest doubles round up.
    const long double back = cReadLong(text);
    const long double error = std::fabs(back - static_cast<long double>(number));
    if (error > magnitude * 1e-14L && error > std::numeric_limits<double>::denorm_min()) {
        return "does not read back close to the number (" + exactText(back) + ")" + where();
    }
    const double backDouble = cRead(text);
    if (std::isnormal(number) && std::isfinite(backDouble) && numberText(backDouble) != text) {
        return "writing what was read back gives " + quoted(numberText(backDouble)) + where();
    }
    if (!exponentForm) {
        const std::string_view body = std::string_view(text).substr(text.front() == ' ' ? 1 : 0);
        if (readLeadingNumber(body) != backDouble) {
            return "readLeadingNumber reads it as " + exactText(readLeadingNumber(body)) + where();
        }
    }
    return {};
}

std::string resultTextsFault(const BandSelection& bands) {
    const ResultTexts texts = resultTexts(bands);
    const auto where = [&] {
        return " in the result " + quoted(texts.result) + " of " + describe(bands);
    };
    const std::size_t unitAt = texts.result.find_first_of("kMW");
    if (unitAt == std::string::npos || unitAt == 0) {
        return "no number or no unit" + where();
    }
    const std::string number = texts.result.substr(0, unitAt);
    const char letter = texts.result[unitAt];
    const int unit = letter == 'M' ? 6 : letter == 'k' ? 3 : 0;
    const std::string unitText = letter == 'W' ? "W" : std::string{letter, 'W'};
    const std::string tail =
        unitText + " \u00B1" + std::string(toleranceOption(*bands.tolerance).text) + "%";
    if (texts.result != number + tail) {
        return "not number, unit and tolerance" + where();
    }
    if (number.find_first_not_of("0123456789.") != std::string::npos) {
        return "the number has other characters" + where();
    }
    long long nominal = 10LL * *bands.first + *bands.second;
    for (int power = 0; power < *bands.multiplier; ++power) {
        nominal *= 10;
    }
    if (cRead(number + "e" + std::to_string(unit)) != static_cast<double>(nominal)) {
        return "the result is not the bands' value " + std::to_string(nominal) + where();
    }
    if (texts.separator != "<x<") {
        return "separator " + quoted(texts.separator) + where();
    }
    for (const std::string* limit : {&texts.lower, &texts.upper}) {
        if (limit->size() < unitText.size() ||
            limit->compare(limit->size() - unitText.size(), unitText.size(), unitText) != 0 ||
            limit->find(',') != std::string::npos) {
            return "limit " + quoted(*limit) + where();
        }
    }
    const double shown = cRead(number);
    if (!(cRead(texts.lower) <= shown && shown <= cRead(texts.upper))) {
        return "the limits " + quoted(texts.lower) + " and " + quoted(texts.upper) +
               " do not enclose it" + where();
    }
    // The main window hands the shown number and unit to the value dialog: same bands back.
    const std::optional<BandSelection> back = bandsFromValue(number, unit, *bands.tolerance);
    if (back != bands) {
        return "read back as " + describe(back) + where();
    }
    return {};
}

} // namespace

std::string entryFailure(const std::uint8_t* data, std::size_t size) {
    const unsigned control = size > 0 ? data[0] : 0;
    const int unit = kUnits[control % 3];
    const int tolerance = static_cast<int>((control / 3) % kToleranceCount);
    const std::string entry =
        size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : "";
    const auto where = [&] { return " for " + quoted(entry) + " unit " + std::to_string(unit); };

    const EntryNumber read = readEntryNumber(entry);
    if (std::string fault = representationFault(read); !fault.empty()) {
        return "readEntryNumber: " + fault + where();
    }

    const double value = valueFromEntry(entry, unit);
    const double reference = referenceValue(entry, unit);
    if (!(value == reference)) {
        return "valueFromEntry gives " + exactText(value) + ", the C library " +
               exactText(reference) + where();
    }

    const bool inRange = entryInRange(entry, unit);
    const std::optional<BandSelection> bands = bandsFromValue(entry, unit, tolerance);
    if (inRange != bands.has_value()) {
        return std::string("entryInRange says ") + (inRange ? "in" : "out") +
               " but bandsFromValue gives " + describe(bands) + where();
    }
    const std::optional<BandSelection> expected = expectedBands(read, unit, tolerance);
    if (bands != expected) {
        return "bandsFromValue gives " + describe(bands) + ", expected " + describe(expected) +
               where();
    }
    // Rounding to the nearest double may land on a bound but never crosses it.
    const bool strictlyInside = value > double(kMinimumOhms) && value < double(kMaximumOhms);
    const bool onOrInside = value >= double(kMinimumOhms) && value <= double(kMaximumOhms);
    if ((inRange && !onOrInside) || (!inRange && strictlyInside)) {
        return "range test disagrees with the value " + exactText(value) + where();
    }

    const double leading = readLeadingNumber(entry);
    const double leadingReference = decimalValue(scanDecimal(entry, false), 0);
    if (!(leading == leadingReference)) {
        return "readLeadingNumber gives " + exactText(leading) + ", the C library " +
               exactText(leadingReference) + where();
    }

    std::array<double, 3> written{value, leading, 0.0};
    std::size_t writtenCount = 2;
    if (entry.size() >= sizeof(double)) {
        std::memcpy(&written[2], entry.data(), sizeof(double));
        writtenCount = 3;
    }
    for (std::size_t index = 0; index < writtenCount; ++index) {
        if (std::string fault = numberTextFault(written[index]); !fault.empty()) {
            return fault + where();
        }
    }

    if (bands) {
        if (std::string fault = resultTextsFault(*bands); !fault.empty()) {
            return fault + where();
        }
    }
    return {};
}

const char* useCommaLocale() {
    for (const char* name : {"fr_FR.UTF-8", "de_DE.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr &&
            std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            std::locale::global(std::locale(name));
            return name;
        }
    }
    std::setlocale(LC_ALL, "C");
    return nullptr;
}

} // namespace ohmira::fuzz
