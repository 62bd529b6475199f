// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/image_box.h"

#include "controls/classic_look.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A picture is read as a graphic, under the name its window gives it.
QAccessibleInterface* imageAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("ImageBox") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(imageAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::NoFocus);
}

void ImageBox::setPicture(const Picture& picture) {
    if (picture == picture_)
        return;
    picture_ = picture;
    update();
}

void ImageBox::setStretch(bool on) {
    if (on == stretch_)
        return;
    stretch_ = on;
    update();
}

void ImageBox::setBorder(bool on) {
    if (on == border_)
        return;
    border_ = on;
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawPicture(painter, drawBorder(painter));
}

QRect ImageBox::drawBorder(QPainter& painter) const {
    if (!border_)
        return rect();
    classic::drawFrame(painter, rect(), classic::edge());
    return rect().adjusted(1, 1, -1, -1);
}

void ImageBox::drawPicture(QPainter& painter, const QRect& inside) const {
    if (picture_.isNull() || inside.isEmpty())
        return;
    const QRectF target =
        stretch_ ? QRectF(inside) : QRectF(inside.topLeft(), QSizeF(picture_.size()));
    painter.save();
    painter.setClipRect(inside);
    picture_.paint(painter, target);
    painter.restore();
}

void ImageBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    event->accept();
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // Kept from the control underneath, but no second click.
    event->accept();
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = leftPressed_ && event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton)
        leftPressed_ = false;
    event->accept();
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit clicked();
}
