// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ss_option.h"

#include "controls/classic_look.h"

#include <QPainter>
#include <QShortcutEvent>

namespace {

constexpr int kIndicatorSize = 12;
constexpr int kCaptionGap = 4;
constexpr int kFocusMargin = 1;
constexpr qreal kRingInset = 0.5; // pen centred on the pixel row
constexpr qreal kWellInset = 2.0;
constexpr qreal kDotInset = 4.0;
// Start and span of the top-left half of a circle, in 1/16 degree.
constexpr int kTopLeftStart = 45 * 16;
constexpr int kHalfTurn = 180 * 16;

const int kCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;

} // namespace

SSOption::SSOption(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
}

QColor SSOption::textColour() const {
    return textColour_.isValid() ? textColour_ : palette().color(QPalette::WindowText);
}

void SSOption::setTextColour(const QColor& colour) {
    if (colour == textColour_)
        return;
    textColour_ = colour;
    update();
}

QSize SSOption::sizeHint() const {
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    return QSize(kIndicatorSize + kCaptionGap + text.width() + 2 * kFocusMargin,
                 qMax(kIndicatorSize, text.height() + 2 * kFocusMargin));
}

QRect SSOption::indicatorRect() const {
    return QRect(0, (height() - kIndicatorSize) / 2, kIndicatorSize, kIndicatorSize);
}

QRect SSOption::captionRect() const {
    const int left = kIndicatorSize + kCaptionGap;
    return QRect(left, 0, qMax(0, width() - left), height());
}

bool SSOption::event(QEvent* event) {
    // Its access key selects it at once, not after a pressed-look delay: an Enter typed
    // right behind it must find the option chosen.
    if (event->type() == QEvent::Shortcut && isEnabled() &&
        !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        setFocus(Qt::ShortcutFocusReason);
        click();
        return true;
    }
    return QAbstractButton::event(event);
}

void SSOption::nextCheckState() {
    // Clicking the selected option leaves it selected, even when it is alone.
    if (!isChecked())
        setChecked(true);
}

void SSOption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawIndicator(painter);
    drawCaption(painter);
}

void SSOption::drawIndicator(QPainter& painter) const {
    const QRectF box = indicatorRect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() && !isDown() ? classic::highlight()
                                              : palette().color(QPalette::Button));
    painter.drawEllipse(box.adjusted(kWellInset, kWellInset, -kWellInset, -kWellInset));

    // Two rings, lit from the top left, make the well look sunken.
    const QRectF outer = box.adjusted(kRingInset, kRingInset, -kRingInset, -kRingInset);
    const QRectF inner = outer.adjusted(1, 1, -1, -1);
    painter.setBrush(Qt::NoBrush);
    const struct {
        QRectF ring;
        QColor topLeft;
        QColor bottomRight;
    } rings[] = {{outer, classic::shadow(), classic::highlight()},
                 {inner, classic::edge(), palette().color(QPalette::Button)}};
    for (const auto& r : rings) {
        painter.setPen(QPen(r.topLeft, 1));
        painter.drawArc(r.ring, kTopLeftStart, kHalfTurn);
        painter.setPen(QPen(r.bottomRight, 1));
        painter.drawArc(r.ring, kTopLeftStart + kHalfTurn, kHalfTurn);
    }

    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? classic::edge() : classic::shadow());
        painter.drawEllipse(box.adjusted(kDotInset, kDotInset, -kDotInset, -kDotInset));
    }
    painter.restore();
}

void SSOption::drawCaption(QPainter& painter) const {
    const QRect area = captionRect();
    painter.setFont(font());
    if (!text().isEmpty()) {
        if (isEnabled()) {
            painter.setPen(textColour());
        } else {
            painter.setPen(classic::highlight());
            painter.drawText(area.translated(1, 1), kCaptionFlags, text());
            painter.setPen(classic::shadow());
        }
        painter.drawText(area, kCaptionFlags, text());
    }
    if (hasFocus()) {
        QRect around = painter.boundingRect(area, kCaptionFlags, text());
        around.adjust(-kFocusMargin, -kFocusMargin, kFocusMargin, kFocusMargin);
        classic::drawDottedFrame(painter, around.intersected(rect()), textColour());
    }
}
