// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace ohmira {

// The four bands as chosen on screen; a band with no swatch pressed is empty.
struct BandSelection {
    std::optional<int> first;      // colour index 0..9
    std::optional<int> second;     // colour index 0..9
    std::optional<int> multiplier; // power of ten 0..6
    std::optional<int> tolerance;  // tolerance choice 0..5
    friend bool operator==(const BandSelection&, const BandSelection&) = default;
};

} // namespace ohmira
