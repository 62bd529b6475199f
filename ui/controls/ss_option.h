// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QColor>

// A 3-D option button. Options with the same parent are one exclusive group, so
// they must not share their parent with ribbons (which are exclusive too).
class SSOption : public QAbstractButton {
    Q_OBJECT
public:
    explicit SSOption(QWidget* parent = nullptr);

    // Until set, the palette's window text.
    QColor textColour() const;
    void setTextColour(const QColor& colour);

    QSize sizeHint() const override;

    // Where the round indicator is drawn.
    QRect indicatorRect() const;
    // Where the caption is laid out, beside the indicator.
    QRect captionRect() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

private:
    void drawIndicator(QPainter& painter) const;
    void drawCaption(QPainter& painter) const;

    QColor textColour_;
};
