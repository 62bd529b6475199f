// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/rect_shape.h"

#include "controls/classic_look.h"

#include <QPainter>

RectShape::RectShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void RectShape::setFillColour(const QColor& colour) {
    if (colour == fillColour_)
        return;
    fillColour_ = colour;
    update();
}

void RectShape::setBorderColour(const QColor& colour) {
    if (colour == borderColour_)
        return;
    borderColour_ = colour;
    update();
}

void RectShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (fillColour_.isValid())
        painter.fillRect(rect(), fillColour_);
    if (borderColour_.isValid())
        classic::drawFrame(painter, rect(), borderColour_);
}
