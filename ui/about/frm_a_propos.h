// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

class BandTarget;
class Desktop;
class ImageBox;
class Label;
class QAction;
class QMenuBar;
class QTimer;

// "A propos...": the logo, the version, credits that slide into place and, on a
// click, who to write to. Built afresh at each opening; unloading only closes it, so
// the opener may keep it on its stack.
class frmAPropos : public QDialog {
public:
    // [bands] is the window holding the band selection; a click with the right
    // resistor chosen there opens the portrait instead.
    frmAPropos(const BandTarget& bands, Desktop& desktop, QWidget* owner);

    // One step of the credits; run by the window's own 10 ms timer (and by tests).
    void Minuterie_Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildLabels();

    void Form_Load();
    void Form_Activate();
    void Form_Click();
    void lblInfos_Click(int index);
    void lblLienSite_Click();
    void mnuRetour_Click();
    void Form_Unload();

    const BandTarget& bands_;
    Desktop& desktop_;
    qint16 step_ = 0;
    bool unloading_ = false;
    QObject* pressedOn_ = nullptr;

    QMenuBar* menuBar_ = nullptr;
    QAction* mnuRetour = nullptr;
    QWidget* client_ = nullptr;
    QTimer* Minuterie = nullptr;

    std::array<Label*, 2> lblVersion{};
    Label* lblLienSite = nullptr;
    // Label(0) is the credit heading, Label(1) to Label(3) first name, surname and year.
    // The underscore keeps the array apart from its class.
    std::array<Label*, 4> Label_{};
    std::array<Label*, 2> lblInfos{};
    ImageBox* imgKorvex = nullptr;
};
