// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRadioButton>

class QAbstractButton;

// An option button on a coloured back: its focus shows as a dotted rectangle around the
// caption, in a colour that stands out from that back.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);

    // Where the focus rectangle is drawn, in the button's coordinates.
    QRect focusRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Tab enters a group of options at its selected one, as option groups do; the arrows
// then move within the group. Keeps the one tab stop on whichever option is selected.
void tabStopFollowsSelection(const QList<QAbstractButton*>& group);
