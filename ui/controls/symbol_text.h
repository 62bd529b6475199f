// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The result texts write the ohm sign as the letter "W" (the old Symbol-font
// convention the rest of the program relies on). This is what a person sees and
// hears instead: W becomes Ω; k and M stay the SI prefixes they stand for.
QString symbolDisplayText(const QString& caption);
