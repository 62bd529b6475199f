// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

// A one-pixel line between two points of its parent. Clicks go through it.
class LineShape : public QWidget {
public:
    explicit LineShape(QWidget* parent = nullptr);

    // In the parent's pixels, both ends included; the widget moves and sizes itself
    // to cover the line.
    void setLine(QPoint from, QPoint to);
    QLine line() const { return line_; }
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine line_;
    QColor colour_{0, 0, 0};
};
