#include "frm_ohmira.h"

#include "classic_look.h"
#include "colour_code.h"
#include "control_naming.h"
#include "desktop.h"
#include "fonts.h"
#include "frm_calc_c.h"
#include "image_box.h"
#include "label.h"
#include "main_pictures.h"
#include "picture_box.h"
#include "ss_command.h"
#include "ss_panel.h"
#include "ss_ribbon.h"
#include "system_colours.h"
#include "twips.h"
#include "value_from_colours.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>

namespace {

constexpr int kRowFirst = 1;
constexpr int kRowSecond = 2;
constexpr int kRowMultiplier = 4;
constexpr int kAllRows = kRowFirst | kRowSecond | kRowMultiplier;

// Key codes and modifier bits as the key handler reads them.
constexpr int kKeyD = 68;
constexpr int kKeyEscape = 27;
constexpr int kShiftBit = 1;
constexpr int kCtrlBit = 2;
constexpr int kAltBit = 4;

const char* const kColourNames[ohmira::kColourCount] = {
    "noir", "marron", "rouge", "orange", "jaune", "vert", "bleu", "violet", "gris", "blanc"};

QColor colourOf(const ohmira::Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

int keyCodeOf(const QKeyEvent& event) {
    const int key = event.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    switch (key) {
    case Qt::Key_Escape:
        return kKeyEscape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    default:
        return 0;
    }
}

int shiftOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? kShiftBit : 0) |
           (modifiers & Qt::ControlModifier ? kCtrlBit : 0) |
           (modifiers & Qt::AltModifier ? kAltBit : 0);
}

} // namespace

frmOhmira::frmOhmira(Desktop& desktop, QWidget* parent) : QMainWindow(parent), desktop_(desktop) {
    buildWindow();
    buildResistorArea();
    buildBandPanel();
    buildCommandRow();
    buildPictureStores();
    buildMenus();
    setTabOrder();

    // The window sees every key before the control that has the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    installEventFilter(this);

    Form_Load();
}

frmOhmira::~frmOhmira() = default;

