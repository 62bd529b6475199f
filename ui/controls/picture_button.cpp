// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/picture_button.h"

#include "controls/control_naming.h"
#include "controls/twips.h"

#include <QMouseEvent>

namespace {

// The shown control has a one-pixel border; positions count from inside it.
constexpr int kBorder = 1;

} // namespace

PictureButton::PictureButton(QWidget* parent) : PictureBox(parent) {
    setBorder(true);
    setFocusPolicy(Qt::TabFocus);
}

PictureButton* PictureButton::create(QWidget* parent, const Parts& parts) {
    auto* button = makeControl<PictureButton>(parent, parts.name, twips::rect(parts.shown));
    button->mask_ = parts.mask;
    button->setAccessibleName(parts.word);

    const QString upName =
        parts.upName.isEmpty() ? parts.name + QStringLiteral("Up") : parts.upName;
    const QString downName =
        parts.downName.isEmpty() ? parts.name + QStringLiteral("Dn") : parts.downName;
    button->up_ = makeControl<PictureBox>(parent, upName, twips::rect(parts.up));
    button->down_ = makeControl<PictureBox>(parent, downName, twips::rect(parts.down));
    button->up_->setPicture(parts.raised);
    button->down_->setPicture(parts.pressed);
    button->up_->hide();
    button->down_->hide();
    button->showRaised();
    return button;
}

bool PictureButton::showsPressed() const {
    return down_ && picture() == down_->picture();
}

void PictureButton::showRaised() {
    if (up_)
        setPicture(up_->picture());
}

void PictureButton::showPressed() {
    if (down_)
        setPicture(down_->picture());
}

bool PictureButton::isInside(double x, double y, double width, double height) {
    return !(x <= 0 || x > width || y < 0 || y > height);
}

bool PictureButton::pressesWith(Qt::MouseButton button) const {
    return mask_ == PressMask::AnyButton || button == Qt::LeftButton;
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    if (pressesWith(event->button()))
        showPressed();
    PictureBox::mousePressEvent(event);
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    // Only the left button alone tracks the pointer; Qt keeps sending moves here while a
    // button is held, wherever the pointer goes.
    if (event->buttons() == Qt::LeftButton) {
        const double x = (event->position().x() - kBorder) * twips::kPerPixel;
        const double y = (event->position().y() - kBorder) * twips::kPerPixel;
        if (isInside(x, y, width() * twips::kPerPixel, height() * twips::kPerPixel))
            showPressed();
        else
            showRaised();
    }
    PictureBox::mouseMoveEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    if (pressesWith(event->button()))
        showRaised();
    PictureBox::mouseReleaseEvent(event);
}
