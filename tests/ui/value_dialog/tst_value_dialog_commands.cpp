// SPDX-License-Identifier: GPL-3.0-or-later
// What OK, Annuler and Aide do, with the keys that stand for them, the focus
// outline, and how the dialog lives from one opening to the next.
#include "support/controls.h"
#include "value_dialog_fixture.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

// Drives the value dialog through the fixture as a user would, with mouse clicks on options and
// commands and with keys, then checks the outcome. The checks cover the main window's pressed
// swatches, tolerance and result, the dialog's visibility and entry, and what the fake desktop
// recorded: messages, beeps, pointer changes and pending-event runs. Each test builds its own
// ValueDialogFixture and opens the dialog with showDialog or insideModal. mainWindowState takes a
// snapshot of the main window before and after a command, so a test can show that the command
// changed it or left it alone. Message texts are compared exactly, line breaks included.
const QString kOutOfRange =
    QStringLiteral("Vous devez entrer une valeur!\r\nEntre 1 et 99.000.000 ohm.");
// Text that Aide must show, compared character for character with the desktop's recorded message.
const QString kHelp = QStringLiteral(
    "    Pour connaître le code couleur correspondant à une valeur, entrez d'abord cette "
    "valeur, puis indiquez si cette valeur est exprimée en ohm, kiloohm ou mégohm.\r\n"
    "    Indiquer aussi la tolérance.");

// Unit and tolerance by mouse, then the value by keyboard, as a person fills it in.
void fillIn(ValueDialogFixture& f, int unit, int tolerance, const QString& typed) {
    // Options are clicked first and the field is focused last, so the typed keys land in the field
    // and nowhere else.
    support::clickOption(f.unit(unit));
    support::clickOption(f.tolerance(tolerance));
    f.txtValeur()->setFocus();
    QTest::keyClicks(f.txtValeur(), typed);
}

// first, second and multiplier are the pressed swatch indices in rows 1, 2 and 3, or -1 when that
// row has none pressed; tolerance is the main window's tolerance index. The defaulted == compares
// all five members, so one QCOMPARE checks a whole snapshot.
struct MainWindowState {
    int first;
    int second;
    int multiplier;
    int tolerance;
    QString result;
    friend bool operator==(const MainWindowState&, const MainWindowState&) = default;
};

// Read by QCOMPARE when a comparison fails.
char* toString(const MainWindowState& state) {
    return QTest::toString(QStringLiteral("bands %1 %2 %3, tolerance %4, result \"%5\"")
                               .arg(state.first)
                               .arg(state.second)
                               .arg(state.multiplier)
                               .arg(state.tolerance)
                               .arg(state.result));
}

// A swatch press seen from the main window.
struct Press {
    // row runs from 1 to 3, index is the swatch within the row, and dialogShown is the dialog's
    // visibility at the moment of the press.
    int row;
    int index;
    bool dialogShown;
    friend bool operator==(const Press&, const Press&) = default;
};

// Adds " (hidden)" only when the press came after the dialog was hidden, so a failing comparison
// shows the order problem.
char* toString(const Press& press) {
    return QTest::toString(QStringLiteral("row %1 swatch %2%3")
                               .arg(press.row)
                               .arg(press.index)
                               .arg(press.dialogShown ? QString() : QStringLiteral(" (hidden)")));
}

