// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ss_ribbon.h"

#include "controls/classic_look.h"

#include <QPainter>

namespace {

constexpr int kBevelWidth = 2;
constexpr int kFocusInset = kBevelWidth; // just inside the bevel, clear of the middle
constexpr QSize kDefaultSize(33, 25);

} // namespace

SSRibbon::SSRibbon(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor SSRibbon::backColour() const {
    return backColour_.isValid() ? backColour_ : palette().color(QPalette::Button);
}

void SSRibbon::setBackColour(const QColor& colour) {
    if (colour == backColour_)
        return;
    backColour_ = colour;
    update();
}

void SSRibbon::setPressedPicture(const Picture& picture) {
    if (picture == pressedPicture_)
        return;
    pressedPicture_ = picture;
    update();
}

void SSRibbon::press() {
    click();
}

void SSRibbon::release() {
    if (!isChecked())
        return;
    // An exclusive row refuses to lose its pressed ribbon; step out of it for a moment.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

QSize SSRibbon::sizeHint() const {
    return kDefaultSize;
}

void SSRibbon::nextCheckState() {
    // A pressed ribbon stays pressed when clicked again, even alone in its row.
    if (!isChecked())
        setChecked(true);
}

bool SSRibbon::looksSunken() const {
    return isChecked() || isDown();
}

void SSRibbon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFace(painter);
    drawBevel(painter);
    if (isChecked())
        drawPressedPicture(painter);
    if (hasFocus())
        drawFocus(painter);
}

void SSRibbon::drawFace(QPainter& painter) const {
    painter.fillRect(rect(), backColour());
}

void SSRibbon::drawBevel(QPainter& painter) const {
    if (looksSunken())
        classic::drawBevel(painter, rect(), kBevelWidth, classic::shadow(), classic::highlight());
    else
        classic::drawBevel(painter, rect(), kBevelWidth, classic::highlight(), classic::shadow());
}

void SSRibbon::drawPressedPicture(QPainter& painter) const {
    if (pressedPicture_.isNull())
        return;
    const QSize size = pressedPicture_.size();
    const QPoint topLeft((width() - size.width()) / 2, (height() - size.height()) / 2);
    pressedPicture_.paint(painter, QRectF(topLeft, QSizeF(size)));
}

void SSRibbon::drawFocus(QPainter& painter) const {
    const QRect outline = rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
    classic::drawDottedFrame(painter, outline, classic::contrastingColour(backColour()));
}
