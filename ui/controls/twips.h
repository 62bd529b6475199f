// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

// Layouts are measured in twips; 15 of them make one logical pixel. Qt scales
// logical pixels for high-DPI screens, so this is the only conversion we need.
namespace twips {

inline constexpr int kPerPixel = 15;

constexpr int toPixels(int value) {
    return value >= 0 ? (value + kPerPixel / 2) / kPerPixel
                      : -((-value + kPerPixel / 2) / kPerPixel);
}

constexpr QRect rect(int left, int top, int width, int height) {
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

// A rectangle whose left, top, width and height are all in twips.
constexpr QRect rect(const QRect& inTwips) {
    return rect(inTwips.x(), inTwips.y(), inTwips.width(), inTwips.height());
}

constexpr QPoint point(int x, int y) {
    return QPoint(toPixels(x), toPixels(y));
}

} // namespace twips
