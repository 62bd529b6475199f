// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the tutorial says. The runs of spaces are part of the texts: the pictures stand in
// them.
namespace tutorial_texts {

struct PageTexts {
    QString upper; // Texte1
    QString right; // Texte2
};

// Pages 1 to 3.
const PageTexts& page(int number);
// The fixed text beside the five-band resistor on page 3.
const QString& loadsAndFiveBands();

} // namespace tutorial_texts
