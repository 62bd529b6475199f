// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/label.h"

#include "controls/symbol_text.h"

#include <QPalette>

Label::Label(QWidget* parent) : QLabel(parent) {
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

void Label::showCaption() {
    const QString marked = symbolFace_ ? symbolDisplayText(caption_) : caption_;
    setText(useMnemonic_ ? plainCaption(marked) : marked);
    // The spoken name drops the markers either way.
    accessibleCaption_.update(*this, marked);
}
