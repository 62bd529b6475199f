// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/window_icons.h"

#include "colour_code.h"
#include "controls/icon_frames.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <array>

namespace window_icons {
namespace {

QString hex(int colourIndex) {
    const ohmira::Rgb rgb = ohmira::swatchColour(colourIndex);
    return QColor(rgb.red, rgb.green, rgb.blue).name();
}

std::array<QIcon, icon_frames::kCount>& madeIcons() {
    static std::array<QIcon, icon_frames::kCount> icons;
    static const bool cleanUpRegistered = [] {
        // Pixmaps must go before the application does.
        qAddPostRoutine([] { madeIcons().fill(QIcon()); });
        return true;
    }();
    Q_UNUSED(cleanUpRegistered);
    return icons;
}

} // namespace

QIcon iconOf(const Picture& picture) {
    QIcon icon;
    // The small sizes are what title bars and task bars ask for; the large ones keep
    // the icon sharp on high-DPI screens.
    for (int side : {16, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(picture.toImage(QSize(side, side))));
    return icon;
}

Picture framePicture(int frame) {
    const auto& bands = icon_frames::kBands.at(std::size_t(frame));
    return Picture::fromResource("icon", {{QStringLiteral("@BAND1@"), hex(bands[0])},
                                          {QStringLiteral("@BAND2@"), hex(bands[1])},
                                          {QStringLiteral("@BAND3@"), hex(bands[2])}});
}

const QIcon& frameIcon(int frame) {
    QIcon& icon = madeIcons().at(std::size_t(frame));
    if (icon.isNull())
        icon = iconOf(framePicture(frame));
    return icon;
}

} // namespace window_icons
