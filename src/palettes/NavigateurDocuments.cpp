#include "palettes/NavigateurDocuments.h"

#include "core/LANGAGE.h"
#include "core/Variables.h"
#include "core/ui/FitToText.h"
#include "core/ui/Pictures.h"
#include "document/Documents.h"
#include "palettes/BoutonAvecIcone.h"
#include "palettes/DocumentsPaletteActions.h"
#include "palettes/PaletteLayer.h"
#include "palettes/PalettePotentiels.h"

#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>

namespace {

QPointer<NavigateurDocuments> ouverte;

constexpr int32_t CoteBouton = 30;

QString dialogueOuvrir(QWidget* parent, const QString& title)
{
    return QFileDialog::getOpenFileName(
        parent, title, QString(), QStringLiteral("Documents (*.OND *.ond);;All files (*)"));
}

// With no document left, the sheets, layers and nets shown are those of a
// document that has gone.
void viderPalettesDuDocument()
{
    if (PaletteLayer* layers = PaletteLayer::existante(); layers != nullptr && Variables::Voir_Fen_Layer)
        layers->vider();
    if (PalettePotentiels* nets = PalettePotentiels::existante(); nets != nullptr && Variables::Voir_Fen_Potentiel)
        nets->vider();
}

} // namespace

NavigateurDocuments* NavigateurDocuments::instance()
{
    if (ouverte.isNull())
        ouverte = new NavigateurDocuments;
    return ouverte;
}

NavigateurDocuments* NavigateurDocuments::existante()
{
    return ouverte.data();
}

BoutonAvecIcone* NavigateurDocuments::bouton(const char* name, int32_t left, int32_t picture, const char* description)
{
    auto* button = new BoutonAvecIcone(QLatin1String(name), QLatin1String(description), this);
    button->setIcon(Pictures::picture(picture));
    button->setGeometry(left, 57, CoteBouton, CoteBouton);
    return button;
}

NavigateurDocuments::NavigateurDocuments()
    : PaletteOndes(QStringLiteral("Documents"), 173)
{
    setObjectName(QStringLiteral("NavigateurDocuments"));
    setMinimumHeight(86);
    setMaximumHeight(32000);
    ListeDocuments = new QListWidget(this);
    ListeDocuments->setObjectName(QStringLiteral("ListeDocuments"));
    ListeDocuments->setSelectionMode(QAbstractItemView::SingleSelection);
    ListeDocuments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BoutonNouveau = bouton("BoutonNouveau", -1, 206, "New document");
    BoutonOuvrir = bouton("BoutonOuvrir", 28, 207, "Open document");
    BoutonFermer = bouton("BoutonFermer", 57, 208, "Close selected document");
    BevelButton1 = bouton("BevelButton1", 86, 223, "List of 10 last open documents");

    connect(ListeDocuments, &QListWidget::itemDoubleClicked, this, &NavigateurDocuments::ListeDocuments_DoubleClick);
    connect(BoutonNouveau, &BoutonAvecIcone::Sup_Action, this, [] { DocumentsPaletteActions::nouveau(); });
    connect(BoutonOuvrir, &BoutonAvecIcone::Sup_Action, this, &NavigateurDocuments::BoutonOuvrir_Sup_Action);
    connect(BoutonFermer, &BoutonAvecIcone::Sup_Action, this, &NavigateurDocuments::BoutonFermer_Sup_Action);
    connect(BevelButton1->menuLignes(), &QMenu::aboutToShow, this, &NavigateurDocuments::BevelButton1_MouseDown);
    connect(BevelButton1, &BoutonAvecIcone::Sup_Action, this, &NavigateurDocuments::BevelButton1_Sup_Action);
    for (BoutonAvecIcone* button : { BoutonNouveau, BoutonOuvrir, BoutonFermer, BevelButton1 })
        button->ouvrir();
    Constructor();
}

void NavigateurDocuments::Event_Open()
{
    Position.DefaultTop = 38;
    Position.DefaultLeft = largeurEcran() - PalettePosition::Largeur;
    Position.DefautlHeight = 86;
    Variables::NavDocument = true;
    RefaireListe();
}

void NavigateurDocuments::Event_Close()
{
    Variables::NavDocument = false;
}

void NavigateurDocuments::RefaireListe()
{
    const QSignalBlocker blocked(ListeDocuments);
    ListeDocuments->clear();
    ListeDocuments->addItems(DocumentsPaletteActions::lignes());
    montrerCourant();
    // Long names widen the palette; its first showing fits it too.
    if (isVisible())
        FitToText::fit(*this);
}

void NavigateurDocuments::montrerCourant()
{
    const QSignalBlocker blocked(ListeDocuments);
    ListeDocuments->setCurrentRow(DocumentsPaletteActions::rangeeCourante());
}

int32_t NavigateurDocuments::rangeeChoisie() const
{
    const QList<QListWidgetItem*> selected = ListeDocuments->selectedItems();
    return selected.isEmpty() ? -1 : static_cast<int32_t>(ListeDocuments->row(selected.first()));
}

void NavigateurDocuments::ListeDocuments_DoubleClick()
{
    DocumentsPaletteActions::activer(rangeeChoisie());
}

void NavigateurDocuments::BoutonOuvrir_Sup_Action()
{
    const auto choose = choisirFichier ? choisirFichier : dialogueOuvrir;
    const QString title = LANGAGE::Langue(QStringLiteral("Select ONDES file."), QStringLiteral("FloatingWindows"));
    DocumentsPaletteActions::ouvrir(choose(this, title));
}

void NavigateurDocuments::BoutonFermer_Sup_Action()
{
    const int32_t row = rangeeChoisie();
    if (row < 0)
        return;
    DocumentsPaletteActions::fermer(row);
    if (Variables::Documents.empty())
        viderPalettesDuDocument();
}

void NavigateurDocuments::BevelButton1_MouseDown()
{
    BevelButton1->effacerLignes();
    for (const QString& row : DocumentsPaletteActions::lignesRecentes())
        BevelButton1->ajouterLigne(row);
}

void NavigateurDocuments::BevelButton1_Sup_Action()
{
    const int32_t row = BevelButton1->MenuValue;
    BevelButton1->MenuValue = -1;
    DocumentsPaletteActions::ouvrirRecent(row);
}

// The list grows with the palette; the buttons stay along its bottom.
void NavigateurDocuments::resizeEvent(QResizeEvent* event)
{
    ListeDocuments->setGeometry(-1, -1, width() + 3, height() - 27);
    for (BoutonAvecIcone* button : { BoutonNouveau, BoutonOuvrir, BoutonFermer, BevelButton1 })
        button->move(button->x(), height() - 29);
    PaletteOndes::resizeEvent(event);
}
