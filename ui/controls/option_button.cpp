// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/option_button.h"

#include "controls/classic_look.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int kFocusMargin = 1;

void moveTabStop(const QList<QAbstractButton*>& group) {
    for (QAbstractButton* option : group) {
        const Qt::FocusPolicy policy = option->focusPolicy();
        option->setFocusPolicy(option->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                   : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

} // namespace

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {}

QRect OptionButton::focusRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const QRect text = fontMetrics().boundingRect(
        contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, this->text());
    return text.adjusted(-kFocusMargin - 1, -kFocusMargin, kFocusMargin + 1, kFocusMargin)
        .intersected(rect());
}

void OptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style's own focus mark may vanish on the back colour; ours is drawn instead.
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_RadioButton, option);
    if (hasFocus()) {
        const QColor back = palette().color(QPalette::Window);
        classic::drawDottedFrame(painter, focusRect(), classic::contrastingColour(back));
    }
}

void tabStopFollowsSelection(const QList<QAbstractButton*>& group) {
    moveTabStop(group);
    for (QAbstractButton* option : group) {
        QObject::connect(option, &QAbstractButton::toggled, option, [group](bool checked) {
            if (checked)
                moveTabStop(group);
        });
    }
}