// Rows are read in band order 1, 2, 3 to fill first, second and multiplier.
MainWindowState mainWindowState(ValueDialogFixture& f) {
    return {f.pressedSwatch(1), f.pressedSwatch(2), f.pressedSwatch(3), f.mainTolerance(),
            f.result()};
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the test of the same
// name.
class TestValueDialogCommands : public QObject {
    Q_OBJECT

private slots:
    void okHandsTheBandsToTheMainWindow_data();
    void okHandsTheBandsToTheMainWindow();
    void okPressesTheSwatchesInOrderAndEnablesTheValueCommand();
    void okWaysIn_data();
    void okWaysIn();
    void enterDoesNothingWhileOkIsDisabled();
    void reopeningAfterOkShowsTheSameEntry();
    void outOfRangeIsReportedAndTheDialogStays_data();
    void outOfRangeIsReportedAndTheDialogStays();
    void cancelWaysIn_data();
    void cancelWaysIn();
    void reopeningAfterAnnulerKeepsUnitAndTolerance();
    void aideShowsHelpAndChangesNothing_data();
    void aideShowsHelpAndChangesNothing();
    void focusOutlineFollowsTheFocus();
    void closingThroughTheTitleBarDestroysTheDialog();
    void keysTypedStraightAfterAltCReachTheField();
};

// Unit 0, 3 and 6 are ohm, kiloohm and megohm, as the row names show. Tolerance indices 0 to 5
// give 0.5, 1, 2, 5, 10 and 20%. The bands are two digits and a power of ten.
void TestValueDialogCommands::okHandsTheBandsToTheMainWindow_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QString>("result");

    // 4.7 kiloohm is 4700, which is 47 × 10^2, so the bands are 4, 7, 2.
    QTest::newRow("4.7 kiloohm 10%") << 3 << "4.7" << 4 << 4 << 7 << 2 << "4.7kW ±10%";
    QTest::newRow("8.2 megohm") << 6 << "8.2" << 3 << 8 << 2 << 5 << "8.2MW ±5%";
    QTest::newRow("4.1 megohm") << 6 << "4.1" << 3 << 4 << 1 << 5 << "4.1MW ±5%";
    // 4.79 kiloohm is 4790. Only two digits fit, so the value becomes 47 × 10^2 and the 9 is lost.
    QTest::newRow("further digits dropped") << 3 << "4.79" << 3 << 4 << 7 << 2 << "4.7kW ±5%";
    QTest::newRow("typed comma") << 3 << "2,2" << 2 << 2 << 2 << 2 << "2.2kW ±2%";
    QTest::newRow("47 ohm 1%") << 0 << "47" << 1 << 4 << 7 << 0 << "47W ±1%";
    // A one-digit value needs black, swatch 0, in the first band: 5 is 05 × 10^0.
    QTest::newRow("one digit: black first band") << 0 << "5" << 0 << 0 << 5 << 0 << "5W ±0.5%";
    // 1.5 ohm is cut to whole ohms, giving 1, which is bands 0, 1, 0.
    QTest::newRow("fraction of an ohm dropped") << 0 << "1.5" << 3 << 0 << 1 << 0 << "1W ±5%";
    // .5 kiloohm is 500, which is 50 × 10^1.
    QTest::newRow("no leading zero") << 3 << ".5" << 3 << 5 << 0 << 1 << "500W ±5%";
    // 0.0015 megohm is 1500, which is 15 × 10^2, so the result is shown in kiloohm.
    QTest::newRow("small megohm") << 6 << "0.0015" << 3 << 1 << 5 << 2 << "1.5kW ±5%";
    QTest::newRow("99 megohm 20%") << 6 << "99" << 5 << 9 << 9 << 6 << "99MW ±20%";
    // 99,000,000 is the top of the range: 99 × 10^6 uses multiplier 6, the last of row 3's seven
    // swatches.
    QTest::newRow("99000000 ohm") << 0 << "99000000" << 3 << 9 << 9 << 6 << "99MW ±5%";
}

