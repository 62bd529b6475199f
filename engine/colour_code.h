// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rgb.h"

#include <optional>
#include <string_view>

namespace ohmira {

// Colour index 0..9: black, brown, red, orange, yellow, green, blue, violet, grey, white.
inline constexpr int kColourCount = 10;
// The multiplier band only offers black..blue, i.e. 10^0..10^6.
inline constexpr int kMultiplierCount = 7;
inline constexpr int kToleranceCount = 6;
inline constexpr int kInitialTolerance = 3;

// Throws std::out_of_range for an index outside 0..9.
Rgb swatchColour(int colourIndex);

// The French name of a colour, as the program speaks it: "noir" .. "blanc".
// Throws std::out_of_range for an index outside 0..9.
std::string_view colourName(int colourIndex);

double multiplierFactor(int exponent);

struct ToleranceOption {
    std::string_view caption;      // option caption in the main window
    std::string_view text;         // percentage as written in the result, "." as point
    Rgb back;                      // option back colour
    std::optional<Rgb> textColour; // empty: the system's button text colour
    std::string_view dialogCaption;
};

// Throws std::out_of_range for a choice outside 0..5.
const ToleranceOption& toleranceOption(int choice);

// The colour of the tolerance band: "vert", "marron", "rouge", "or", "argent", "noir" (the
// last also stands for no band at all). Throws std::out_of_range for a choice outside 0..5.
std::string_view toleranceColourName(int choice);

} // namespace ohmira
