// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ohmira {

struct Rgb {
    int red;
    int green;
    int blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

} // namespace ohmira
