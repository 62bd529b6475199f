// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "band_selection.h"

#include <string>

namespace ohmira {

// The four texts of the main window's result line, UTF-8; "W" stands for the ohm sign.
struct ResultTexts {
    std::string result;    // "4.7kW ±5%"
    std::string separator; // "<x<"
    std::string lower;     // " 4.465kW"
    std::string upper;     // " 4.935kW"
};

// A value in ohms as the result shows it, without the ohm sign: "4.7k", "470", "99M", ".5".
std::string valueText(double ohms);

// Missing bands add nothing; a missing multiplier counts as 10^0, a missing tolerance as an
// empty percentage. Throws std::out_of_range for a band value no swatch can give.
ResultTexts resultTexts(const BandSelection& bands);

} // namespace ohmira