void TestValueDialogCommands::okHandsTheBandsToTheMainWindow() {
    QFETCH(int, unit);
    QFETCH(QString, typed);
    QFETCH(int, tolerance);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, multiplier);
    QFETCH(QString, result);
    ValueDialogFixture f;
    QVERIFY(f.showDialog());
    fillIn(f, unit, tolerance, typed);
    // OK must already be enabled for the click to count; a disabled button ignores it.
    QVERIFY(f.command("cmdOK")->isEnabled());

    QTest::mouseClick(f.command("cmdOK"), Qt::LeftButton);

    QCOMPARE(mainWindowState(f), (MainWindowState{first, second, multiplier, tolerance, result}));
    QVERIFY(!f.dialog()->isVisible());
    QVERIFY(f.desktop.messages.isEmpty());
    QCOMPARE(f.desktop.pointer, Desktop::Pointer::Normal);
    // The history opens with Busy while the pointer ends Normal, so OK showed the busy pointer
    // while it worked and then restored the normal one.
    QCOMPARE(f.desktop.pointerHistory.first(), Desktop::Pointer::Busy);
    // Hidden, not cleared: the entry waits for the next opening.
    QCOMPARE(f.txtValeur()->text(), QString(typed).replace(QLatin1Char(','), QLatin1Char('.')));
    QCOMPARE(f.selectedUnit(), unit);
    QCOMPARE(f.selectedTolerance(), tolerance);
    // OK stays enabled because the kept entry is still valid.
    QVERIFY(f.command("cmdOK")->isEnabled());
}

void TestValueDialogCommands::okPressesTheSwatchesInOrderAndEnablesTheValueCommand() {
    ValueDialogFixture f;
    auto* valueCommand = f.inMain<SSCommand>(QStringLiteral("cmdCalcV"));
    auto* valueMenu = f.inMain<QAction>(QStringLiteral("mnuCalcV"));
    QVERIFY(valueCommand && valueMenu);
    // The value command and its menu item both stay disabled until a first OK succeeds.
    QVERIFY(!valueCommand->isEnabled());
    QVERIFY(!valueMenu->isEnabled());

    QList<Press> presses;
    for (int row = 1; row <= 3; ++row) {
        // Row 3 holds seven multiplier swatches, 0 to 6; rows 1 and 2 hold ten digits each.
        for (int i = 0; i < (row == 3 ? 7 : 10); ++i) {
            QObject::connect(f.swatch(row, i), &SSRibbon::clicked, f.main.get(),
                             [&f, &presses, row, i] {
                                 // Visibility is recorded as each press happens, so the expected
                                 // true values prove the swatches are pressed before the dialog
                                 // hides.
                                 presses.append({row, i, f.dialog()->isVisible()});
                             });
        }
    }

    QVERIFY(f.showDialog());
    fillIn(f, 3, 4, QStringLiteral("4.7"));
    QTest::mouseClick(f.command("cmdOK"), Qt::LeftButton);

    // One press per row, in row order, while the dialog is still up.
    QCOMPARE(presses, (QList<Press>{{1, 4, true}, {2, 7, true}, {3, 2, true}}));
    QVERIFY(valueCommand->isEnabled());
    QVERIFY(valueMenu->isEnabled());
    QCOMPARE(f.result(), QStringLiteral("4.7kW ±10%"));
}

void TestValueDialogCommands::okWaysIn_data() {
    QTest::addColumn<int>("key"); // 0: a mouse click on OK
    QTest::addColumn<int>("modifiers");

    QTest::newRow("click") << 0 << int(Qt::NoModifier);
    QTest::newRow("Enter in the field") << int(Qt::Key_Return) << int(Qt::NoModifier);
    // A keypad Enter is sent with KeypadModifier, as real keypad keys are.
    QTest::newRow("keypad Enter in the field") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier);
}

