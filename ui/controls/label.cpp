// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/label.h"

#include "controls/symbol_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPalette>
#include <algorithm>

namespace {

// A link is pressed as the mouse would press it, so the window's own click handling runs.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(Label* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        return t == QAccessible::Name && own.isEmpty() ? label()->text() : own;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override {
        if (name != pressAction() || !label()->isEnabled())
            return;
        const QPointF centre = QRectF(label()->rect()).center();
        const QPointF global = label()->mapToGlobal(centre);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent click(type, centre, global, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(label(), &click);
        }
    }

private:
    Label* label() const { return static_cast<Label*>(widget()); }
};

// A shadow repeats the text in front of it: reading it would say everything twice.
class ShadowAccessible : public QAccessibleWidget {
public:
    explicit ShadowAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

QAccessibleInterface* labelAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("Label") || !object)
        return nullptr;
    auto* label = static_cast<Label*>(object);
    switch (label->reading()) {
    case Label::Reading::Link:
        return new LinkAccessible(label);
    case Label::Reading::Shadow:
        return new ShadowAccessible(label);
    case Label::Reading::Text:
        break;
    }
    return nullptr; // the toolkit's own label
}

} // namespace

Label::Label(QWidget* parent) : QLabel(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(labelAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setTextFormat(Qt::PlainText);
}

void Label::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    showCaption();
}

void Label::setSymbolFace(bool on) {
    if (on == symbolFace_)
        return;
    symbolFace_ = on;
    showCaption();
}

void Label::setUseMnemonic(bool on) {
    if (on == useMnemonic_)
        return;
    useMnemonic_ = on;
    showCaption();
}

void Label::setTextColour(const QColor& colour) {
    if (palette().color(QPalette::WindowText) == colour)
        return;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

void Label::setBackColour(const QColor& colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
    setAutoFillBackground(colour.isValid());
}

void Label::setReading(Reading reading) {
    if (reading == reading_)
        return;
    reading_ = reading;
    // An accessible object made before (a caption change can make one) reads the old way:
    // the next query makes a new one.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void Label::showCaption() {
    const QString marked = symbolFace_ ? symbolDisplayText(caption_) : caption_;
    const QString shown = useMnemonic_ ? plainCaption(marked) : marked;
    // QLabel repaints all its contents for a new text. Where neither the old text nor the
    // new one can reach is left alone: under a transparent label that spares the parent and
    // any neighbour the label overlaps (the bounds line lies over the colour command).
    const bool narrowed = isVisible() && updatesEnabled() && shown != text() &&
                          drawsOneLine(text()) && drawsOneLine(shown);
    if (narrowed) {
        const QRect reached = textColumns(text()) | textColumns(shown);
        setAttribute(Qt::WA_UpdatesDisabled, true);
        setText(shown);
        setAttribute(Qt::WA_UpdatesDisabled, false);
        update(reached);
    } else {
        setText(shown);
    }
    glyphsKnown_ = false;
    // The spoken name drops the markers either way.
    accessibleCaption_.update(*this, marked);
}

void Label::paintEvent(QPaintEvent* event) {
    // A neighbour repainted over our edge (the result panel's bottom row under the bounds
    // line) would have the whole text laid out again to draw nothing.
    if (inkMissedBy(event->region()))
        return;
    QLabel::paintEvent(event);
}

void Label::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        glyphsKnown_ = metricsKnown_ = false;
        advances_.clear();
    }
    QLabel::changeEvent(event);
}

bool Label::inkMissedBy(const QRegion& region) const {
    const QString shown = text();
    if (!drawsOneLine(shown))
        return false;
    if (shown.isEmpty())
        return true;
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    knowMetrics();
    const int lineHeight = lineHeight_;
    int lineTop = area.top();
    if (alignment() & Qt::AlignBottom)
        lineTop = area.bottom() + 1 - lineHeight;
    else if (alignment() & Qt::AlignVCenter)
        lineTop = area.top() + (area.height() - lineHeight) / 2;
    // Anything that reaches well into the line is painted; only the glyphs' own box can
    // say that a repaint at its edges or beyond misses them.
    constexpr int kSpare = 2; // antialiasing, and a line placed a pixel off
    if (region.intersects(QRect(0, lineTop + kSpare, width(), lineHeight - 2 * kSpare)))
        return false;
    if (!glyphsKnown_) {
        glyphs_ = fontMetrics().tightBoundingRect(shown); // around the baseline
        glyphsKnown_ = true;
    }
    const int baseline = lineTop + ascent_;
    const int top = baseline + glyphs_.top() - kSpare;
    // The bottom keeps the line's descent, where an underline would go.
    const int bottom = qMax(lineTop + lineHeight - 1, baseline + glyphs_.bottom()) + kSpare;
    return !region.intersects(QRect(0, top, width(), bottom - top + 1));
}

bool Label::drawsOneLine(const QString& shown) const {
    // One line of plain, printable, left-to-right text, drawn as the style draws an item's
    // text: what is worked out here. Anything else repaints in full.
    // Spacing and capitals change the advances the width is worked out from.
    const QFont& face = font();
    if (face.letterSpacing() != 0 || face.wordSpacing() != 0 ||
        face.capitalization() != QFont::MixedCase)
        return false;
    if (frameShape() != QFrame::NoFrame || wordWrap() || buddy() || !pixmap().isNull() ||
        textFormat() != Qt::PlainText || indent() > 0 || layoutDirection() != Qt::LeftToRight ||
        shown.isRightToLeft() ||
        (textInteractionFlags() &
         (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable)))
        return false;
    return std::all_of(shown.begin(), shown.end(),
                       [](QChar c) { return c.isPrint() && !c.isSurrogate(); });
}

QRect Label::textColumns(const QString& shown) const {
    if (shown.isEmpty())
        return {};
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Each character's own advance, and a pixel for kerning: the shaped line is no wider.
    // Captions use few characters, so their advances are kept.
    int width = 0;
    for (const QChar c : shown) {
        auto kept = advances_.constFind(c.unicode());
        if (kept == advances_.cend())
            kept = advances_.insert(c.unicode(), fontMetrics().horizontalAdvance(c));
        width += *kept + 1;
    }
    knowMetrics();
    // Glyphs reach past their advances by their bearings, never by half a line.
    const int spare = lineHeight_ / 2 + 2;
    int left = area.left();
    if (alignment() & Qt::AlignRight)
        left = area.right() + 1 - width;
    else if (alignment() & Qt::AlignHCenter)
        left = area.left() + (area.width() - width) / 2;
    // Never beyond what QLabel itself repaints for a new text.
    return QRect(left - spare, 0, width + 2 * spare, height()).intersected(contentsRect());
}

void Label::knowMetrics() const {
    if (metricsKnown_)
        return;
    const QFontMetrics metrics = fontMetrics();
    ascent_ = metrics.ascent();
    lineHeight_ = metrics.height();
    metricsKnown_ = true;
}
