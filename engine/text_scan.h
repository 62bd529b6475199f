// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// Scanning numbers in typed and written texts, the same way wherever it is done.
namespace ohmira::scan {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a '+' or '-' at [position], if there is one, and moves past it. True for '-'.
constexpr bool readSign(std::string_view text, std::size_t& position) {
    if (position < text.size() && (text[position] == '+' || text[position] == '-'))
        return text[position++] == '-';
    return false;
}

// The digits of a number with at most one decimal point, from [position] up to the first
// character that cannot continue it: text.substr(begin, end - begin).
struct Mantissa {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool hasDigit = false;
};

constexpr Mantissa scanMantissa(std::string_view text, std::size_t position) {
    Mantissa run{position, position, false};
    bool seenPoint = false;
    for (; run.end < text.size(); ++run.end) {
        const char c = text[run.end];
        if (isDigit(c))
            run.hasDigit = true;
        else if (c == '.' && !seenPoint)
            seenPoint = true;
        else
            break;
    }
    return run;
}

} // namespace ohmira::scan
