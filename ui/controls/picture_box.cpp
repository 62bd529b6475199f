// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/picture_box.h"

#include "controls/classic_look.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kFocusInset = 2;
// A box shows a handful of pictures; a box given ever new ones keeps only the latest pairs.
constexpr std::size_t kKeptDifferences = 32;

// The smallest rectangle holding every pixel in which two images of one size differ.
QRect differingPixels(const QImage& a, const QImage& b) {
    int left = a.width(), right = -1, top = -1, bottom = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        int x = 0;
        while (x < a.width() && lineA[x] == lineB[x])
            ++x;
        if (x == a.width())
            continue;
        int last = a.width() - 1;
        while (lineA[last] == lineB[last])
            --last;
        left = qMin(left, x);
        right = qMax(right, last);
        if (top < 0)
            top = y;
        bottom = y;
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

bool isActivationKey(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Select:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Moves without a button held are reported too.
    setMouseTracking(true);
}

void PictureBox::setPicture(const Picture& picture) {
    if (picture == picture_)
        return;
    const Picture before = picture_;
    picture_ = picture;
    updateOpaqueness();
    update(changedArea(before));
}

QRect PictureBox::changedArea(const Picture& before) const {
    // Only a shown box has its old picture on screen to keep; pictures of different sizes
    // change everything round them too.
    if (!isVisible() || before.isNull() || picture_.isNull() || before.size() != picture_.size())
        return rect();
    // On a screen of fractional ratio the pictures are drawn from their vectors at fractional
    // device positions, where their differences may spread: everything is repainted there.
    const qreal ratio = devicePixelRatioF();
    if (ratio != std::round(ratio))
        return rect();
    auto kept = std::find_if(differences_.begin(), differences_.end(), [&](const Difference& d) {
        return d.ratio == ratio &&
               ((d.from == before && d.to == picture_) || (d.from == picture_ && d.to == before));
    });
    if (kept == differences_.end()) {
        // Both as they are drawn here, pixel for pixel.
        const QImage shownBefore = before.toImage(before.size(), ratio);
        const QImage shownNow = picture_.toImage(picture_.size(), ratio);
        const QRect pixels = differingPixels(shownBefore, shownNow);
        const QRect area = pixels.isNull() ? QRect()
                                           : QRectF(QPointF(pixels.topLeft()) / ratio,
                                                    QSizeF(pixels.size()) / ratio)
                                                 .toAlignedRect();
        if (differences_.size() >= kKeptDifferences)
            differences_.erase(differences_.begin());
        differences_.push_back({before, picture_, ratio, area});
        kept = differences_.end() - 1;
    }
    const QRect inside = border_ ? rect().adjusted(1, 1, -1, -1) : rect();
    return kept->area.translated(inside.topLeft()).intersected(inside);
}

void PictureBox::setBorder(bool on) {
    if (on == border_)
        return;
    border_ = on;
    updateOpaqueness();
    update();
}

void PictureBox::setBackColour(const QColor& colour) {
    if (colour == backColour_)
        return;
    backColour_ = colour;
    updateOpaqueness();
    update();
}

void PictureBox::repaintNow() {
    // What changed here (or anywhere in the window) was marked by update(): painting all of
    // that at once is enough, and a picture that did not change is not drawn again.
    if (!isVisible() || !updatesEnabled())
        return;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window(), &request);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (backColour_.isValid())
        painter.fillRect(rect(), backColour_);
    const QRect inside = drawBorder(painter);
    drawPicture(painter, inside, event->region());
    updateOpaqueness();
    // Pictures that take the keyboard show where it is, like any button.
    if (hasFocus())
        classic::drawDottedFrame(
            painter, inside.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset),
            Qt::black);
}

QRect PictureBox::drawBorder(QPainter& painter) const {
    if (!border_)
        return rect();
    classic::drawFrame(painter, rect(), classic::edge());
    return rect().adjusted(1, 1, -1, -1);
}

void PictureBox::drawPicture(QPainter& painter, const QRect& inside, const QRegion& reached) const {
    picture_.paintWithin(painter, QRectF(inside.topLeft(), QSizeF(picture_.size())), inside,
                         reached);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    updateOpaqueness();
}

void PictureBox::updateOpaqueness() {
    // A picture known to hide all under it spares the parent painting there; until it is
    // known, or when anything changes, the parent paints.
    const QRect inside = border_ ? rect().adjusted(1, 1, -1, -1) : rect();
    const bool covered = picture_.knownToCover(picture_.size(), inside.size(), devicePixelRatioF());
    setAttribute(Qt::WA_OpaquePaintEvent, backColour_.isValid() || covered);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    if (isActivationKey(*event))
        QWidget::keyPressEvent(event);
    else
        QAbstractButton::keyPressEvent(event);
}

void PictureBox::keyReleaseEvent(QKeyEvent* event) {
    if (isActivationKey(*event))
        QWidget::keyReleaseEvent(event);
    else
        QAbstractButton::keyReleaseEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button(), event->buttons(), event->position());
    QAbstractButton::mousePressEvent(event);
    // Every button's events are ours, as the signals say; none go on to the parent.
    event->accept();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->buttons(), event->position());
    QAbstractButton::mouseMoveEvent(event);
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->button(), event->buttons(), event->position());
    QAbstractButton::mouseReleaseEvent(event);
    event->accept();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}
