#pragma once

#include "picture_clip.h"

#include <QMainWindow>
#include <QPointer>
#include <array>

class Desktop;
class ImageBox;
class Label;
class PictureBox;
class QAction;
class QMenu;
class QRadioButton;
class SSCommand;
class SSPanel;
class SSRibbon;
class frmCalcC;

// The main window: pick the bands, read the value.
class frmOhmira : public QMainWindow {
public:
    explicit frmOhmira(Desktop& desktop, QWidget* parent = nullptr);
    ~frmOhmira() override;

    // For the value dialog, which hands over the bands it computed.
    void cmdCalcV_Click();
    void pressSwatch(int row, int colourIndex); // row 1, 2 or 3; runs the row's click handler
    void selectTolerance(int choice);

    // For the start-up.
    void hideLoadingNotice();
    void loadValueDialog(); // builds the value dialog, hidden, unless it is loaded already
    frmCalcC* valueDialog() const;

private:
    void buildWindow();
    void buildResistorArea();
    void buildBandPanel();
    void buildCommandRow();
    void buildPictureStores();
    void buildMenus();
    void setTabOrder();

    void Form_Load();
    void optRow_Click(int rowBit);
    void ActiverCalcV();
    void cmdCalcC_Click();
    void picRésistance_Click();
    void imgTutorama_Click();
    void imgAPropos_Click();
    void imgQuitter_Click();
    void mnuAide_Click();
    bool Form_KeyDown(int keyCode, int shift);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    Desktop& desktop_;
    quint16 chosenRows_ = 0;
    bool centred_ = false;
    QPointer<frmCalcC> valueDialog_;

    // Resistor picture area
    PictureBox* picRésistance = nullptr;
    SSPanel* lblChargement = nullptr;
    std::array<ImageBox*, 4> CouleurA{}; // bands 1 to 3; there is no band 0

    // Band selectors. The panel's own name clashes with its class, hence the underscore.
    SSPanel* SSPanel_ = nullptr;
    std::array<SSPanel*, 4> fraAnneau{};
    std::array<SSRibbon*, 10> opt1{};
    std::array<SSRibbon*, 10> opt2{};
    std::array<SSRibbon*, 7> opt3{};
    std::array<QRadioButton*, 6> opt4{};
    PictureBox* imgTutorama = nullptr;
    PictureBox* imgTutoramaUp = nullptr;
    PictureBox* imgTutoramaDn = nullptr;

    // Command row and results
    PictureBox* imgQuitter = nullptr;
    PictureBox* imgQuitterUp = nullptr;
    PictureBox* imgQuitterDn = nullptr;
    PictureBox* imgAPropos = nullptr;
    PictureBox* imgAProposUp = nullptr;
    PictureBox* imgAProposDn = nullptr;
    SSCommand* cmdCalcV = nullptr;
    SSCommand* cmdCalcC = nullptr;
    SSPanel* lblRésultat = nullptr;
    Label* lblValeurInf = nullptr;
    Label* lblX = nullptr;
    Label* lblValeurSup = nullptr;
    Label* lblDate = nullptr;
    Label* lblHeure = nullptr;

    // Hidden picture stores
    std::array<ImageBox*, 6> imgRésis_GM{};
    std::array<ImageBox*, 6> picIcone{};
    PictureClip PictureClip_;

    // Menus
    QMenu* Menu_Ohmira = nullptr;
    QAction* mnuCalcV = nullptr;
    QAction* mnuCalcC = nullptr;
    QAction* mnuTutorama = nullptr;
    QAction* mnuQuitter = nullptr;
    QMenu* Menu_Aide = nullptr;
    QAction* mnuAide = nullptr;
    QAction* mnuAPropos = nullptr;
};
