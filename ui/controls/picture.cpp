// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/picture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

Picture Picture::fromSvg(const QString& path, const Substitutions& substitutions) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    for (const auto& [token, value] : substitutions)
        text.replace(token, value);
    auto renderer = std::make_shared<QSvgRenderer>(text.toUtf8());
    if (!renderer->isValid())
        return {};
    Picture picture;
    picture.source_ = renderer->viewBoxF();
    picture.renderer_ = std::move(renderer);
    return picture;
}

Picture Picture::fromResource(const char* name, const Substitutions& substitutions) {
    return fromSvg(QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name)), substitutions);
}

QSize Picture::size() const {
    return source_.size().toSize();
}

Picture Picture::part(const QRectF& source) const {
    Picture cut = *this;
    cut.source_ = source.translated(source_.topLeft()).intersected(source_);
    return cut;
}

void Picture::paint(QPainter& painter, const QRectF& target) const {
    if (!renderer_ || source_.isEmpty() || target.isEmpty())
        return;
    const QRectF whole = renderer_->viewBoxF();
    const qreal sx = target.width() / source_.width();
    const qreal sy = target.height() / source_.height();
    const QRectF drawn(target.left() - (source_.left() - whole.left()) * sx,
                       target.top() - (source_.top() - whole.top()) * sy, whole.width() * sx,
                       whole.height() * sy);
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    renderer_->render(&painter, drawn);
    painter.restore();
}

QImage Picture::toImage(const QSize& size, qreal devicePixelRatio) const {
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}
