// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/ss_command.h"
#include "controls/ss_option.h"
#include "controls/ss_panel.h"
#include "controls/ss_ribbon.h"
#include "main/frm_ohmira.h"
#include "support/fake_desktop.h"
#include "support/modal_loop.h"
#include "value_dialog/frm_calc_c.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// A real main window with its value dialog, on a recording desktop.
class ValueDialogFixture {
public:
    ValueDialogFixture() : main(std::make_unique<frmOhmira>(desktop)) {}

    FakeDesktop desktop;
    std::unique_ptr<frmOhmira> main;

    frmCalcC* dialog() {
        main->loadValueDialog();
        return main->valueDialog();
    }

    template <typename Control> Control* inDialog(const QString& name) {
        return dialog()->findChild<Control*>(name);
    }
    QLineEdit* txtValeur() { return inDialog<QLineEdit>(QStringLiteral("txtValeur")); }
    SSCommand* command(const char* name) { return inDialog<SSCommand>(QString::fromUtf8(name)); }
    SSOption* unit(int exponent) {
        return inDialog<SSOption>(QStringLiteral("optOhm(%1)").arg(exponent));
    }
    SSOption* tolerance(int choice) {
        return inDialog<SSOption>(QStringLiteral("optT(%1)").arg(choice));
    }

    template <typename Control> Control* inMain(const QString& name) {
        return main->findChild<Control*>(name);
    }
    SSRibbon* swatch(int row, int index) {
        return inMain<SSRibbon>(QStringLiteral("opt%1(%2)").arg(row).arg(index));
    }
    QString result() { return inMain<SSPanel>(QStringLiteral("lblRésultat"))->caption(); }

    // The index of the pressed swatch of a main-window row, -1 when none is.
    int pressedSwatch(int row) {
        const int count = row == 3 ? 7 : 10;
        for (int i = 0; i < count; ++i) {
            if (swatch(row, i)->isPressed())
                return i;
        }
        return -1;
    }
    int mainTolerance() {
        for (int i = 0; i < 6; ++i) {
            if (inMain<QRadioButton>(QStringLiteral("opt4(%1)").arg(i))->isChecked())
                return i;
        }
        return -1;
    }
    int selectedUnit() {
        for (int exponent : {0, 3, 6}) {
            if (unit(exponent)->isChecked())
                return exponent;
        }
        return -1;
    }
    int selectedTolerance() {
        for (int i = 0; i < 6; ++i) {
            if (tolerance(i)->isChecked())
                return i;
        }
        return -1;
    }

    // A dialog counts as active for QTest while its owner still is; keys and focus
    // need the dialog itself to be the active window.
    static bool waitUntilActive(QWidget* window) {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }

    // Shows the dialog without a modal loop, for what does not depend on modality.
    bool showDialog() {
        main->show();
        // The main window's own activation must not land after the dialog's.
        main->activateWindow();
        if (!waitUntilActive(main.get()))
            return false;
        frmCalcC* shown = dialog();
        shown->show();
        shown->activateWindow();
        return waitUntilActive(shown);
    }

    // Opens the dialog the way the user does, runs [act] inside its modal loop and
    // makes sure the loop ends even when [act] leaves the dialog up. False when the
    // dialog never came up active.
    [[nodiscard]] bool insideModal(const std::function<void(frmCalcC&)>& act) {
        // The user opens the dialog from an active main window. The offscreen platform
        // does not hand the activation back by itself when the dialog hides.
        main->show();
        main->activateWindow();
        if (!waitUntilActive(main.get()))
            return false;
        return support::insideModal(
            *main, [this]() -> QWidget* { return main->valueDialog(); },
            [this] { inMain<SSCommand>(QStringLiteral("cmdCalcC"))->click(); },
            [&act](QWidget& shown) { act(static_cast<frmCalcC&>(shown)); });
    }
};