void TestValueDialogCommands::okWaysIn() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ValueDialogFixture f;
    QVERIFY(f.showDialog());
    fillIn(f, 3, 4, QStringLiteral("4.7"));
    // Keys are sent to the field, so Return and Alt+O are tested from the place a user would be.
    QCOMPARE(QApplication::focusWidget(), f.txtValeur());
    if (key == 0)
        QTest::mouseClick(f.command("cmdOK"), Qt::LeftButton);
    else
        QTest::keyClick(f.txtValeur(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // QTRY_VERIFY lets events run while it polls, so a close that follows the key event is still
    // seen.
    QTRY_VERIFY(!f.dialog()->isVisible());
    QCOMPARE(mainWindowState(f), (MainWindowState{4, 7, 2, 4, QStringLiteral("4.7kW ±10%")}));
    // None of the four ways in may beep.
    QCOMPARE(f.desktop.beeps, 0);
}

void TestValueDialogCommands::keysTypedStraightAfterAltCReachTheField() {
    ValueDialogFixture f;
    f.main->show();
    f.main->activateWindow();
    QVERIFY(ValueDialogFixture::waitUntilActive(f.main.get()));
    QWidget* mainFocus = QApplication::focusWidget();
    QVERIFY(mainFocus && mainFocus->window() == f.main.get());
    bool sawTheDialog = false;
    // The single shot fires once the event loop turns, which happens while the dialog opened by
    // Alt+C is up.
    QTimer::singleShot(0, f.main.get(), [&] {
        // The dialog is up, but the window system still sends the keys to the main
        // window, as it does until it hands the dialog the keyboard.
        sawTheDialog = f.dialog()->isVisible();
        // The comma typed here arrives in the field as a period, as checked below.
        QTest::keyClicks(mainFocus, QStringLiteral("4,7"));
        QTest::keyClick(mainFocus, Qt::Key_Return);
        // Hides the dialog if Return did not close it, so its loop ends and the Alt+C key click
        // returns.
        if (f.dialog()->isVisible())
            f.dialog()->hide();
    });
    // The access key opens the dialog at once, not after a pressed-look delay.
    QTest::keyClick(mainFocus, Qt::Key_C, Qt::AltModifier);
    // Nothing else was clicked, so the defaults apply: unit ohm and tolerance index 3, which is
    // 5%.
    QVERIFY(sawTheDialog);
    QCOMPARE(f.txtValeur()->text(), QStringLiteral("4.7"));
    // 4.7 ohm: the bands keep whole ohms.
    QCOMPARE(mainWindowState(f), (MainWindowState{0, 4, 0, 3, QStringLiteral("4W ±5%")}));
}

void TestValueDialogCommands::enterDoesNothingWhileOkIsDisabled() {
    ValueDialogFixture f;
    QVERIFY(f.showDialog());
    const MainWindowState before = mainWindowState(f);
    // 0.5 ohm is below 1 ohm, so OK stays disabled.
    QTest::keyClicks(f.txtValeur(), QStringLiteral("0.5"));
    QVERIFY(!f.command("cmdOK")->isEnabled());
    // Return while OK is disabled must leave the entry and the main window alone, with no message
    // and no beep.
    QTest::keyClick(f.txtValeur(), Qt::Key_Return);
    QVERIFY(f.dialog()->isVisible());
    QCOMPARE(f.txtValeur()->text(), QStringLiteral("0.5"));
    QCOMPARE(mainWindowState(f), before);
    QVERIFY(f.desktop.messages.isEmpty());
    QCOMPARE(f.desktop.beeps, 0);
}

void TestValueDialogCommands::reopeningAfterOkShowsTheSameEntry() {
    ValueDialogFixture f;
    // The lambda runs while the dialog is up; clicking OK closes the dialog, which lets
    // insideModal return.
    QVERIFY(f.insideModal([&f](frmCalcC&) {
        fillIn(f, 3, 4, QStringLiteral("4.7"));
        QTest::mouseClick(f.command("cmdOK"), Qt::LeftButton);
    }));
    QCOMPARE(f.result(), QStringLiteral("4.7kW ±10%"));
    // The QPointer goes null if the dialog is deleted, so the comparison after reopening proves
    // that the same instance was shown again.
    QPointer<frmCalcC> first = f.main->valueDialog();
    QVERIFY(first);

    QString text;
    // Sentinel values that stay in place if the second lambda never runs.
    int unit = -2;
    int tolerance = -2;
    bool okEnabled = false;
    bool fieldFocused = false;
    QVERIFY(f.insideModal([&](frmCalcC& dialog) {
        text = f.txtValeur()->text();
        unit = f.selectedUnit();
        tolerance = f.selectedTolerance();
        okEnabled = f.command("cmdOK")->isEnabled();
        fieldFocused = dialog.focusWidget() == f.txtValeur();
    }));
    QCOMPARE(f.main->valueDialog(), first.data());
    QCOMPARE(text, QStringLiteral("4.7"));
    QCOMPARE(unit, 3);
    QCOMPARE(tolerance, 4);
    QVERIFY(okEnabled);
    QVERIFY(fieldFocused);
}

void TestValueDialogCommands::outOfRangeIsReportedAndTheDialogStays_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");

    // Every row leaves OK disabled through the field's own rule, so the test has to force OK on.
    QTest::newRow("empty") << 0 << "";
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("half an ohm") << 0 << "0.5";
    QTest::newRow("one above the most") << 0 << "99000001";
    // 120 megohm is 120,000,000, above the 99,000,000 limit.
    QTest::newRow("120 megohm") << 6 << "120";
    QTest::newRow("no leading number") << 3 << "abc";
}

