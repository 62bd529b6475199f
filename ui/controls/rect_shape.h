// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// A rectangle with a solid fill and a one-pixel border over its whole geometry.
// Like the line, it lets clicks through to what is under it.
class RectShape : public QWidget {
public:
    explicit RectShape(QWidget* parent = nullptr);

    // An invalid fill (the default) leaves the inside transparent.
    void setFillColour(const QColor& colour);
    QColor fillColour() const { return fillColour_; }
    void setBorderColour(const QColor& colour);
    QColor borderColour() const { return borderColour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fillColour_;
    QColor borderColour_{0, 0, 0};
};
