#include "main_pictures.h"

#include "colour_code.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <array>

namespace main_pictures {
namespace {

QString hex(const ohmira::Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue).name();
}

QString path(const char* name) {
    return QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name));
}

// Paint for the tolerance band of each resistor picture: the option colours
// would make a dull gold and a dark silver on a shaded body.
constexpr std::array<const char*, ohmira::kToleranceCount> kToleranceBand = {
    "#008000", "#804000", "#ff0000", "#d4a020", "#b8bcc8", "#000000"};

// Band colours of the six icon frames (colour indices).
constexpr std::array<std::array<int, 3>, 6> kIconBands = {{
    {5, 6, 2}, // green, blue, red
    {4, 7, 1}, // yellow, violet, brown
    {2, 2, 0}, // red, red, black
    {1, 0, 3}, // brown, black, orange
    {9, 5, 2}, // white, green, red
    {6, 8, 4}, // blue, grey, yellow
}};

constexpr int kHelpCursorHotX = 16;
constexpr int kHelpCursorHotY = 26; // the dot of the question mark

} // namespace

Picture resistor(int toleranceChoice) {
    return Picture::fromSvg(
        path("resistor"),
        {{QStringLiteral("@TOLERANCE@"), QLatin1String(kToleranceBand.at(toleranceChoice))}});
}

Picture tick(int colourIndex) {
    const auto back = ohmira::swatchColour(colourIndex);
    const bool dark = back == ohmira::Rgb{0, 0, 0};
    return Picture::fromSvg(
        path("tick"),
        {{QStringLiteral("@BACK@"), hex(back)},
         {QStringLiteral("@INK@"), dark ? QStringLiteral("#ffffff") : QStringLiteral("#000000")}});
}

Picture bandStrip() {
    return Picture::fromSvg(path("band_strip"));
}

Picture iconFrame(int frame) {
    const auto& bands = kIconBands.at(frame);
    return Picture::fromSvg(path("icon"),
                            {{QStringLiteral("@BAND1@"), hex(ohmira::swatchColour(bands[0]))},
                             {QStringLiteral("@BAND2@"), hex(ohmira::swatchColour(bands[1]))},
                             {QStringLiteral("@BAND3@"), hex(ohmira::swatchColour(bands[2]))}});
}

Picture quitUp() {
    return Picture::fromSvg(path("quit_up"));
}
Picture quitDown() {
    return Picture::fromSvg(path("quit_down"));
}
Picture aboutUp() {
    return Picture::fromSvg(path("about_up"));
}
Picture aboutDown() {
    return Picture::fromSvg(path("about_down"));
}
Picture tutoramaUp() {
    return Picture::fromSvg(path("tutorama_up"));
}
Picture tutoramaDown() {
    return Picture::fromSvg(path("tutorama_down"));
}

QIcon iconOf(const Picture& picture) {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(picture.toImage(QSize(side, side))));
    return icon;
}

QCursor helpCursor() {
    const Picture mark = Picture::fromSvg(path("help_cursor"));
    return QCursor(QPixmap::fromImage(mark.toImage(QSize(32, 32))), kHelpCursorHotX,
                   kHelpCursorHotY);
}

} // namespace main_pictures