void TestValueDialogCommands::outOfRangeIsReportedAndTheDialogStays() {
    QFETCH(int, unit);
    QFETCH(QString, text);
    ValueDialogFixture f;
    QVERIFY(f.showDialog());
    const MainWindowState before = mainWindowState(f);
    support::clickOption(f.unit(unit));
    f.txtValeur()->setText(text);
    QVERIFY(!f.command("cmdOK")->isEnabled());
    // Only a field the rule never saw can get here; let OK be pressed anyway.
    f.command("cmdOK")->setEnabled(true);
    bool shownWithMessage = false;
    // Runs when the message is shown and records the dialog's visibility at that moment, which
    // proves the dialog is still up during the message.
    f.desktop.onMessage = [&f, &shownWithMessage](const FakeDesktop::Message&) {
        shownWithMessage = f.dialog()->isVisible();
    };

    QTest::mouseClick(f.command("cmdOK"), Qt::LeftButton);

    QCOMPARE(f.desktop.messages.size(), 1);
    QCOMPARE(f.desktop.messages.first().text, kOutOfRange);
    QCOMPARE(f.desktop.messages.first().icon, Desktop::Icon::Information);
    QCOMPARE(f.desktop.messages.first().parent.data(), f.dialog());
    QVERIFY(shownWithMessage);
    QVERIFY(f.dialog()->isVisible());
    // After the message the field is emptied, OK is disabled again, focus returns to the field,
    // and the chosen unit stays.
    QCOMPARE(f.txtValeur()->text(), QString());
    QVERIFY(!f.command("cmdOK")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), f.txtValeur());
    QCOMPARE(f.selectedUnit(), unit);
    QCOMPARE(mainWindowState(f), before);
    QCOMPARE(f.desktop.pointerHistory.first(), Desktop::Pointer::Busy);
    QCOMPARE(f.desktop.pointer, Desktop::Pointer::Normal);
}

void TestValueDialogCommands::cancelWaysIn_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key"); // 0: a mouse click on Annuler
    QTest::addColumn<int>("modifiers");

    // The focus column names the widget focused before the key. Escape must cancel from the field,
    // from a tolerance option and from the OK button.
    QTest::newRow("click") << "txtValeur" << 0 << int(Qt::NoModifier);
    QTest::newRow("Escape in the field")
        << "txtValeur" << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Escape on a tolerance")
        << "optT(5)" << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Escape on OK") << "cmdOK" << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Alt+N") << "txtValeur" << int(Qt::Key_N) << int(Qt::AltModifier);
}

