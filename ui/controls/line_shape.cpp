// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/line_shape.h"

#include <QPainter>

LineShape::LineShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineShape::setLine(QPoint from, QPoint to) {
    const QLine line(from, to);
    if (line == line_)
        return;
    line_ = line;
    setGeometry(QRect(QPoint(qMin(from.x(), to.x()), qMin(from.y(), to.y())),
                      QPoint(qMax(from.x(), to.x()), qMax(from.y(), to.y()))));
    update();
}

void LineShape::setColour(const QColor& colour) {
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Aliased and one pixel wide, so both end pixels are exactly the line's colour.
    painter.setPen(QPen(colour_, 0));
    painter.drawLine(line_.translated(-pos()));
}
