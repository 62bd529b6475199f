#include "frm_calc_c.h"

#include "classic_look.h"
#include "colour_code.h"
#include "control_naming.h"
#include "desktop.h"
#include "fonts.h"
#include "frm_ohmira.h"
#include "label.h"
#include "main_pictures.h"
#include "ss_command.h"
#include "ss_frame.h"
#include "ss_option.h"
#include "ss_panel.h"
#include "symbol_text.h"
#include "system_colours.h"
#include "twips.h"
#include "value_dialog_pictures.h"
#include "value_entry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <algorithm>
#include <string>

namespace {

constexpr int kEntryLength = 8;
constexpr int kIconFrame = 0;
// The serif face standing in for Symbol is taller than the 17-pixel option row and
// would lose the underline of k and M. The unit options grow by this much up and
// down, so caption and indicator stay centred where the layout puts them.
constexpr int kUnitHeadroom = 3;

const QString kOutOfRangeText = QStringLiteral("Vous devez entrer une valeur!\r\n"
                                               "Entre 1 et 99.000.000 ohm.");
const QString kHelpText =
    QStringLiteral("    Pour connaître le code couleur correspondant à une valeur, entrez "
                   "d'abord cette valeur, puis indiquez si cette valeur est exprimée en ohm, "
                   "kiloohm ou mégohm.\r\n"
                   "    Indiquer aussi la tolérance.");

struct UnitOption {
    int exponent;
    const char* caption; // "W" is the ohm sign, as everywhere in the program's captions
    const char* spoken;
    int left;
    int width;
};

constexpr UnitOption kUnits[] = {
    {0, "W", "ohm", 120, 855},
    {3, "&kW", "kiloohm", 1080, 855},
    {6, "&MW", "mégohm", 2040, 735},
};

bool isEntryCharacter(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
}

// Keys that edit, move or leave the field, and shortcuts, are not characters to judge.
bool passesUnjudged(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return true;
    default:
        return event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    }
}

// Tab enters a group of options at its selected one. Qt moves the stop to whichever
// option gets the focus, but until then it would be the first of the group.
void makeTabStop(SSOption* selected) {
    for (auto* option :
         selected->parentWidget()->findChildren<SSOption*>(Qt::FindDirectChildrenOnly)) {
        option->setFocusPolicy(option == selected
                                   ? Qt::StrongFocus
                                   : Qt::FocusPolicy(option->focusPolicy() & ~Qt::TabFocus));
    }
}

} // namespace

frmCalcC::frmCalcC(frmOhmira& owner, Desktop& desktop)
    : QDialog(&owner), owner_(owner), desktop_(desktop) {
    buildWindow();
    buildValuePanel();
    buildTolerancePanel();
    buildCommands();
    buildTabOrder();
    connectHandlers();
}

frmCalcC::~frmCalcC() {
    // Destroying a shown dialog moves the focus off its buttons; their focus handlers
    // must not run on a dialog that is half gone.
    for (SSCommand* command : {cmdOK, cmdAnnuler, cmdAide})
        disconnect(command, nullptr, this, nullptr);
}

