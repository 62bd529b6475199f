#pragma once

#include <QFont>

// The typefaces the layouts name, mapped to families installed on a Debian desktop.
enum class Typeface {
    MsSansSerif, // -> Liberation Sans (metric-compatible with Arial)
    Arial,
    MsSerif, // -> Liberation Serif
    Symbol,  // the result displays: Ω is drawn from an ordinary serif face
};

enum FontStyle { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

QFont layoutFont(Typeface face, qreal points, int style = Regular);