void frmOhmira::buildWindow() {
    setObjectName(QStringLiteral("frmOhmira"));
    setWindowTitle(QStringLiteral("Calcul de la valeur ohmique des résistances"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    QPalette grey = palette();
    grey.setColor(QPalette::Window, classic::windowGrey());
    grey.setColor(QPalette::WindowText, Qt::black);
    setPalette(grey);
    setFont(layoutFont(Typeface::MsSansSerif, 8.25, Bold));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twips::toPixels(9015), twips::toPixels(5535));
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void frmOhmira::buildResistorArea() {
    QWidget* client = centralWidget();
    picRésistance = makeControl<PictureBox>(client, QStringLiteral("picRésistance"),
                                            twips::rect(-210, 30, 9465, 1560));
    picRésistance->setCursor(main_pictures::helpCursor());
    picRésistance->setFocusPolicy(Qt::TabFocus);
    picRésistance->setAccessibleName(QStringLiteral("Résistance"));
    picRésistance->setAccessibleDescription(QStringLiteral("Ouvre le Tutorama"));
    connect(picRésistance, &PictureBox::clicked, this, [this] { picRésistance_Click(); });

    lblChargement = makeControl<SSPanel>(picRésistance, QStringLiteral("lblChargement"),
                                         twips::rect(3000, 555, 3450, 525));
    lblChargement->setCaption(QStringLiteral("Chargement..."));
    lblChargement->setTextColour(QColor(255, 0, 0));
    lblChargement->setBackColour(classic::windowGrey());
    lblChargement->setFont(layoutFont(Typeface::Arial, 14.25, Bold));
    lblChargement->setFont3D(SSPanel::Font3D::RaisedHeavy);
    lblChargement->setBevelOuter(SSPanel::Bevel::Raised);
    lblChargement->setBevelInner(SSPanel::Bevel::Inset);
    lblChargement->setBorderWidth(4);
    lblChargement->setBevelWidth(1);
    lblChargement->setCursor(Qt::WaitCursor);

    constexpr int kBandLeft[] = {0, 3360, 4560, 5640};
    for (int band = 1; band <= 3; ++band) {
        CouleurA[band] = makeControl<ImageBox>(picRésistance, indexedName("CouleurA", band),
                                               twips::rect(kBandLeft[band], 210, 285, 1155));
        CouleurA[band]->setStretch(true);
    }
}

void frmOhmira::buildBandPanel() {
    QWidget* client = centralWidget();
    SSPanel_ =
        makeControl<SSPanel>(client, QStringLiteral("SSPanel"), twips::rect(120, 1680, 8775, 2535));
    SSPanel_->setBevelOuter(SSPanel::Bevel::Inset);
    SSPanel_->setBevelInner(SSPanel::Bevel::None);
    SSPanel_->setBorderWidth(3);
    SSPanel_->setBackColour(classic::windowGrey());

    const QRect rows[] = {twips::rect(120, 120, 6135, 630), twips::rect(120, 960, 6135, 630),
                          twips::rect(120, 1800, 4335, 630), twips::rect(6360, 120, 2295, 2310)};
    for (int i = 0; i < 4; ++i) {
        fraAnneau[i] = makeControl<SSPanel>(SSPanel_, indexedName("fraAnneau", i), rows[i]);
        fraAnneau[i]->setBevelOuter(SSPanel::Bevel::Raised);
        fraAnneau[i]->setBevelInner(SSPanel::Bevel::None);
        fraAnneau[i]->setBorderWidth(3);
        fraAnneau[i]->setBackColour(system_colours::buttonFace());
    }

    struct RowCaption {
        const char* name;
        int left;
        const char* caption;
    };
    const RowCaption captions[] = {{"lbl1erAneau(0)", 2520, "1er anneau"},
                                   {"lbl2eAnneau(1)", 2520, "2e anneau"},
                                   {"lblMultiplicateur", 2520, "Multiplicateur"},
                                   {"lblTolérance", 600, "Tolérance"}};
    for (int i = 0; i < 4; ++i) {
        auto* label = makeControl<Label>(fraAnneau[i], QString::fromUtf8(captions[i].name),
                                         twips::rect(captions[i].left, -30, 1095, 195));
        label->setCaption(QString::fromUtf8(captions[i].caption));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(layoutFont(Typeface::MsSansSerif, 8.25));
        label->setTextColour(system_colours::buttonText());
    }

    struct Row {
        const char* name;
        SSRibbon** ribbons;
        int count;
        int bit;
        const char* description;
    };
    const Row bandRows[] = {
        {"opt1", opt1.data(), int(opt1.size()), kRowFirst, "1er anneau"},
        {"opt2", opt2.data(), int(opt2.size()), kRowSecond, "2e anneau"},
        {"opt3", opt3.data(), int(opt3.size()), kRowMultiplier, "Multiplicateur"},
    };
    for (int row = 0; row < 3; ++row) {
        const Row& r = bandRows[row];
        for (int i = 0; i < r.count; ++i) {
            auto* ribbon = makeControl<SSRibbon>(fraAnneau[row], indexedName(r.name, i),
                                                 twips::rect(120 + 600 * i, 130, 495, 375));
            ribbon->setBackColour(colourOf(ohmira::swatchColour(i)));
            ribbon->setAccessibleName(QString::fromUtf8(kColourNames[i]));
            ribbon->setAccessibleDescription(QString::fromUtf8(r.description));
            const int bit = r.bit;
            connect(ribbon, &SSRibbon::clicked, this, [this, bit] { optRow_Click(bit); });
            r.ribbons[i] = ribbon;
        }
    }
    for (int i = 0; i < ohmira::kColourCount; ++i)
        opt1[i]->setPressedPicture(main_pictures::tick(i));

    for (int t = 0; t < ohmira::kToleranceCount; ++t) {
        const auto& option = ohmira::toleranceOption(t);
        auto* button = makeControl<QRadioButton>(fraAnneau[3], indexedName("opt4", t),
                                                 twips::rect(120, 130 + 360 * t, 2055, 240));
        button->setText(QString::fromUtf8(option.caption.data(), qsizetype(option.caption.size())));
        QPalette colours = button->palette();
        colours.setColor(QPalette::Window, colourOf(option.back));
        colours.setColor(QPalette::Button, colourOf(option.back));
        colours.setColor(QPalette::WindowText, option.textColour ? colourOf(*option.textColour)
                                                                 : system_colours::buttonText());
        button->setPalette(colours);
        button->setAutoFillBackground(true);
        button->setChecked(t == ohmira::kInitialTolerance);
        opt4[t] = button;
    }

    imgTutorama = makeControl<PictureBox>(SSPanel_, QStringLiteral("imgTutorama"),
                                          twips::rect(4560, 1800, 1695, 615));
    imgTutoramaUp = makeControl<PictureBox>(SSPanel_, QStringLiteral("imgTutoramaUp"),
                                            twips::rect(4560, 1680, 1695, 615));
    imgTutoramaDn = makeControl<PictureBox>(SSPanel_, QStringLiteral("imgTutoramaDn"),
                                            twips::rect(4560, 1920, 1695, 615));
    imgTutoramaUp->setPicture(main_pictures::tutoramaUp());
    imgTutoramaDn->setPicture(main_pictures::tutoramaDown());
    imgTutorama->setPicture(imgTutoramaUp->picture());
    imgTutorama->setAccessibleName(QStringLiteral("Tutorama"));
    connect(imgTutorama, &PictureBox::clicked, this, [this] { imgTutorama_Click(); });
}

void frmOhmira::buildCommandRow() {
    QWidget* client = centralWidget();

    struct PictureButton {
        PictureBox*& shown;
        PictureBox*& up;
        PictureBox*& down;
        const char* name;
        int left;
        int width;
        Picture upPicture;
        Picture downPicture;
        const char* word;
    };
    PictureButton buttons[] = {
        {imgQuitter, imgQuitterUp, imgQuitterDn, "imgQuitter", 120, 1215, main_pictures::quitUp(),
         main_pictures::quitDown(), "Quitter"},
        {imgAPropos, imgAProposUp, imgAProposDn, "imgAPropos", 1440, 1335, main_pictures::aboutUp(),
         main_pictures::aboutDown(), "A propos"},
    };
    for (auto& b : buttons) {
        const QString name = QString::fromUtf8(b.name);
        b.shown = makeControl<PictureBox>(client, name, twips::rect(b.left, 4440, b.width, 705));
        b.up = makeControl<PictureBox>(client, name + QStringLiteral("Up"),
                                       twips::rect(b.left, 4320, b.width, 705));
        b.down = makeControl<PictureBox>(client, name + QStringLiteral("Dn"),
                                         twips::rect(b.left, 4560, b.width, 705));
        b.up->setPicture(b.upPicture);
        b.down->setPicture(b.downPicture);
        b.shown->setPicture(b.up->picture());
        b.shown->setAccessibleName(QString::fromUtf8(b.word));
    }
    connect(imgQuitter, &PictureBox::clicked, this, [this] { imgQuitter_Click(); });
    connect(imgAPropos, &PictureBox::clicked, this, [this] { imgAPropos_Click(); });

    cmdCalcV = makeControl<SSCommand>(client, QStringLiteral("cmdCalcV"),
                                      twips::rect(2880, 4440, 1695, 705));
    cmdCalcV->setText(QStringLiteral("Calculer &valeur"));
    cmdCalcV->setEnabled(false);
    cmdCalcC = makeControl<SSCommand>(client, QStringLiteral("cmdCalcC"),
                                      twips::rect(4680, 4440, 1695, 705));
    cmdCalcC->setText(QStringLiteral("Calculer &couleur"));
    for (SSCommand* command : {cmdCalcV, cmdCalcC}) {
        // Ordinary command buttons: the outline simply follows the focus.
        connect(command, &SSCommand::gotFocus, command,
                [command] { command->setFocusOutline(true); });
        connect(command, &SSCommand::lostFocus, command,
                [command] { command->setFocusOutline(false); });
    }
    cmdCalcV->setDefault(true);
    connect(cmdCalcV, &SSCommand::clicked, this, [this] { cmdCalcV_Click(); });
    connect(cmdCalcC, &SSCommand::clicked, this, [this] { cmdCalcC_Click(); });

    lblRésultat = makeControl<SSPanel>(client, QStringLiteral("lblRésultat"),
                                       twips::rect(6480, 4440, 2415, 495));
    lblRésultat->setCaptionAlignment(SSPanel::CaptionAlignment::RightMiddle);
    lblRésultat->setFont(layoutFont(Typeface::Symbol, 18, Bold));
    lblRésultat->setSymbolFace(true);
    lblRésultat->setTextColour(system_colours::windowText());
    lblRésultat->setBackColour(classic::windowGrey());
    lblRésultat->setBevelOuter(SSPanel::Bevel::Raised);
    lblRésultat->setBevelInner(SSPanel::Bevel::Inset);
    lblRésultat->setBorderWidth(2);

    struct Line {
        Label*& label;
        const char* name;
        QRect geometry;
        Qt::Alignment alignment;
        QFont font;
        bool symbol;
    };
    const QFont bounds = layoutFont(Typeface::Symbol, 9.75, Bold);
    const QFont windowFont = font();
    Line lines[] = {
        {lblValeurInf, "lblValeurInf", twips::rect(6000, 4920, 1560, 300), Qt::AlignRight, bounds,
         true},
        {lblX, "lblX", twips::rect(7560, 4920, 375, 270), Qt::AlignLeft,
         layoutFont(Typeface::MsSansSerif, 9.75), false},
        {lblValeurSup, "lblValeurSup", twips::rect(7800, 4920, 1455, 300), Qt::AlignLeft, bounds,
         true},
        {lblDate, "lblDate", twips::rect(1440, 5250, 3015, 195), Qt::AlignLeft, windowFont, false},
        {lblHeure, "lblHeure", twips::rect(4680, 5250, 885, 195), Qt::AlignLeft, windowFont, false},
    };
    for (auto& l : lines) {
        l.label = makeControl<Label>(client, QString::fromUtf8(l.name), l.geometry);
        l.label->setAlignment(l.alignment | Qt::AlignTop);
        l.label->setFont(l.font);
        l.label->setSymbolFace(l.symbol);
        l.label->setTextColour(system_colours::buttonText());
    }
}

void frmOhmira::buildPictureStores() {
    QWidget* client = centralWidget();
    for (int i = 0; i < ohmira::kToleranceCount; ++i) {
        imgRésis_GM[i] =
            makeControl<ImageBox>(client, indexedName("imgRésis_GM", i), QRect(0, 0, 633, 108));
        imgRésis_GM[i]->setBorder(true);
        imgRésis_GM[i]->setPicture(main_pictures::resistor(i));
        imgRésis_GM[i]->hide();
    }
    for (int i = 0; i < 6; ++i) {
        picIcone[i] =
            makeControl<ImageBox>(client, indexedName("picIcone", i), QRect(0, 0, 32, 32));
        picIcone[i]->setPicture(main_pictures::iconFrame(i));
        picIcone[i]->hide();
    }
    for (PictureBox* store :
         {imgQuitterUp, imgQuitterDn, imgAProposUp, imgAProposDn, imgTutoramaUp, imgTutoramaDn})
        store->hide();
    for (PictureBox* shown : {imgQuitter, imgAPropos, imgTutorama}) {
        shown->setBorder(true);
        shown->setFocusPolicy(Qt::TabFocus);
    }
    PictureClip_.setPicture(main_pictures::bandStrip());
    setWindowIcon(main_pictures::iconOf(picIcone[0]->picture()));
}

void frmOhmira::buildMenus() {
    Menu_Ohmira = menuBar()->addMenu(QStringLiteral("&Ohmira"));
    Menu_Ohmira->setObjectName(QStringLiteral("Menu_Ohmira"));
    Menu_Aide = menuBar()->addMenu(QStringLiteral("&?"));
    Menu_Aide->setObjectName(QStringLiteral("Menu_Aide"));

    auto item = [this](QMenu* menu, const char* name, const QString& caption, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromUtf8(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    mnuCalcV = item(Menu_Ohmira, "mnuCalcV", QStringLiteral("Calculer la &valeur"),
                    [this] { cmdCalcV_Click(); });
    mnuCalcV->setEnabled(false);
    mnuCalcC = item(Menu_Ohmira, "mnuCalcC", QStringLiteral("Calculer la &couleur"),
                    [this] { cmdCalcC_Click(); });
    mnuTutorama = item(Menu_Ohmira, "mnuTutorama", QStringLiteral("&Tutorama"),
                       [this] { picRésistance_Click(); });
    Menu_Ohmira->addSeparator()->setObjectName(QStringLiteral("mnuSeparateur"));
    mnuQuitter =
        item(Menu_Ohmira, "mnuQuitter", QStringLiteral("&Quitter"), [this] { imgQuitter_Click(); });
    mnuAide = item(Menu_Aide, "mnuAide", QStringLiteral("&Aide"), [this] { mnuAide_Click(); });
    mnuAide->setShortcut(Qt::Key_F1);
    mnuAide->setShortcutContext(Qt::WindowShortcut);
    Menu_Aide->addSeparator()->setObjectName(QStringLiteral("mnuSeparateur2"));
    mnuAPropos = item(Menu_Aide, "mnuAPropos", QStringLiteral("A &propos..."),
                      [this] { imgAPropos_Click(); });
}

void frmOhmira::setTabOrder() {
    QList<QWidget*> order = {cmdCalcV, cmdCalcC, imgQuitter, imgAPropos};
    for (auto* ribbon : opt1)
        order.append(ribbon);
    for (auto* ribbon : opt2)
        order.append(ribbon);
    for (auto* ribbon : opt3)
        order.append(ribbon);
    for (auto* option : opt4)
        order.append(option);
    order.append(imgTutorama);
    order.append(picRésistance);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void frmOhmira::Form_Load() {
    for (int i = 0; i < int(opt2.size()); ++i)
        opt2[i]->setPressedPicture(opt1[i]->pressedPicture());
    for (int i = 0; i < int(opt3.size()); ++i)
        opt3[i]->setPressedPicture(opt1[i]->pressedPicture());
    picRésistance->setPicture(imgRésis_GM[3]->picture());
    PictureClip_.setColumns(10);
    PictureClip_.setRows(1);
    for (int band = 1; band <= 3; ++band)
        CouleurA[band]->setPicture(PictureClip_.graphicCell(0));
    // Keyboard focus starts on the colour command while the value command is disabled.
    cmdCalcC->setFocus();
}

void frmOhmira::optRow_Click(int rowBit) {
    chosenRows_ |= rowBit;
    ActiverCalcV();
}

void frmOhmira::ActiverCalcV() {
    if (chosenRows_ == kAllRows) {
        cmdCalcV->setEnabled(true);
        mnuCalcV->setEnabled(true);
    }
}

void frmOhmira::cmdCalcV_Click() {
    desktop_.setPointer(Desktop::Pointer::Busy);

    ohmira::BandSelection bands;
    for (int i = 0; i < int(opt1.size()); ++i) {
        if (opt1[i]->isPressed()) {
            bands.first = i;
            CouleurA[1]->setPicture(PictureClip_.graphicCell(i));
        }
    }
    for (int i = 0; i < int(opt2.size()); ++i) {
        if (opt2[i]->isPressed()) {
            bands.second = i;
            CouleurA[2]->setPicture(PictureClip_.graphicCell(i));
        }
    }
    for (int i = 0; i < int(opt3.size()); ++i) {
        if (opt3[i]->isPressed()) {
            bands.multiplier = i;
            CouleurA[3]->setPicture(PictureClip_.graphicCell(i));
            break;
        }
    }
    for (int t = 0; t < int(opt4.size()); ++t) {
        if (opt4[t]->isChecked()) {
            bands.tolerance = t;
            picRésistance->setPicture(imgRésis_GM[t]->picture());
            picRésistance->repaintNow();
        }
    }

    const ohmira::ResultTexts texts = ohmira::resultTexts(bands);
    lblRésultat->setCaption(QString::fromStdString(texts.result));
    lblX->setCaption(QString::fromStdString(texts.separator));
    lblValeurInf->setCaption(QString::fromStdString(texts.lower));
    lblValeurSup->setCaption(QString::fromStdString(texts.upper));

    picRésistance->repaintNow();
    desktop_.setPointer(Desktop::Pointer::Normal);
}

void frmOhmira::pressSwatch(int row, int colourIndex) {
    switch (row) {
    case 1:
        opt1.at(colourIndex)->press();
        break;
    case 2:
        opt2.at(colourIndex)->press();
        break;
    case 3:
        opt3.at(colourIndex)->press();
        break;
    default:
        break;
    }
}

void frmOhmira::selectTolerance(int choice) {
    opt4.at(choice)->setChecked(true);
}

void frmOhmira::hideLoadingNotice() {
    lblChargement->hide();
}

void frmOhmira::loadValueDialog() {
    if (!valueDialog_)
        valueDialog_ = new frmCalcC(*this, desktop_);
}

frmCalcC* frmOhmira::valueDialog() const {
    return valueDialog_;
}

void frmOhmira::cmdCalcC_Click() {
    loadValueDialog();
    valueDialog_->showModal();
}

void frmOhmira::picRésistance_Click() {
    desktop_.setPointer(Desktop::Pointer::Busy);
    lblChargement->show();
    desktop_.processPendingEvents();
    // The tutorial window is not part of the program yet.
    lblChargement->hide();
    desktop_.setPointer(Desktop::Pointer::Normal);
}

void frmOhmira::imgTutorama_Click() {
    imgTutorama->repaintNow();
    picRésistance_Click();
}

void frmOhmira::imgAPropos_Click() {
    imgAPropos->repaintNow();
    desktop_.setPointer(Desktop::Pointer::Busy);
    lblChargement->show();
    lblChargement->repaintNow();
    // The about window is not part of the program yet; it would reset the pointer itself.
    lblChargement->hide();
    desktop_.setPointer(Desktop::Pointer::Normal);
}

void frmOhmira::imgQuitter_Click() {
    imgQuitter->repaintNow();
    desktop_.setPointer(Desktop::Pointer::Busy);
    desktop_.processPendingEvents();
    // The exit confirmation is not part of the program yet; it would reset the pointer itself.
    desktop_.setPointer(Desktop::Pointer::Normal);
}

void frmOhmira::mnuAide_Click() {
    const QString lineBreak = QStringLiteral("\r\n");
    desktop_.message(
        this,
        QStringLiteral("   Pour connaître la valeur correspondant à un code couleur,") + lineBreak +
            QStringLiteral("entrez d 'abord ce code couleur grâce aux boutons d "
                           "'options,") +
            lineBreak + QStringLiteral("puis cliquez sur «Calculer Valeur»."),
        Desktop::Icon::None);
}

bool frmOhmira::Form_KeyDown(int keyCode, int shift) {
    if (keyCode == kKeyD && shift == kAltBit) {
        picRésistance_Click();
        return true;
    }
    if (keyCode == kKeyEscape) {
        imgQuitter_Click();
        return true;
    }
    return false;
}

bool frmOhmira::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this)
        return QMainWindow::eventFilter(watched, event);

    auto* key = static_cast<QKeyEvent*>(event);
    if (Form_KeyDown(keyCodeOf(*key), shiftOf(key->modifiers())))
        return true;

    // Enter runs the default command unless the focus is on another command button.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (auto* command = qobject_cast<SSCommand*>(QApplication::focusWidget());
            command && command->window() == this) {
            if (command->isEnabled())
                command->click();
            return true;
        }
        if (cmdCalcV->isEnabled())
            cmdCalcV->click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmOhmira::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!centred_ && screen()) {
        centred_ = true;
        const QRect area = screen()->availableGeometry();
        move(area.center() - frameGeometry().center() + pos());
    }
}
