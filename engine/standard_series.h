// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "band_selection.h"

#include <string>

namespace ohmira {

// The IEC 60063 series E6, E12 and E24, seen through a value's two significant digits
// (its mantissa, 10..99: 4.7 kilohm has 47, 1 ohm has 10).

struct SeriesMembership {
    bool e6 = false;
    bool e12 = false;
    bool e24 = false;
    friend bool operator==(const SeriesMembership&, const SeriesMembership&) = default;
};

// Throws std::out_of_range for a mantissa outside 10..99.
SeriesMembership seriesMembership(int mantissa);

// The E24 mantissas closest below and above; above is 100 (10 of the next decade) past 91,
// below is 0 for 10, which has nothing under it in its decade. Both are strict, so a mantissa
// in E24 gets its E24 neighbours, not itself.
struct E24Neighbours {
    int below = 0;
    int above = 0;
    friend bool operator==(const E24Neighbours&, const E24Neighbours&) = default;
};

// Throws std::out_of_range for a mantissa outside 10..99.
E24Neighbours nearestE24(int mantissa);

// What the program says about the nominal value of a band selection (missing bands read as
// in resultTexts). Values use the result's style with "W" for the ohm sign.
struct StandardSeries {
    std::string names; // "E6, E12, E24", "E12, E24", "E24"; empty when in none
    std::string below; // "4.3kW" for 4.4 kilohm; empty when in a series, and for 0 ohm
    std::string above; // "4.7kW"
    std::string line;  // the French sentence for tooltips and the command line
};

// Throws std::out_of_range for a band value no swatch can give.
StandardSeries standardSeries(const BandSelection& bands);

} // namespace ohmira
