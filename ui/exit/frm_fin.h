// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

class Desktop;
class ImageBox;
class KeyPreview;
class LineShape;
class PictureButton;
class QKeyEvent;
class SSPanel;

// "Quitter Ohmira": every way out of the program asks here. "Oui" ends the process at
// once; Escape and Alt+N only hide the window, "Non" unloads it.
class frmFin : public QDialog {
public:
    frmFin(Desktop& desktop, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildQuestion();
    void buildButtons();

    void Form_Activate();
    bool Form_KeyDown(int keyCode, int shift);
    void imgOui_Click();
    void imgNon_Click();

    Desktop& desktop_;
    QWidget* client_ = nullptr; // inside the dialog frame the window draws itself

    SSPanel* SSpnlQuitter = nullptr;
    ImageBox* imgvbInterrogation = nullptr;
    std::array<LineShape*, 2> Line{};
    PictureButton* imgOui = nullptr;
    PictureButton* imgNon = nullptr;
    KeyPreview* keyPreview_ = nullptr;
};
