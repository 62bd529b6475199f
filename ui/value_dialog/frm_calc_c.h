#pragma once

#include <QDialog>
#include <array>
#include <optional>

class Desktop;
class Label;
class QKeyEvent;
class QLineEdit;
class SSCommand;
class SSFrame;
class SSOption;
class SSPanel;
class frmOhmira;

// The value dialog: type a resistance, pick its unit and tolerance, and the
// main window gets the matching bands. Hidden between openings, so it keeps
// what the user chose; closing it through the title bar destroys it.
class frmCalcC : public QDialog {
public:
    frmCalcC(frmOhmira& owner, Desktop& desktop);
    ~frmCalcC() override;

    int showModal();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildValuePanel();
    void buildTolerancePanel();
    void buildCommands();
    void buildTabOrder();
    void connectHandlers();

    void Form_Activate();
    void pnlValeur_Click();
    bool txtValeur_KeyPress(QKeyEvent& event); // true when the key is used up here
    void txtValeur_Change();
    void optOhm_Click(int index);
    void pnlTolérance_AccessKey();
    void cmdOK_Click();
    void cmdAnnuler_Click();
    void cmdAide_Click();
    void cmdOK_GotFocus();
    void cmdOK_LostFocus();
    void cmdAnnuler_GotFocus();
    void cmdAnnuler_LostFocus();
    void cmdAide_GotFocus();
    void cmdAide_LostFocus();

    void applyOkRule(std::optional<int> unitExponent);
    std::optional<int> selectedUnit() const;
    std::optional<int> selectedTolerance() const;

    frmOhmira& owner_;
    Desktop& desktop_;

    SSPanel* pnlValeur = nullptr;
    Label* lblValeur = nullptr;
    QLineEdit* txtValeur = nullptr;
    SSFrame* fraChoixV = nullptr;
    std::array<SSOption*, 7> optOhm{}; // indexed by the unit's power of ten: 0, 3 and 6 only
    SSPanel* pnlTolérance = nullptr;
    std::array<SSOption*, 6> optT{};
    SSCommand* cmdOK = nullptr;
    SSCommand* cmdAnnuler = nullptr;
    SSCommand* cmdAide = nullptr;
};