void frmCalcC::buildWindow() {
    setObjectName(QStringLiteral("frmCalcC"));
    setWindowTitle(QStringLiteral("Calcul d'un code couleur"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(main_pictures::iconOf(main_pictures::iconFrame(kIconFrame)));
    setFixedSize(twips::toPixels(6135), twips::toPixels(2460));

    QPalette grey = palette();
    grey.setColor(QPalette::Window, classic::windowGrey());
    setPalette(grey);
    setFont(layoutFont(Typeface::MsSansSerif, 8.25));
}

void frmCalcC::buildValuePanel() {
    pnlValeur =
        makeControl<SSPanel>(this, QStringLiteral("pnlValeur"), twips::rect(120, 120, 5895, 735));
    pnlValeur->setBevelOuter(SSPanel::Bevel::Raised);
    pnlValeur->setBevelInner(SSPanel::Bevel::None);
    pnlValeur->setBorderWidth(3);
    pnlValeur->setBevelWidth(1);
    pnlValeur->setBackColour(system_colours::buttonFace());
    pnlValeur->setAccessibleName(QStringLiteral("Valeur et unité"));

    lblValeur =
        makeControl<Label>(pnlValeur, QStringLiteral("lblValeur"), twips::rect(120, 180, 900, 360));
    lblValeur->setFont(layoutFont(Typeface::MsSansSerif, 13.5));
    lblValeur->setCaption(QStringLiteral("Valeur:"));
    QPalette opaque = lblValeur->palette();
    opaque.setColor(QPalette::Window, system_colours::buttonFace());
    lblValeur->setPalette(opaque);
    lblValeur->setAutoFillBackground(true);
    lblValeur->adjustSize();

    txtValeur = makeControl<QLineEdit>(pnlValeur, QStringLiteral("txtValeur"),
                                       twips::rect(1080, 120, 1695, 495));
    txtValeur->setFont(layoutFont(Typeface::MsSansSerif, 13.5));
    txtValeur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Pasted text gets no key filter, but it still gets no ninth character.
    txtValeur->setMaxLength(kEntryLength);
    txtValeur->setAccessibleName(QStringLiteral("Valeur"));
    txtValeur->setAccessibleDescription(
        QStringLiteral("Valeur de la résistance, chiffres et point décimal"));
    lblValeur->setBuddy(txtValeur);

    fraChoixV = makeControl<SSFrame>(pnlValeur, QStringLiteral("fraChoixV"),
                                     twips::rect(2880, 30, 2895, 600));
    fraChoixV->setAccessibleName(QStringLiteral("Unité"));
    for (const UnitOption& unit : kUnits) {
        auto* option = makeControl<SSOption>(fraChoixV, indexedName("optOhm", unit.exponent),
                                             twips::rect(unit.left, 210, unit.width, 255)
                                                 .adjusted(0, -kUnitHeadroom, 0, kUnitHeadroom));
        option->setFont(layoutFont(Typeface::Symbol, 14.25));
        option->setTextColour(system_colours::buttonText());
        option->setText(symbolDisplayText(QString::fromUtf8(unit.caption)));
        option->setAccessibleName(QString::fromUtf8(unit.spoken));
        optOhm[unit.exponent] = option;
    }
    optOhm[0]->setChecked(true);
    makeTabStop(optOhm[0]);
}

void frmCalcC::buildTolerancePanel() {
    pnlTolérance = makeControl<SSPanel>(this, QStringLiteral("pnlTolérance"),
                                        twips::rect(120, 960, 5895, 660));
    pnlTolérance->setCaption(QStringLiteral("  &Tolérance"));
    pnlTolérance->setCaptionAlignment(SSPanel::CaptionAlignment::LeftTop);
    pnlTolérance->setFont(layoutFont(Typeface::MsSansSerif, 8.25));
    pnlTolérance->setTextColour(system_colours::windowText());
    pnlTolérance->setFont3D(SSPanel::Font3D::InsetLight);
    pnlTolérance->setBevelOuter(SSPanel::Bevel::Raised);
    pnlTolérance->setBevelInner(SSPanel::Bevel::None);
    pnlTolérance->setBorderWidth(3);
    pnlTolérance->setBackColour(system_colours::buttonFace());
    pnlTolérance->setAccessibleName(QStringLiteral("Tolérance"));

    for (int i = 0; i < int(optT.size()); ++i) {
        auto* option = makeControl<SSOption>(pnlTolérance, indexedName("optT", i),
                                             twips::rect(120 + 960 * i, 210, 855, 255));
        option->setFont(layoutFont(Typeface::MsSansSerif, 12));
        option->setTextColour(system_colours::buttonText());
        const std::string_view caption = ohmira::toleranceOption(i).dialogCaption;
        option->setText(QString::fromUtf8(caption.data(), qsizetype(caption.size())));
        option->setAccessibleName(option->text());
        optT[i] = option;
    }
    optT[ohmira::kInitialTolerance]->setChecked(true);
    makeTabStop(optT[ohmira::kInitialTolerance]);
}

void frmCalcC::buildCommands() {
    struct Command {
        SSCommand* frmCalcC::*member;
        const char* name;
        const char* caption;
        const char* spoken;
        int left;
        Picture (*picture)(const QColor&);
    };
    static constexpr Command kCommands[] = {
        {&frmCalcC::cmdOK, "cmdOK", "     &OK", "OK", 120, &value_dialog_pictures::okTick},
        {&frmCalcC::cmdAnnuler, "cmdAnnuler", "        A&nnuler", "Annuler", 2280,
         &value_dialog_pictures::cancelCross},
        {&frmCalcC::cmdAide, "cmdAide", "    &Aide", "Aide", 4440,
         &value_dialog_pictures::helpQuestion},
    };
    for (const Command& command : kCommands) {
        auto* button = makeControl<SSCommand>(this, QString::fromUtf8(command.name),
                                              twips::rect(command.left, 1800, 1575, 510));
        button->setText(QString::fromUtf8(command.caption));
        button->setAccessibleName(QString::fromUtf8(command.spoken));
        button->setPicture(command.picture(button->palette().color(QPalette::Button)));
        this->*command.member = button;
    }
    cmdOK->setDefault(true);
    cmdOK->setEnabled(false);
    cmdAnnuler->setCancel(true);
}

void frmCalcC::buildTabOrder() {
    QWidget* const order[] = {txtValeur, optOhm[0],  optOhm[3], optOhm[6], optT[0],
                              optT[1],   optT[2],    optT[3],   optT[4],   optT[5],
                              cmdOK,     cmdAnnuler, cmdAide};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmCalcC::connectHandlers() {
    connect(pnlValeur, &SSPanel::clicked, this, &frmCalcC::pnlValeur_Click);
    txtValeur->installEventFilter(this);
    connect(txtValeur, &QLineEdit::textChanged, this, &frmCalcC::txtValeur_Change);
    for (const UnitOption& unit : kUnits) {
        const int exponent = unit.exponent;
        connect(optOhm[exponent], &SSOption::toggled, this, [this, exponent](bool selected) {
            if (selected)
                optOhm_Click(exponent);
        });
    }
    // The panel underlines the T of its caption; the key leads to the tolerances.
    auto* toleranceKey = new QShortcut(QKeySequence::mnemonic(pnlTolérance->caption()), this);
    connect(toleranceKey, &QShortcut::activated, this, &frmCalcC::pnlTolérance_AccessKey);

    connect(cmdOK, &SSCommand::clicked, this, &frmCalcC::cmdOK_Click);
    connect(cmdAnnuler, &SSCommand::clicked, this, &frmCalcC::cmdAnnuler_Click);
    connect(cmdAide, &SSCommand::clicked, this, &frmCalcC::cmdAide_Click);

    struct FocusHandlers {
        SSCommand* button;
        void (frmCalcC::*got)();
        void (frmCalcC::*lost)();
    };
    const FocusHandlers focusHandlers[] = {
        {cmdOK, &frmCalcC::cmdOK_GotFocus, &frmCalcC::cmdOK_LostFocus},
        {cmdAnnuler, &frmCalcC::cmdAnnuler_GotFocus, &frmCalcC::cmdAnnuler_LostFocus},
        {cmdAide, &frmCalcC::cmdAide_GotFocus, &frmCalcC::cmdAide_LostFocus},
    };
    for (const FocusHandlers& handlers : focusHandlers) {
        connect(handlers.button, &SSCommand::gotFocus, this, handlers.got);
        connect(handlers.button, &SSCommand::lostFocus, this, handlers.lost);
    }
}

int frmCalcC::showModal() {
    return exec();
}

void frmCalcC::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmCalcC::closeEvent(QCloseEvent* event) {
    // The title bar's close box unloads the dialog rather than cancelling it: the
    // next opening starts from scratch.
    event->accept();
    deleteLater();
}

void frmCalcC::reject() {
    // Escape, or any other request to cancel, is a press on Annuler.
    cmdAnnuler->click();
}

bool frmCalcC::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtValeur && event->type() == QEvent::KeyPress)
        return txtValeur_KeyPress(*static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

void frmCalcC::Form_Activate() {
    txtValeur->setFocus();
}

void frmCalcC::pnlValeur_Click() {
    txtValeur->setFocus();
}

bool frmCalcC::txtValeur_KeyPress(QKeyEvent& event) {
    QString typed = event.text();
    if (typed.isEmpty() || passesUnjudged(event))
        return false;
    if (!typed.contains(QLatin1Char(','))) {
        if (std::all_of(typed.cbegin(), typed.cend(), isEntryCharacter))
            return false;
        desktop_.beep();
        return true;
    }
    // Whatever the keyboard's decimal key, the field only ever holds a point.
    typed.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!std::all_of(typed.cbegin(), typed.cend(), isEntryCharacter)) {
        desktop_.beep();
        return true;
    }
    QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, event.modifiers(), typed,
                    event.isAutoRepeat(), event.count());
    QCoreApplication::sendEvent(txtValeur, &point);
    return true;
}

void frmCalcC::txtValeur_Change() {
    applyOkRule(selectedUnit());
}

void frmCalcC::optOhm_Click(int index) {
    applyOkRule(index);
}

void frmCalcC::pnlTolérance_AccessKey() {
    optT[selectedTolerance().value_or(0)]->setFocus(Qt::ShortcutFocusReason);
}

void frmCalcC::cmdOK_Click() {
    desktop_.setPointer(Desktop::Pointer::Busy);
    const std::string entry = txtValeur->text().toStdString();
    const std::optional<int> unit = selectedUnit();
    const std::optional<int> tolerance = selectedTolerance();
    std::optional<ohmira::BandSelection> bands;
    if (unit)
        bands = ohmira::bandsFromValue(entry, *unit, tolerance.value_or(0));

    if (!bands) {
        desktop_.message(this, kOutOfRangeText, Desktop::Icon::Information);
        cmdOK->setEnabled(false);
        txtValeur->clear();
        txtValeur->setFocus();
        desktop_.setPointer(Desktop::Pointer::Normal);
        return;
    }

    owner_.pressSwatch(1, *bands->first);
    owner_.pressSwatch(2, *bands->second);
    owner_.pressSwatch(3, *bands->multiplier);
    // With no tolerance chosen here, the main window keeps its own.
    if (tolerance)
        owner_.selectTolerance(*tolerance);
    setResult(QDialog::Accepted);
    hide();
    owner_.cmdCalcV_Click();
    desktop_.setPointer(Desktop::Pointer::Normal);
}

void frmCalcC::cmdAnnuler_Click() {
    desktop_.setPointer(Desktop::Pointer::Busy);
    desktop_.processPendingEvents();
    txtValeur->clear();
    setResult(QDialog::Rejected);
    hide();
    desktop_.setPointer(Desktop::Pointer::Normal);
}

void frmCalcC::cmdAide_Click() {
    desktop_.message(this, kHelpText, Desktop::Icon::None);
}

void frmCalcC::cmdOK_GotFocus() {
    cmdOK->setFocusOutline(true);
}

void frmCalcC::cmdOK_LostFocus() {
    cmdOK->setFocusOutline(false);
}

void frmCalcC::cmdAnnuler_GotFocus() {
    cmdAnnuler->setFocusOutline(true);
}

void frmCalcC::cmdAnnuler_LostFocus() {
    cmdAnnuler->setFocusOutline(false);
}

void frmCalcC::cmdAide_GotFocus() {
    cmdAide->setFocusOutline(true);
}

void frmCalcC::cmdAide_LostFocus() {
    cmdAide->setFocusOutline(false);
}

void frmCalcC::applyOkRule(std::optional<int> unitExponent) {
    const std::string entry = txtValeur->text().toStdString();
    cmdOK->setEnabled(unitExponent && ohmira::entryInRange(entry, *unitExponent));
}

std::optional<int> frmCalcC::selectedUnit() const {
    for (const UnitOption& unit : kUnits) {
        if (optOhm[unit.exponent]->isChecked())
            return unit.exponent;
    }
    return std::nullopt;
}

std::optional<int> frmCalcC::selectedTolerance() const {
    for (int i = 0; i < int(optT.size()); ++i) {
        if (optT[i]->isChecked())
            return i;
    }
    return std::nullopt;
}
