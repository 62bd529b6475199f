// SPDX-License-Identifier: GPL-3.0-or-later
#include "standard_series.h"

#include "colour_code.h"
#include "value_from_colours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace ohmira {
namespace {

// Each E24 mantissa with the coarsest series it belongs to: E6 is part of E12, E12 of E24.
enum class Coarsest { E6, E12, E24 };

struct SeriesEntry {
    int mantissa;
    Coarsest coarsest;
};

constexpr std::array<SeriesEntry, 24> kE24{{
    {10, Coarsest::E6}, {11, Coarsest::E24}, {12, Coarsest::E12}, {13, Coarsest::E24},
    {15, Coarsest::E6}, {16, Coarsest::E24}, {18, Coarsest::E12}, {20, Coarsest::E24},
    {22, Coarsest::E6}, {24, Coarsest::E24}, {27, Coarsest::E12}, {30, Coarsest::E24},
    {33, Coarsest::E6}, {36, Coarsest::E24}, {39, Coarsest::E12}, {43, Coarsest::E24},
    {47, Coarsest::E6}, {51, Coarsest::E24}, {56, Coarsest::E12}, {62, Coarsest::E24},
    {68, Coarsest::E6}, {75, Coarsest::E24}, {82, Coarsest::E12}, {91, Coarsest::E24},
}};

constexpr int kNextDecade = 100;

void checkMantissa(int mantissa) {
    if (mantissa < 10 || mantissa > 99) {
        throw std::out_of_range("mantissa outside 10..99");
    }
}

void checkBand(const std::optional<int>& band, int count) {
    if (band && (*band < 0 || *band >= count)) {
        throw std::out_of_range("band value out of range");
    }
}

// mantissa * 10^exponent ohm, exponent from -1 up; divided rather than multiplied by 0.1 so
// that 8.2 comes out as the double nearest 8.2.
double ohmsOf(int mantissa, int exponent) {
    return exponent < 0 ? mantissa / std::pow(10.0, -exponent)
                        : mantissa * std::pow(10.0, exponent);
}

} // namespace

SeriesMembership seriesMembership(int mantissa) {
    checkMantissa(mantissa);
    SeriesMembership membership;
    const auto* entry = std::find_if(kE24.begin(), kE24.end(), [mantissa](const SeriesEntry& e) {
        return e.mantissa == mantissa;
    });
    if (entry != kE24.end()) {
        membership.e24 = true;
        membership.e12 = entry->coarsest != Coarsest::E24;
        membership.e6 = entry->coarsest == Coarsest::E6;
    }
    return membership;
}

E24Neighbours nearestE24(int mantissa) {
    checkMantissa(mantissa);
    E24Neighbours neighbours;
    neighbours.above = kNextDecade;
    // 10 is in E24, so every mantissa above it has a neighbour below in its own decade.
    for (const SeriesEntry& entry : kE24) {
        if (entry.mantissa < mantissa) {
            neighbours.below = entry.mantissa;
        } else if (entry.mantissa > mantissa) {
            neighbours.above = entry.mantissa;
            break;
        }
    }
    return neighbours;
}

StandardSeries standardSeries(const BandSelection& bands) {
    checkBand(bands.first, kColourCount);
    checkBand(bands.second, kColourCount);
    checkBand(bands.multiplier, kMultiplierCount);

    int mantissa = 10 * bands.first.value_or(0) + bands.second.value_or(0);
    int exponent = bands.multiplier.value_or(0);

    StandardSeries series;
    series.line = "Séries CEI 60063 : ";
    if (mantissa == 0) {
        series.line += "aucune";
        return series;
    }
    // A black first band: 4.0 ohm has the significant digits 4 and 0.
    if (mantissa < 10) {
        mantissa *= 10;
        exponent -= 1;
    }

    const SeriesMembership membership = seriesMembership(mantissa);
    const auto addName = [&series](bool member, const char* name) {
        if (member) {
            series.names += series.names.empty() ? "" : ", ";
            series.names += name;
        }
    };
    addName(membership.e6, "E6");
    addName(membership.e12, "E12");
    addName(membership.e24, "E24");

    if (membership.e24) {
        series.line += series.names;
        return series;
    }
    const E24Neighbours neighbours = nearestE24(mantissa);
    series.below = valueText(ohmsOf(neighbours.below, exponent)) + "W";
    series.above = valueText(ohmsOf(neighbours.above, exponent)) + "W";
    series.line += "aucune (voisines E24 : " + series.below + " / " + series.above + ")";
    return series;
}

} // namespace ohmira
