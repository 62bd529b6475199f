// SPDX-License-Identifier: GPL-3.0-or-later
#include "value_from_colours.h"

#include "colour_code.h"
#include "number_text.h"

#include <stdexcept>
#include <string_view>

namespace ohmira {
namespace {

void checkBand(const std::optional<int>& band, int count) {
    if (band && (*band < 0 || *band >= count)) {
        throw std::out_of_range("band value out of range");
    }
}

std::string withoutLeadingBlanks(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

} // namespace

std::string valueText(double ohms) {
    double displayed = ohms;
    std::string_view unitLetter;
    if (ohms >= 1'000'000.0) {
        displayed = ohms / 1'000'000.0;
        unitLetter = "M";
    } else if (ohms >= 1000.0) {
        displayed = ohms / 1000.0;
        unitLetter = "k";
    }
    std::string text = withoutLeadingBlanks(numberText(displayed));
    text += unitLetter;
    return text;
}

ResultTexts resultTexts(const BandSelection& bands) {
    checkBand(bands.first, kColourCount);
    checkBand(bands.second, kColourCount);
    checkBand(bands.multiplier, kMultiplierCount);

    // The order of the double operations below decides the last bits of the limits.
    int digits = 0;
    if (bands.first) {
        digits += 10 * *bands.first;
    }
    if (bands.second) {
        digits += *bands.second;
    }
    double value = digits;
    if (bands.multiplier) {
        value *= multiplierFactor(*bands.multiplier);
    }

    const std::string_view toleranceText =
        bands.tolerance ? toleranceOption(*bands.tolerance).text : std::string_view{};

    const std::string shownValue = valueText(value);

    ResultTexts texts;
    texts.result = shownValue + "W \u00B1" + std::string(toleranceText) + "%";
    texts.separator = "<x<";

    const char last = shownValue.back();
    const std::string unitText = (last == 'M' || last == 'k') ? std::string{last, 'W'} : "W";

    // The limits are worked out from the texts, as shown, not from the exact value.
    const double shown = readLeadingNumber(shownValue);
    const double deviation = (readLeadingNumber(toleranceText) * shown) / 100.0;
    texts.lower = numberText(shown - deviation) + unitText;
    texts.upper = numberText(shown + deviation) + unitText;
    return texts;
}

} // namespace ohmira
