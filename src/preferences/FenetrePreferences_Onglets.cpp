#include "preferences/FenetrePreferences.h"

#include "core/LANGAGE.h"
#include "widgets/CaseAvecAide.h"
#include "widgets/FitToText.h"
#include "widgets/GroupeBoxTraduit.h"
#include "widgets/TxtTraduit.h"
#include "palettes/ChoixCouleur.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

using Case = PreferencesModel::Case;
using Couleur = PreferencesModel::Couleur;
using Field = PreferencesModel::Field;

TxtTraduit* aDroite(TxtTraduit* label)
{
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

void FenetrePreferences::construireAffichage(QWidget* tab)
{
    placer(new GroupeBoxTraduit(QStringLiteral("Display"), tab), 21, 54, 240, 173);
    placer(new GroupeBoxTraduit(QStringLiteral("Windows colors"), tab), 280, 55, 240, 173);
    placer(new GroupeBoxTraduit(QStringLiteral("Objects display"), tab), 21, 235, 240, 106);
    auto* brouillon = new GroupeBoxTraduit(QStringLiteral("Draft colors"), tab);
    placer(brouillon, 280, 234, 240, 106);
    brouillon->setFont(QFont(QStringLiteral("Monaco")));

    CheckBox4 = lier(new CaseAvecAide(QStringLiteral("Display green point"), tab), Case::VoirRondVert);
    placer(CheckBox4, 32, 79, 220, 18);
    CaseGrilleDansSchema = lier(new CaseAvecAide(QStringLiteral("grid in SCH"), tab), Case::GrilleSchema);
    placer(CaseGrilleDansSchema, 32, 125, 211, 18);
    CaseGrilleDePointSchema = lier(new CaseAvecAide(QStringLiteral("points grids"), tab), Case::PointsSchema);
    placer(CaseGrilleDePointSchema, 44, 146, 199, 20);
    CaseGrilleDansCuivre = lier(new CaseAvecAide(QStringLiteral("grid in PCB"), tab), Case::GrilleRoutage);
    placer(CaseGrilleDansCuivre, 33, 168, 210, 18);
    CaseGrilleDePointCuivre = lier(new CaseAvecAide(QStringLiteral("points grids"), tab), Case::PointsRoutage);
    placer(CaseGrilleDePointCuivre, 44, 188, 199, 21);
    // A point grid is drawn only with its grid: its box follows the grid box,
    // keeping its tick.
    connect(CaseGrilleDansSchema, &QCheckBox::clicked, CaseGrilleDePointSchema, &QWidget::setEnabled);
    connect(CaseGrilleDansCuivre, &QCheckBox::clicked, CaseGrilleDePointCuivre, &QWidget::setEnabled);
    CheckBox9 = lier(new CaseAvecAide(QStringLiteral("Display the links"), tab), Case::Liens);
    placer(CheckBox9, 30, 260, 216, 14);
    VoiNomBus = lier(new CaseAvecAide(QStringLiteral("Bus names"), tab), Case::NomBus);
    placer(VoiNomBus, 30, 281, 216, 14);
    VoirNomES = lier(new CaseAvecAide(QStringLiteral("BUS I/O names"), tab), Case::NomIOBus);
    placer(VoirNomES, 30, 303, 216, 14);

    placer(aDroite(new TxtTraduit(QStringLiteral("background in SCH :"), tab)), 280, 92, 187, 20);
    SchemCoul1 = lier(new ChoixCouleur(tab), 90, Couleur::SchemaFond);
    placer(aDroite(new TxtTraduit(QStringLiteral("grid in SCH :"), tab)), 280, 119, 187, 20);
    SchemCoul2 = lier(new ChoixCouleur(tab), 119, Couleur::SchemaGrille);
    placer(aDroite(new TxtTraduit(QStringLiteral("background in PCB :"), tab)), 280, 149, 187, 20);
    RoutCoul1 = lier(new ChoixCouleur(tab), 149, Couleur::RoutageFond);
    placer(aDroite(new TxtTraduit(QStringLiteral("grid in PCB :"), tab)), 280, 179, 187, 20);
    RoutCoul2 = lier(new ChoixCouleur(tab), 179, Couleur::RoutageGrille);
    auto* potentiel = aDroite(new TxtTraduit(QStringLiteral("Selected potential :"), tab));
    placer(potentiel, 293, 263, 177, 20);
    potentiel->setFont(brouillon->font());
    CouleurPotChoisi = lier(new ChoixCouleur(tab), 263, Couleur::Potentiel);
    auto* selection = aDroite(new TxtTraduit(QStringLiteral("Selected objects :"), tab));
    placer(selection, 293, 296, 177, 20);
    selection->setFont(brouillon->font());
    CouleurSelection = lier(new ChoixCouleur(tab), 295, Couleur::Selection);
}

void FenetrePreferences::construireComportement(QWidget* tab)
{
    placer(aDroite(new TxtTraduit(QStringLiteral("At Start :"), tab)), 20, 55, 120, 20);
    MenuStart = new QComboBox(tab);
    placer(MenuStart, 142, 55, 120, 20);
    remplir(MenuStart, { PreferencesModel::lignesDemarrage(), PreferencesModel::ligneDemarrage() });
    connect(MenuStart, &QComboBox::currentIndexChanged, this, &PreferencesModel::choisirDemarrage);

    CheckBox6 = lier(new CaseAvecAide(QStringLiteral("Use imperial system"), tab), Case::Pouces);
    placer(CheckBox6, 21, 99, 240, 18);
    CaseRafale = lier(new CaseAvecAide(QStringLiteral("Component burst"), tab), Case::Rafale);
    placer(CaseRafale, 21, 126, 240, 21);
    AffAppercu = lier(new CaseAvecAide(QStringLiteral("Display preview"), tab), Case::Appercu);
    placer(AffAppercu, 21, 153, 240, 20);
    CaseAfficherCommentaire = lier(new CaseAvecAide(QStringLiteral("Display comments"), tab), Case::Commentaires);
    placer(CaseAfficherCommentaire, 21, 180, 240, 18);
    CheckBox3 = lier(new CaseAvecAide(QStringLiteral("Mouse coordinates"), tab), Case::CoordonneeXY);
    placer(CheckBox3, 21, 208, 240, 18);
    placer(aDroite(new TxtTraduit(QStringLiteral("steps for fine translation :"), tab)), 21, 238, 178, 20);
    BiseauTaille1 = lier(new QLineEdit(tab), Field::Translation);
    BiseauTaille1->setAlignment(Qt::AlignRight);
    placer(BiseauTaille1, 211, 238, 50, 22);

    placer(new GroupeBoxTraduit(QStringLiteral("Duplicate (Ctrl+D)"), tab), 280, 55, 240, 70);
    DupliqueDroite = lier(new CaseAvecAide(QStringLiteral("Duplicate at right"), tab), Case::DupliqueDroite);
    placer(DupliqueDroite, 286, 73, 184, 19);
    DupliqueBas = lier(new CaseAvecAide(QStringLiteral("Duplicate below"), tab), Case::DupliqueBas);
    placer(DupliqueBas, 286, 96, 184, 20);

    placer(new GroupeBoxTraduit(QStringLiteral("Components folder\u00a0: "), tab), 280, 135, 240, 130);
    Champ_Chemin_DossierComposants = new QLineEdit(tab);
    Champ_Chemin_DossierComposants->setReadOnly(true);
    Champ_Chemin_DossierComposants->setStyleSheet(QStringLiteral("background-color: #ECECEC;"));
    QFont petite = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    petite.setPointSize(9);
    Champ_Chemin_DossierComposants->setFont(petite);
    placer(Champ_Chemin_DossierComposants, 293, 164, 215, 61);
    FitToText::showPath(*Champ_Chemin_DossierComposants, PreferencesModel::dossierComposants());
    PushButton1 = new QPushButton(LANGAGE::Langue(QStringLiteral("Browse"), QStringLiteral("WindowPref")), tab);
    placer(PushButton1, 345, 237, 111, 20);
    connect(PushButton1, &QPushButton::clicked, this, &FenetrePreferences::Browse_Action);

    placer(new GroupeBoxTraduit(QStringLiteral("Magnetisation :"), tab), 21, 275, 240, 116);
    CheckBox11
        = lier(new CaseAvecAide(QStringLiteral("Magnetic objects enabled"),
                   QStringLiteral("Activate magnetizing on the objects, and the handles of the selected objects"), tab),
            Case::Attirance);
    placer(CheckBox11, 34, 305, 215, 18);
    CheckBox111 = lier(new CaseAvecAide(QStringLiteral("PCB : Only on work layer"), tab), Case::AttiranceCoucheTravail);
    placer(CheckBox111, 40, 328, 215, 18);

    placer(new GroupeBoxTraduit(QStringLiteral("PCB :"), tab), 280, 275, 240, 116);
    CheckBox1 = lier(new CaseAvecAide(QStringLiteral("Selection on work layer"), tab), Case::SelectionCoucheTravail);
    placer(CheckBox1, 293, 305, 215, 18);
    Biseau = lier(new CaseAvecAide(QStringLiteral("Automatic bevel"), tab), Case::Biseau);
    placer(Biseau, 293, 332, 215, 18);
    placer(aDroite(new TxtTraduit(QStringLiteral("Bevel size :"), tab)), 293, 358, 157, 20);
    BiseauTaille = lier(new QLineEdit(tab), Field::Biseau);
    BiseauTaille->setAlignment(Qt::AlignRight);
    placer(BiseauTaille, 458, 358, 50, 22);
}

void FenetrePreferences::Browse_Action()
{
    const QString folder = choisirDossier(PreferencesModel::dossierDepart());
    if (folder.isEmpty())
        return;
    PreferencesModel::choisirDossier(folder);
    FitToText::showPath(*Champ_Chemin_DossierComposants, PreferencesModel::dossierComposants());
}

void FenetrePreferences::construireDocument(QWidget* tab)
{
    using Page = PreferencesModel::Page;
    placer(aDroite(new TxtTraduit(QStringLiteral("SCH sheet size :"), tab)), 27, 73, 160, 20);
    MenuTailleL = new QComboBox(tab);
    placer(MenuTailleL, 202, 73, 80, 20);
    remplir(MenuTailleL, PreferencesModel::pages(Page::Schema));
    connect(MenuTailleL, &QComboBox::currentTextChanged, this,
        [](const QString& name) { PreferencesModel::choisirPage(Page::Schema, name); });

    placer(aDroite(new TxtTraduit(QStringLiteral("PCB sheet size :"), tab)), 27, 99, 160, 20);
    MenuTailleR = new QComboBox(tab);
    placer(MenuTailleR, 202, 99, 80, 20);
    remplir(MenuTailleR, PreferencesModel::pages(Page::Routage));
    connect(MenuTailleR, &QComboBox::currentTextChanged, this,
        [](const QString& name) { PreferencesModel::choisirPage(Page::Routage, name); });

    placer(aDroite(new TxtTraduit(QStringLiteral("SCH font :"), tab)), 27, 131, 160, 20);
    LMenuPolice = new QComboBox(tab);
    placer(LMenuPolice, 202, 131, 110, 20);
    remplir(LMenuPolice, PreferencesModel::polices(policesInstallees()));
    connect(LMenuPolice, &QComboBox::currentTextChanged, this, &PreferencesModel::choisirPolice);
}

void FenetrePreferences::construireImpression(QWidget* tab)
{
    using Fineness = PreferencesModel::Fineness;
    placer(new GroupeBoxTraduit(QStringLiteral("Generated picture resolution :"), tab), 110, 47, 350, 127);
    TexteFinesseS = new QLabel(tab);
    placer(TexteFinesseS, 123, 66, 320, 20);
    FinesseSchema = lier(new QSlider(tab), TexteFinesseS, Fineness::Schema);
    placer(FinesseSchema, 125, 91, 277, 16);
    TexteFinesseR = new QLabel(tab);
    placer(TexteFinesseR, 127, 113, 320, 20);
    FinesseRoutage = lier(new QSlider(tab), TexteFinesseR, Fineness::Routage);
    placer(FinesseRoutage, 125, 139, 277, 16);

    placer(new GroupeBoxTraduit(QStringLiteral("Output options"), tab), 108, 177, 350, 110);
    CaseImprimerCouleur = lier(new CaseAvecAide(QStringLiteral("Color print"), tab), Case::ImprimerCouleur);
    placer(CaseImprimerCouleur, 116, 201, 320, 18);
    CaseCouleurCouche = lier(new CaseAvecAide(QStringLiteral("Color export"), tab), Case::CopieCouleur);
    placer(CaseCouleurCouche, 116, 228, 320, 18);
    PlusieurPages = lier(new CaseAvecAide(QStringLiteral("Print scheme on several pages"), tab), Case::PlusieurPages);
    placer(PlusieurPages, 116, 255, 320, 21);

    placer(new GroupeBoxTraduit(QStringLiteral("Printer Scale :"), tab), 108, 291, 350, 90);
    placer(aDroite(new TxtTraduit(QStringLiteral("SCH :"), tab)), 116, 336, 75, 20);
    PrinterScaleSCH = lier(new QLineEdit(tab), Field::EchelleSchema);
    placer(PrinterScaleSCH, 195, 334, 80, 22);
    auto* pcb = new QLabel(QStringLiteral("PCB :"), tab);
    pcb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placer(pcb, 287, 336, 67, 20);
    PrinterScalePCB = lier(new QLineEdit(tab), Field::EchelleRoutage);
    placer(PrinterScalePCB, 361, 334, 80, 22);
}
