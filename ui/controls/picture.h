// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

class QImage;
class QPainter;
class QSvgRenderer;

// A vector picture drawn from one of our SVG resources, possibly only a part of it.
// Copies share the drawing, as the program hands pictures from control to control.
class Picture {
public:
    using Substitutions = QList<QPair<QString, QString>>;

    Picture() = default;

    // Loads an SVG and replaces colour tokens such as "@BACK@" in its text first,
    // so one drawing serves every colour variant.
    static Picture fromSvg(const QString& path, const Substitutions& substitutions = {});
    // One of the program's own pictures, ":/pictures/<name>.svg".
    static Picture fromResource(const char* name, const Substitutions& substitutions = {});

    bool isNull() const { return !renderer_; }
    QSize size() const;

    // The area [source] of this picture, for the picture clip's cells.
    Picture part(const QRectF& source) const;

    void paint(QPainter& painter, const QRectF& target) const;
    QImage toImage(const QSize& size, qreal devicePixelRatio = 1.0) const;

    // Same drawing and same area: what tests and callers mean by "shows that picture".
    friend bool operator==(const Picture& a, const Picture& b) {
        return a.renderer_ == b.renderer_ && a.source_ == b.source_;
    }

private:
    std::shared_ptr<QSvgRenderer> renderer_;
    QRectF source_;
};
