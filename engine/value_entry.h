// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "band_selection.h"

#include <optional>
#include <string_view>

namespace ohmira {

inline constexpr long long kMinimumOhms = 1;
inline constexpr long long kMaximumOhms = 99'000'000;

// The value dialog's text times 10^unitExponent (0, 3 or 6), worked out exactly in decimal:
// "8.2" megohm is 8,200,000 ohm, not the 8,199,999.99... that binary doubles give.
//
// In range means kMinimumOhms <= value <= kMaximumOhms for the value WITH its fraction, so
// 99,000,000.5 is out. The bands then come from the whole part, which for an in-range value
// is itself in range: the OK button and the bands it produces always agree.

// The exact value rounded to the nearest double, fraction kept; +inf when too large for a
// double, 0 when too small. Negative entries give negative values.
double valueFromEntry(std::string_view entry, int unitExponent);

bool entryInRange(std::string_view entry, int unitExponent);

// Empty when out of range. Otherwise the first two digits of the whole number of ohms and the
// power of ten of the rest; further digits are dropped, never rounded. Values below 10 ohm
// get a black first band. The tolerance choice is passed through.
std::optional<BandSelection> bandsFromValue(std::string_view entry, int unitExponent,
                                            int toleranceChoice);

} // namespace ohmira
