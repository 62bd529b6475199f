// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ss_frame.h"

#include "controls/classic_look.h"

#include <QPainter>

SSFrame::SSFrame(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
}

void SSFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawEtching(painter);
}

void SSFrame::drawEtching(QPainter& painter) const {
    // A groove: a shadow line with a highlight line one pixel down and right of it.
    const QRect groove = rect().adjusted(0, 0, -1, -1);
    classic::drawFrame(painter, groove.translated(1, 1), classic::highlight());
    classic::drawFrame(painter, groove, classic::shadow());
}