void TestValueDialogCommands::cancelWaysIn() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ValueDialogFixture f;
    // A main window with a result already, to see that Annuler leaves it alone.
    f.main->pressSwatch(1, 2);
    f.main->pressSwatch(2, 2);
    f.main->pressSwatch(3, 3);
    f.main->selectTolerance(1);
    // Swatches 2, 2, 3 with tolerance index 1 give 22 × 10^3 = 22000, shown as "22kW ±1%".
    f.main->cmdCalcV_Click();
    const MainWindowState before = mainWindowState(f);
    QCOMPARE(before.result, QStringLiteral("22kW ±1%"));
    // Clears the pointer changes made by cmdCalcV, so the later check sees only what Annuler did.
    f.desktop.pointerHistory.clear();

    QVERIFY(f.showDialog());
    // 12 megohm at tolerance index 5, which is 20%, a valid entry that Annuler must throw away.
    fillIn(f, 6, 5, QStringLiteral("12"));
    QVERIFY(f.command("cmdOK")->isEnabled());
    auto* focused = f.inDialog<QWidget>(focus);
    focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), focused);

    if (key == 0)
        QTest::mouseClick(f.command("cmdAnnuler"), Qt::LeftButton);
    else
        QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QTRY_VERIFY(!f.dialog()->isVisible());
    // Annuler empties the field and disables OK, but keeps the unit and the tolerance.
    QCOMPARE(f.txtValeur()->text(), QString());
    QVERIFY(!f.command("cmdOK")->isEnabled());
    QCOMPARE(f.selectedUnit(), 6);
    QCOMPARE(f.selectedTolerance(), 5);
    QCOMPARE(mainWindowState(f), before);
    // Annuler runs pending events exactly once; a title-bar close runs them zero times.
    QCOMPARE(f.desktop.pendingEventRuns, 1);
    QCOMPARE(f.desktop.pointerHistory,
             (QList<Desktop::Pointer>{Desktop::Pointer::Busy, Desktop::Pointer::Normal}));
    QVERIFY(f.desktop.messages.isEmpty());
    QCOMPARE(f.desktop.beeps, 0);
}

void TestValueDialogCommands::reopeningAfterAnnulerKeepsUnitAndTolerance() {
    ValueDialogFixture f;
    QVERIFY(f.insideModal([&f](frmCalcC&) {
        fillIn(f, 6, 0, QStringLiteral("3.3"));
        QTest::mouseClick(f.command("cmdAnnuler"), Qt::LeftButton);
    }));
    // -1 means no swatch is pressed in row 1, so Annuler handed nothing to the main window.
    QCOMPARE(f.pressedSwatch(1), -1);
    QCOMPARE(f.result(), QString());

    // Sentinels that stay in place if the second lambda never runs.
    QString text = QStringLiteral("not read");
    int unit = -2;
    int tolerance = -2;
    bool okEnabled = true;
    bool fieldFocused = false;
    QVERIFY(f.insideModal([&](frmCalcC& dialog) {
        text = f.txtValeur()->text();
        unit = f.selectedUnit();
        tolerance = f.selectedTolerance();
        okEnabled = f.command("cmdOK")->isEnabled();
        fieldFocused = dialog.focusWidget() == f.txtValeur();
    }));
    QCOMPARE(text, QString());
    QCOMPARE(unit, 6);
    QCOMPARE(tolerance, 0);
    QVERIFY(!okEnabled);
    QVERIFY(fieldFocused);
}

void TestValueDialogCommands::aideShowsHelpAndChangesNothing_data() {
    QTest::addColumn<bool>("byKey");

    QTest::newRow("click") << false;
    QTest::newRow("Alt+A") << true;
}

