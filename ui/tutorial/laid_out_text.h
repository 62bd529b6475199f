// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <QStringView>
#include <QTextLayout>

class QLabel;

// A plain-text, word-wrapped, top-left aligned label's text, laid out line by line
// exactly as the label paints it. The tutorial's texts leave runs of spaces where
// pictures belong; this says where those runs landed on screen in our typeface.
class LaidOutText {
public:
    // A run of spaces, from the end of the word before it to the next character, or to
    // the label's right edge when the run ends its line or the text.
    struct Gap {
        QRectF rect; // label coordinates, the height of its line
        qreal baseline;
    };

    // [text] as [label] would paint it, with the label's font and width.
    LaidOutText(const QLabel& label, const QString& text);
    LaidOutText(const LaidOutText&) = delete;
    LaidOutText& operator=(const LaidOutText&) = delete;

    // The spaces right after the first [word] that a space or the end of the text follows.
    // A word the text does not hold gives an empty rectangle.
    Gap gapAfter(QStringView word) const;
    // The line holding the first character of the first [words], in label coordinates.
    QRectF lineOf(QStringView words) const;
    const QFontMetricsF& metrics() const { return metrics_; }
    int lineCount() const { return layout_.lineCount(); }

private:
    QRectF lineRect(const QTextLine& line) const;

    QString text_;
    QTextLayout layout_;
    QFontMetricsF metrics_;
    QPointF origin_;
    qreal width_;
};
