// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/picture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>
#include <cmath>
#include <vector>

namespace {

// A picture is shown at one or two sizes; anything beyond this is a control being resized
// again and again, and the oldest renderings can go.
constexpr std::size_t kKeptRenderings = 24;

bool isWhole(qreal value) {
    return std::abs(value - std::round(value)) < 1e-3;
}

} // namespace

// The parsed SVG, shared by every copy and part of a picture, with its renderings.
struct Picture::Drawing {
    struct Rendering {
        QRectF source;
        QSize devicePixels;
        qreal ratio;
        QImage image;
    };

    explicit Drawing(const QByteArray& svg) : renderer(svg) {}

    QSvgRenderer renderer;
    std::vector<Rendering> renderings;
};

Picture Picture::fromSvg(const QString& path, const Substitutions& substitutions) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    for (const auto& [token, value] : substitutions)
        text.replace(token, value);
    auto drawing = std::make_shared<Drawing>(text.toUtf8());
    if (!drawing->renderer.isValid())
        return {};
    Picture picture;
    picture.source_ = drawing->renderer.viewBoxF();
    picture.drawing_ = std::move(drawing);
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
    if (!drawing_ || source_.isEmpty() || target.isEmpty())
        return;
    // Only a plain scale and shift (the screen's pixel ratio, the widget's place) keeps
    // device pixels square and whole; anything else is drawn from the vectors.
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = toDevice.m11();
    const QRectF onDevice = toDevice.mapRect(target);
    const bool aligned = toDevice.type() <= QTransform::TxScale && ratio > 0 &&
                         qFuzzyCompare(ratio, toDevice.m22()) && isWhole(onDevice.left()) &&
                         isWhole(onDevice.top()) && isWhole(onDevice.width()) &&
                         isWhole(onDevice.height());
    if (!aligned) {
        render(painter, target);
        return;
    }
    const QSize devicePixels(qRound(onDevice.width()), qRound(onDevice.height()));
    painter.drawImage(target, rendered(devicePixels, ratio));
}

const QImage& Picture::rendered(const QSize& devicePixels, qreal ratio) const {
    auto& renderings = drawing_->renderings;
    for (const Drawing::Rendering& kept : renderings) {
        if (kept.source == source_ && kept.devicePixels == devicePixels && kept.ratio == ratio)
            return kept.image;
    }
    if (renderings.size() >= kKeptRenderings)
        renderings.erase(renderings.begin());
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        render(painter, QRectF(QPointF(0, 0), QSizeF(devicePixels)));
    }
    image.setDevicePixelRatio(ratio);
    renderings.push_back({source_, devicePixels, ratio, std::move(image)});
    return renderings.back().image;
}

void Picture::render(QPainter& painter, const QRectF& target) const {
    QSvgRenderer& renderer = drawing_->renderer;
    const QRectF whole = renderer.viewBoxF();
    const qreal sx = target.width() / source_.width();
    const qreal sy = target.height() / source_.height();
    const QRectF drawn(target.left() - (source_.left() - whole.left()) * sx,
                       target.top() - (source_.top() - whole.top()) * sy, whole.width() * sx,
                       whole.height() * sy);
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    renderer.render(&painter, drawn);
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
