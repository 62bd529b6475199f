// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutorial/laid_out_text.h"

#include <QLabel>
#include <QTextOption>
#include <cmath>

namespace {

// How a label's painter reads a plain text: a carriage return is a blank, a line feed
// breaks the line. One character for one, so indices into the caption still hold.
QString paintedText(QString text) {
    for (QChar& c : text) {
        if (c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
        else if (c == QLatin1Char('\n'))
            c = QChar::LineSeparator;
    }
    return text;
}

} // namespace

LaidOutText::LaidOutText(const QLabel& label, const QString& text)
    : text_(text), layout_(paintedText(text), label.font(), &label), metrics_(label.font(), &label),
      origin_(label.contentsRect().topLeft()), width_(label.contentsRect().width()) {
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);

    // Lines follow each other as the label's painter stacks them: leading between them,
    // each one starting on a whole pixel.
    const qreal leading = metrics_.leading();
    qreal height = -leading;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(width_);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    layout_.endLayout();
}

LaidOutText::Gap LaidOutText::gapAfter(QStringView word) const {
    const QLatin1Char space(' ');
    for (qsizetype at = text_.indexOf(word); at >= 0; at = text_.indexOf(word, at + 1)) {
        const qsizetype start = at + word.size();
        if (start < text_.size() && text_.at(start) != space)
            continue;
        qsizetype end = start;
        while (end < text_.size() && text_.at(end) == space)
            ++end;
        const QTextLine line = layout_.lineForTextPosition(int(start));
        const QTextLine next = layout_.lineForTextPosition(int(end));
        const qreal left = line.cursorToX(int(start));
        const qreal right = end < text_.size() && next.lineNumber() == line.lineNumber()
                                ? line.cursorToX(int(end))
                                : width_;
        const QRectF lineArea = lineRect(line);
        return {QRectF(origin_.x() + left, lineArea.top(), right - left, lineArea.height()),
                lineArea.top() + line.ascent()};
    }
    return {};
}

QRectF LaidOutText::lineOf(QStringView words) const {
    const qsizetype at = text_.indexOf(words);
    if (at < 0)
        return {};
    return lineRect(layout_.lineForTextPosition(int(at)));
}

QRectF LaidOutText::lineRect(const QTextLine& line) const {
    return QRectF(origin_.x(), origin_.y() + line.y(), width_, line.ascent() + line.descent());
}
