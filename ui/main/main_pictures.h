#pragma once

#include "picture.h"

#include <QCursor>
#include <QIcon>

// The main window's pictures, drawn once from our SVG resources.
namespace main_pictures {

Picture resistor(int toleranceChoice); // the whole resistor with that tolerance band
Picture tick(int colourIndex);         // a ribbon's pressed picture, on its colour
Picture bandStrip();                   // ten shaded band stripes, black to white
Picture iconFrame(int frame);          // 32 x 32 window icon, frames 0 to 5
Picture quitUp();
Picture quitDown();
Picture aboutUp();
Picture aboutDown();
Picture tutoramaUp();
Picture tutoramaDown();

QIcon iconOf(const Picture& picture);
QCursor helpCursor();

} // namespace main_pictures