void TestValueDialogCommands::aideShowsHelpAndChangesNothing() {
    QFETCH(bool, byKey);
    ValueDialogFixture f;
    QVERIFY(f.showDialog());
    const MainWindowState before = mainWindowState(f);
    fillIn(f, 3, 4, QStringLiteral("4.7"));

    // The Alt+A path waits with QTRY_COMPARE for the message; the click path is checked directly
    // after the click.
    if (byKey) {
        QTest::keyClick(f.txtValeur(), Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(f.desktop.messages.size(), 1);
    } else {
        QTest::mouseClick(f.command("cmdAide"), Qt::LeftButton);
    }

    QCOMPARE(f.desktop.messages.size(), 1);
    QCOMPARE(f.desktop.messages.first().text, kHelp);
    // The help message has no icon, unlike the Information icon on the out-of-range message.
    QCOMPARE(f.desktop.messages.first().icon, Desktop::Icon::None);
    QCOMPARE(f.desktop.messages.first().parent.data(), f.dialog());
    QVERIFY(f.dialog()->isVisible());
    QCOMPARE(f.txtValeur()->text(), QStringLiteral("4.7"));
    QVERIFY(f.command("cmdOK")->isEnabled());
    QCOMPARE(f.selectedUnit(), 3);
    QCOMPARE(f.selectedTolerance(), 4);
    QCOMPARE(mainWindowState(f), before);
}

void TestValueDialogCommands::focusOutlineFollowsTheFocus() {
    ValueDialogFixture f;
    QVERIFY(f.showDialog());
    // Typing 4 makes OK enabled, and a disabled widget would be skipped in the tab chain.
    QTest::keyClicks(f.txtValeur(), QStringLiteral("4"));
    SSCommand* const buttons[] = {f.command("cmdOK"), f.command("cmdAnnuler"),
                                  f.command("cmdAide")};
    const auto outlined = [&buttons] {
        QList<bool> on;
        for (SSCommand* button : buttons)
            on << button->focusOutline();
        return on;
    };
    QCOMPARE(outlined(), (QList<bool>{false, false, false}));

    // optT(5), the last tolerance option, comes just before OK in the tab order.
    f.inDialog<QWidget>(QStringLiteral("optT(5)"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), buttons[0]);
    QCOMPARE(outlined(), (QList<bool>{true, false, false}));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), buttons[1]);
    QCOMPARE(outlined(), (QList<bool>{false, true, false}));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), buttons[2]);
    QCOMPARE(outlined(), (QList<bool>{false, false, true}));

    // Tab from Aide wraps round to the field, and every outline goes off.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.txtValeur());
    QCOMPARE(outlined(), (QList<bool>{false, false, false}));

    // Backtab from the field goes back to Aide, the last command.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), buttons[2]);
    QCOMPARE(outlined(), (QList<bool>{false, false, true}));

    // A click moves the focus, and the outline with it.
    QTest::mouseClick(f.txtValeur(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), f.txtValeur());
    QCOMPARE(outlined(), (QList<bool>{false, false, false}));
}

void TestValueDialogCommands::closingThroughTheTitleBarDestroysTheDialog() {
    ValueDialogFixture f;
    QPointer<frmCalcC> closed;
    QVERIFY(f.insideModal([&f, &closed](frmCalcC& dialog) {
        closed = &dialog;
        fillIn(f, 3, 4, QStringLiteral("4.7"));
        // close() stands in for the title bar's close box and is neither OK nor Annuler.
        dialog.close();
    }));
    // QTRY_VERIFY lets events run until the QPointer goes null, which shows the dialog was
    // deleted.
    QTRY_VERIFY(closed.isNull());
    QCOMPARE(f.main->valueDialog(), nullptr);
    // Closing is neither OK nor Annuler.
    QCOMPARE(f.pressedSwatch(1), -1);
    QCOMPARE(f.result(), QString());
    // No pending-event run and no pointer change occur, unlike Annuler.
    QCOMPARE(f.desktop.pendingEventRuns, 0);
    QVERIFY(f.desktop.pointerHistory.isEmpty());

    bool built = false;
    // Sentinels that stay in place if the lambda on the rebuilt dialog never runs.
    QString text = QStringLiteral("not read");
    int unit = -2;
    int tolerance = -2;
    bool okEnabled = true;
    bool fieldFocused = false;
    QVERIFY(f.insideModal([&](frmCalcC& dialog) {
        built = true;
        text = f.txtValeur()->text();
        unit = f.selectedUnit();
        tolerance = f.selectedTolerance();
        okEnabled = f.command("cmdOK")->isEnabled();
        fieldFocused = dialog.focusWidget() == f.txtValeur();
    }));
    QVERIFY(built);
    QCOMPARE(text, QString());
    // A rebuilt dialog starts with the defaults, unit 0 and tolerance 3, an empty field and OK
    // disabled.
    QCOMPARE(unit, 0);
    QCOMPARE(tolerance, 3);
    QVERIFY(!okEnabled);
    QVERIFY(fieldFocused);
}

// QTEST_MAIN creates the application object and runs every private slot. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestValueDialogCommands)
#include "tst_value_dialog_commands.moc"
