// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

class ImageBox;
class Label;

// The reward for choosing yellow, violet, brown before clicking the about window.
// It goes away by itself as soon as another window takes the focus.
class frmEasterEggs : public QDialog {
public:
    explicit frmEasterEggs(QWidget* owner);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_LostFocus();

    ImageBox* imgVardin = nullptr;
    std::array<Label*, 2> Label_{};
};
