// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace ohmira {

// Writes a number the way the result texts show it: a blank (or "-") in front, at most 15
// significant digits, "." as point, no trailing zeros, no "0" before the point (" .8").
// Independent of the C locale.
std::string numberText(double number);

// Reads the decimal number ("." as point, optional sign) at the start of a text and ignores
// whatever follows: "4.7k" gives 4.7, "abc" gives 0. Independent of the C locale.
double readLeadingNumber(std::string_view text);

} // namespace ohmira
