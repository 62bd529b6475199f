// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ohmira::fuzz {

// Runs the value field's reading and both conversions on one input and checks everything the
// engine promises about them. The first byte picks the unit (byte % 3: ohm, kilo, mega) and the
// tolerance ((byte / 3) % 6); the rest is the entry text. The rest also serves, when it is long
// enough, as the bytes of a double for the number writer. Returns the first broken promise, or
// an empty text when all hold.
std::string entryFailure(const std::uint8_t* data, std::size_t size);

// Switches the whole process to a locale with a decimal comma, so that any reading or writing
// that followed the C locale would go wrong in the checks. Call it once, before anything else
// runs. Returns the locale's name, or null when neither fr_FR.UTF-8 nor de_DE.UTF-8 is
// installed (tools/install-deps.sh generates them).
const char* useCommaLocale();

} // namespace ohmira::fuzz
