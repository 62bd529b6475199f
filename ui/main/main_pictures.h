// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/picture.h"

#include <QCursor>

// The main window's own pictures.
namespace main_pictures {

Picture resistor(int toleranceChoice); // the whole resistor with that tolerance band
Picture tick(int colourIndex);         // a ribbon's pressed picture, on its colour
Picture bandStrip();                   // ten shaded band stripes, black to white
Picture helpCursorPicture();
QCursor helpCursor();

} // namespace main_pictures
