/*
 * Lays out the four tabs of the preferences window and connects their controls. Check boxes come
 * from one table, boxRows, which addBoxes filters by group; swatches, sliders and the editable
 * text fields are made in place and passed to bind, which loads the setting and connects it. Each
 * popup is filled first and connected afterwards, so filling it changes no setting. Coordinates
 * are those of the window and go through placeAt, which shifts them into the tab.
 */
#include "preferences/FenetrePreferences.h"

#include "core/LANGAGE.h"
#include "palettes/ChoixCouleur.h"
#include "widgets/CaseAvecAide.h"
#include "widgets/FitToText.h"
#include "widgets/GroupeBoxTraduit.h"
#include "widgets/TxtTraduit.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QSlider>

namespace {

using Case = PreferencesModel::Case;
using Couleur = PreferencesModel::Couleur;
using Field = PreferencesModel::Field;

// Returns the label it is given, so that creation, alignment and placing fit in one expression.
TxtTraduit* toRight(TxtTraduit* label)
{
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// One check box of a page: the member that keeps it, its English caption and
// help text, the setting it shows and its place in the window.
struct BoxRow {
    FenetrePreferences::Boxes group;
    // A pointer to member, so that addBoxes can store the new box in the window it runs on.
    CaseAvecAide* FenetrePreferences::*box;
    const char* caption;
    const char* comment;
    Case setting;
    // Left, top, width and height in window coordinates; addBoxes passes them through placeAt, not
    // straight to the box.
    QRect place;
};

using Boxes = FenetrePreferences::Boxes;
using F = FenetrePreferences;

// Row order within a group is the order of creation, and so of the Tab key; moving a row inside
// its group changes it. A caption may repeat: "points grids" names two boxes, told apart by their
// member and setting.
const BoxRow boxRows[] = {
    { Boxes::Display, &F::CheckBox4, "Display green point", "", Case::VoirRondVert, { 32, 79, 220, 18 } },
    { Boxes::Display, &F::CaseGrilleDansSchema, "grid in SCH", "", Case::GrilleSchema, { 32, 125, 211, 18 } },
    { Boxes::Display, &F::CaseGrilleDePointSchema, "points grids", "", Case::PointsSchema, { 44, 146, 199, 20 } },
    { Boxes::Display, &F::CaseGrilleDansCuivre, "grid in PCB", "", Case::GrilleRoutage, { 33, 168, 210, 18 } },
    { Boxes::Display, &F::CaseGrilleDePointCuivre, "points grids", "", Case::PointsRoutage, { 44, 188, 199, 21 } },
    { Boxes::Display, &F::CheckBox9, "Display the links", "", Case::Liens, { 30, 260, 216, 14 } },
    { Boxes::Display, &F::VoiNomBus, "Bus names", "", Case::NomBus, { 30, 281, 216, 14 } },
    { Boxes::Display, &F::VoirNomES, "BUS I/O names", "", Case::NomIOBus, { 30, 303, 216, 14 } },
    { Boxes::Behaviour, &F::CheckBox6, "Use imperial system", "", Case::Pouces, { 21, 99, 240, 18 } },
    { Boxes::Behaviour, &F::CaseRafale, "Component burst", "", Case::Rafale, { 21, 126, 240, 21 } },
    { Boxes::Behaviour, &F::AffAppercu, "Display preview", "", Case::Appercu, { 21, 153, 240, 20 } },
    { Boxes::Behaviour, &F::CaseAfficherCommentaire, "Display comments", "", Case::Commentaires, { 21, 180, 240, 18 } },
    { Boxes::Behaviour, &F::CheckBox3, "Mouse coordinates", "", Case::CoordonneeXY, { 21, 208, 240, 18 } },
    { Boxes::Duplicate, &F::DupliqueDroite, "Duplicate at right", "", Case::DupliqueDroite, { 286, 73, 184, 19 } },
    { Boxes::Duplicate, &F::DupliqueBas, "Duplicate below", "", Case::DupliqueBas, { 286, 96, 184, 20 } },
    { Boxes::Magnet, &F::CheckBox11, "Magnetic objects enabled",
        "Activate magnetizing on the objects, and the handles of the selected objects", Case::Attirance,
        { 34, 305, 215, 18 } },
    { Boxes::Magnet, &F::CheckBox111, "PCB : Only on work layer", "", Case::AttiranceCoucheTravail,
        { 40, 328, 215, 18 } },
    { Boxes::Pcb, &F::CheckBox1, "Selection on work layer", "", Case::SelectionCoucheTravail, { 293, 305, 215, 18 } },
    { Boxes::Pcb, &F::Biseau, "Automatic bevel", "", Case::Biseau, { 293, 332, 215, 18 } },
    { Boxes::Output, &F::CaseImprimerCouleur, "Color print", "", Case::ImprimerCouleur, { 116, 201, 320, 18 } },
    { Boxes::Output, &F::CaseCouleurCouche, "Color export", "", Case::CopieCouleur, { 116, 228, 320, 18 } },
    { Boxes::Output, &F::PlusieurPages, "Print scheme on several pages", "", Case::PlusieurPages,
        { 116, 255, 320, 21 } },
};

} // namespace

// Each group is made where its page reaches it, so that the keyboard focus
// goes through the page in the order it reads.
void FenetrePreferences::addBoxes(QWidget* tab, Boxes group)
{
    // The whole table is scanned on each call; Duplicate, for instance, picks two rows,
    // DupliqueDroite and then DupliqueBas.
    for (const BoxRow& row : boxRows) {
        if (row.group != group)
            continue;
        CaseAvecAide* box
            = bind(new CaseAvecAide(QString::fromUtf8(row.caption), QString::fromUtf8(row.comment), tab), row.setting);
        placeAt(box, row.place.x(), row.place.y(), row.place.width(), row.place.height());
        // Members of the other groups stay null until their own call, so code that uses a box must
        // come after addBoxes for its group.
        this->*row.box = box;
    }
}

void FenetrePreferences::buildDisplayPage(QWidget* tab)
{
    // Frames are made before the controls they surround. All are children of the tab, and Qt
    // stacks later siblings on top, so a frame made last would lie over its controls.
    placeAt(new GroupeBoxTraduit(QStringLiteral("Display"), tab), 21, 54, 240, 173);
    placeAt(new GroupeBoxTraduit(QStringLiteral("Windows colors"), tab), 280, 55, 240, 173);
    placeAt(new GroupeBoxTraduit(QStringLiteral("Objects display"), tab), 21, 235, 240, 106);
    auto* draft = new GroupeBoxTraduit(QStringLiteral("Draft colors"), tab);
    placeAt(draft, 280, 234, 240, 106);
    draft->setFont(QFont(QStringLiteral("Monaco")));

    addBoxes(tab, Boxes::Display);
    // A point grid is drawn only with its grid: its box follows the grid box,
    // keeping its tick.
    connect(CaseGrilleDansSchema, &QCheckBox::clicked, CaseGrilleDePointSchema, &QWidget::setEnabled);
    // Only clicks drive these two connections; the starting state comes from bind, through
    // PreferencesModel::active.
    connect(CaseGrilleDansCuivre, &QCheckBox::clicked, CaseGrilleDePointCuivre, &QWidget::setEnabled);

    placeAt(toRight(new TxtTraduit(QStringLiteral("background in SCH :"), tab)), 280, 92, 187, 20);
    // This bind also places the swatch: top 90 puts it at 476, 57 in the tab.
    SchemCoul1 = bind(new ChoixCouleur(tab), 90, Couleur::SchemaFond);
    placeAt(toRight(new TxtTraduit(QStringLiteral("grid in SCH :"), tab)), 280, 119, 187, 20);
    SchemCoul2 = bind(new ChoixCouleur(tab), 119, Couleur::SchemaGrille);
    placeAt(toRight(new TxtTraduit(QStringLiteral("background in PCB :"), tab)), 280, 149, 187, 20);
    RoutCoul1 = bind(new ChoixCouleur(tab), 149, Couleur::RoutageFond);
    placeAt(toRight(new TxtTraduit(QStringLiteral("grid in PCB :"), tab)), 280, 179, 187, 20);
    RoutCoul2 = bind(new ChoixCouleur(tab), 179, Couleur::RoutageGrille);
    auto* net = toRight(new TxtTraduit(QStringLiteral("Selected potential :"), tab));
    placeAt(net, 293, 263, 177, 20);
    // The font is copied from the frame because the label is a child of the tab and does not
    // inherit it.
    net->setFont(draft->font());
    CouleurPotChoisi = bind(new ChoixCouleur(tab), 263, Couleur::Potentiel);
    auto* selection = toRight(new TxtTraduit(QStringLiteral("Selected objects :"), tab));
    placeAt(selection, 293, 296, 177, 20);
    selection->setFont(draft->font());
    CouleurSelection = bind(new ChoixCouleur(tab), 295, Couleur::Selection);
}

void FenetrePreferences::buildBehaviourPage(QWidget* tab)
{
    placeAt(toRight(new TxtTraduit(QStringLiteral("At Start :"), tab)), 20, 55, 120, 20);
    MenuStart = new QComboBox(tab);
    placeAt(MenuStart, 142, 55, 120, 20);
    fill(MenuStart, { PreferencesModel::startUpRows(), PreferencesModel::startUpRow() });
    // Sends the row number, unlike the page and font popups, which send the chosen text. The order
    // of startUpRows must therefore agree with what chooseStartUp expects.
    connect(MenuStart, &QComboBox::currentIndexChanged, this, &PreferencesModel::chooseStartUp);

    addBoxes(tab, Boxes::Behaviour);
    placeAt(toRight(new TxtTraduit(QStringLiteral("steps for fine translation :"), tab)), 21, 238, 178, 20);
    // Despite its name this field edits the translation step; the bevel size is in BiseauTaille.
    BiseauTaille1 = bind(new QLineEdit(tab), Field::Translation);
    BiseauTaille1->setAlignment(Qt::AlignRight);
    placeAt(BiseauTaille1, 211, 238, 50, 22);

    placeAt(new GroupeBoxTraduit(QStringLiteral("Duplicate (Ctrl+D)"), tab), 280, 55, 240, 70);
    addBoxes(tab, Boxes::Duplicate);

    placeAt(new GroupeBoxTraduit(QStringLiteral("Components folder\u00a0: "), tab), 280, 135, 240, 130);
    Champ_Chemin_DossierComposants = new QLineEdit(tab);
    Champ_Chemin_DossierComposants->setReadOnly(true);
    Champ_Chemin_DossierComposants->setStyleSheet(QStringLiteral("background-color: #ECECEC;"));
    QFont small = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    small.setPointSize(9);
    Champ_Chemin_DossierComposants->setFont(small);
    placeAt(Champ_Chemin_DossierComposants, 293, 164, 215, 61);
    // The field is not bound to the model: it gets its text here and again in Browse_Action after
    // a choice.
    FitToText::showPath(*Champ_Chemin_DossierComposants, PreferencesModel::dossierComposants());
    // The chapter is the same one the constructor declares for the window's title, and must stay
    // the same for the translation to be found.
    PushButton1 = new QPushButton(LANGAGE::Langue(QStringLiteral("Browse"), QStringLiteral("WindowPref")), tab);
    placeAt(PushButton1, 345, 237, 111, 20);
    connect(PushButton1, &QPushButton::clicked, this, &FenetrePreferences::Browse_Action);

    placeAt(new GroupeBoxTraduit(QStringLiteral("Magnetisation :"), tab), 21, 275, 240, 116);
    addBoxes(tab, Boxes::Magnet);

    placeAt(new GroupeBoxTraduit(QStringLiteral("PCB :"), tab), 280, 275, 240, 116);
    // Made before the size field below, so that the Tab key goes from the bevel box to its size.
    addBoxes(tab, Boxes::Pcb);
    placeAt(toRight(new TxtTraduit(QStringLiteral("Bevel size :"), tab)), 293, 358, 157, 20);
    BiseauTaille = bind(new QLineEdit(tab), Field::Biseau);
    BiseauTaille->setAlignment(Qt::AlignRight);
    placeAt(BiseauTaille, 458, 358, 50, 22);
}

void FenetrePreferences::Browse_Action()
{
    const QString folder = chooseFolder(PreferencesModel::startFolder());
    // An empty text means the dialog was cancelled: the setting and the shown path stay as they
    // were.
    if (folder.isEmpty())
        return;
    PreferencesModel::chooseFolder(folder);
    // The path is read back from the model rather than taken from folder, so the field shows what
    // the model holds.
    FitToText::showPath(*Champ_Chemin_DossierComposants, PreferencesModel::dossierComposants());
}

void FenetrePreferences::buildDocumentPage(QWidget* tab)
{
    using Page = PreferencesModel::Page;
    placeAt(toRight(new TxtTraduit(QStringLiteral("SCH sheet size :"), tab)), 27, 73, 160, 20);
    MenuTailleL = new QComboBox(tab);
    placeAt(MenuTailleL, 202, 73, 80, 20);
    fill(MenuTailleL, PreferencesModel::pages(Page::Schema));
    // The name is sent, not the row, so this connection does not depend on the order of the list.
    // The lambda adds the Page that tells the two sheet sizes apart.
    connect(MenuTailleL, &QComboBox::currentTextChanged, this,
        [](const QString& name) { PreferencesModel::choosePage(Page::Schema, name); });

    placeAt(toRight(new TxtTraduit(QStringLiteral("PCB sheet size :"), tab)), 27, 99, 160, 20);
    MenuTailleR = new QComboBox(tab);
    placeAt(MenuTailleR, 202, 99, 80, 20);
    fill(MenuTailleR, PreferencesModel::pages(Page::Routage));
    connect(MenuTailleR, &QComboBox::currentTextChanged, this,
        [](const QString& name) { PreferencesModel::choosePage(Page::Routage, name); });

    placeAt(toRight(new TxtTraduit(QStringLiteral("SCH font :"), tab)), 27, 131, 160, 20);
    LMenuPolice = new QComboBox(tab);
    placeAt(LMenuPolice, 202, 131, 110, 20);
    // The families come from Qt, or from the test's function when one is set; the model turns them
    // into the rows and the chosen one.
    fill(LMenuPolice, PreferencesModel::fonts(installedFonts()));
    connect(LMenuPolice, &QComboBox::currentTextChanged, this, &PreferencesModel::chooseFont);
}

void FenetrePreferences::buildPrintingPage(QWidget* tab)
{
    using Fineness = PreferencesModel::Fineness;
    placeAt(new GroupeBoxTraduit(QStringLiteral("Generated picture resolution :"), tab), 110, 47, 350, 127);
    TexteFinesseS = new QLabel(tab);
    // Without this, Qt's automatic detection would show a caption that looks like HTML as rich
    // text.
    TexteFinesseS->setTextFormat(Qt::PlainText);
    placeAt(TexteFinesseS, 123, 66, 320, 20);
    // The label must exist before bind, which writes its caption and keeps its pointer for each
    // later move of the slider. Both are children of the tab and are destroyed with it.
    FinesseSchema = bind(new QSlider(tab), TexteFinesseS, Fineness::Schema);
    placeAt(FinesseSchema, 125, 91, 277, 16);
    TexteFinesseR = new QLabel(tab);
    TexteFinesseR->setTextFormat(Qt::PlainText);
    placeAt(TexteFinesseR, 127, 113, 320, 20);
    FinesseRoutage = bind(new QSlider(tab), TexteFinesseR, Fineness::Routage);
    placeAt(FinesseRoutage, 125, 139, 277, 16);

    placeAt(new GroupeBoxTraduit(QStringLiteral("Output options"), tab), 108, 177, 350, 110);
    addBoxes(tab, Boxes::Output);

    placeAt(new GroupeBoxTraduit(QStringLiteral("Printer Scale :"), tab), 108, 291, 350, 90);
    placeAt(toRight(new TxtTraduit(QStringLiteral("SCH :"), tab)), 116, 336, 75, 20);
    PrinterScaleSCH = bind(new QLineEdit(tab), Field::EchelleSchema);
    placeAt(PrinterScaleSCH, 195, 334, 80, 22);
    // A plain QLabel, not a TxtTraduit like the SCH one, so its alignment is set by hand: toRight
    // takes only a TxtTraduit.
    auto* pcb = new QLabel(QStringLiteral("PCB :"), tab);
    pcb->setTextFormat(Qt::PlainText);
    pcb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeAt(pcb, 287, 336, 67, 20);
    PrinterScalePCB = bind(new QLineEdit(tab), Field::EchelleRoutage);
    placeAt(PrinterScalePCB, 361, 334, 80, 22);
}
