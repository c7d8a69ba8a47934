/*
 * Builds the modal preferences window in code and passes the user's actions on to PageSizes and
 * LayerManager, which change the document. The constructor makes both tab pages, translates the
 * texts and then fills the lists. Handlers that touch the document ask
 * DocumentPalettes::document() afresh and skip the change when it is null. After a layer button or
 * a drag the layer list is rebuilt from the document, so the rows shown follow the document and
 * not the gesture. OK ends the modal loop and schedules the window's destruction.
 */
#include "preferences/Fenetre_PrefDoc.h"

#include "core/LANGAGE.h"
#include "core/View.h"
#include "document/Documents.h"
#include "platform/EventLoop.h"
#include "ports/DocumentPalettes.h"
#include "ports/PrefDocOpener.h"
#include "preferences/LayerManager.h"
#include "preferences/ListeCouches.h"
#include "preferences/PageSizes.h"
#include "widgets/FitToText.h"
#include "widgets/TxtTraduit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// Where a tab's page lies in the window: the layout is given from the
// window's corner.
const QPoint pageOrigin(23, 38);

// Turns window coordinates into page coordinates by subtracting pageOrigin: the schematic label's
// (40, 92) becomes (17, 54) inside its tab page. Widgets whose parent is the window itself, such
// as BoutonOK, call setGeometry directly, or they would land 23 too far left and 38 too high.
void placeAt(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(QRect(QPoint(left, top) - pageOrigin, QSize(width, height)));
}

void fill(QComboBox* list, const PageSizes::Liste& rows)
{
    // The caller must have blocked the list's signals: clearing, adding and selecting can each
    // change the current index, which Taille_Change would take for a user's choice.
    list->clear();
    list->addItems(rows.nameList);
    // Adding items to an empty list makes row 0 current, so a chosenSize of -1 has to be set too:
    // it leaves the box blank when no catalogue entry matches the page.
    list->setCurrentIndex(rows.chosenSize);
}

} // namespace

Fenetre_PrefDoc* Fenetre_PrefDoc::instance()
{
    // A QPointer turns null by itself when the window is destroyed, so no handler has to reset it.
    if (unique.isNull())
        unique = new Fenetre_PrefDoc();
    return unique;
}

void Fenetre_PrefDoc::Ouvrir(int32_t tab)
{
    Fenetre_PrefDoc* window = instance();
    // Set before the visibility test, so that a window already on screen changes tab as well.
    window->TabPreference->setCurrentIndex(tab);
    if (window->isVisible()) {
        window->raise();
        return;
    }
    if (whileShownForTests) {
        whileShownForTests(*window);
        return;
    }
    // Blocks in a nested event loop until BoutonOK_Action calls accept(); reject() is overridden
    // to do nothing, so Escape cannot end it.
    window->exec();
}

void Fenetre_PrefDoc::install()
{
    PrefDocOpener::install([](int32_t tab) { EventLoop::queue([tab] { Ouvrir(tab); }); });
}

Fenetre_PrefDoc::Fenetre_PrefDoc()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(478, 322);
    setModal(true);

    TabPreference = new QTabWidget(this);
    TabPreference->setObjectName(QStringLiteral("TabPreference"));
    TabPreference->setGeometry(21, 14, 437, 256);
    auto* sizes = new QWidget;
    auto* layers = new QWidget;
    // The order of these two calls sets the tab indices and must match OngletTaille (0) and
    // OngletCouches (1), which translated() uses to rename the tabs. addTab also gives each page
    // its parent, and so its owner.
    TabPreference->addTab(sizes, QStringLiteral("Document size"));
    TabPreference->addTab(layers, QStringLiteral("Layer manager"));
    buildSizePage(sizes);
    buildLayersPage(layers);
    BoutonOK = new QPushButton(QStringLiteral("OK"), this);
    BoutonOK->setObjectName(QStringLiteral("BoutonOK"));
    BoutonOK->setGeometry(376, 282, 82, 20);
    BoutonOK->setDefault(true);
    connect(BoutonOK, &QPushButton::clicked, this, &Fenetre_PrefDoc::BoutonOK_Action);

    // Needs every button and label in place, as it sets their texts without null tests.
    translated();
    GenererListeCouches();
    GenererListePages();
    FitToText::install(*this);
}

void Fenetre_PrefDoc::buildSizePage(QWidget* page)
{
    auto* schematic = new QLabel(QStringLiteral("Schematic size :"), page);
    schematic->setObjectName(QStringLiteral("Txt_Taille_L"));
    schematic->setTextFormat(Qt::PlainText);
    placeAt(schematic, 40, 92, 202, 20);
    Taille_L = new QComboBox(page);
    Taille_L->setObjectName(QStringLiteral("Taille_L"));
    placeAt(Taille_L, 254, 89, 166, 20);
    auto* board = new QLabel(QStringLiteral("PCB sheet size :"), page);
    board->setObjectName(QStringLiteral("Txt_Taille_R"));
    board->setTextFormat(Qt::PlainText);
    placeAt(board, 40, 132, 202, 20);
    Taille_R = new QComboBox(page);
    Taille_R->setObjectName(QStringLiteral("Taille_R"));
    placeAt(Taille_R, 254, 129, 166, 20);
    OpenSize_btn = new QPushButton(QStringLiteral("Open Sizes file"), page);
    OpenSize_btn->setObjectName(QStringLiteral("OpenSize_btn"));
    placeAt(OpenSize_btn, 244, 190, 176, 20);
    LoadSize_btn = new QPushButton(QStringLiteral("(re)Load Sizes file"), page);
    LoadSize_btn->setObjectName(QStringLiteral("LoadSize_btn"));
    placeAt(LoadSize_btn, 244, 222, 176, 20);

    // The row is passed on unchanged as a catalogue index, so list row n must stay entry n of
    // Variables::PagesList.
    connect(Taille_L, &QComboBox::currentIndexChanged, this, [this](int row) { Taille_Change(row, View::Schematic); });
    connect(Taille_R, &QComboBox::currentIndexChanged, this, [this](int row) { Taille_Change(row, View::Board); });
    connect(OpenSize_btn, &QPushButton::clicked, this, [] { PageSizes::OpenSize(); });
    connect(LoadSize_btn, &QPushButton::clicked, this, [this] {
        PageSizes::LoadSize();
        // Both lists are refilled right after the reread, since an old row number could pick
        // another page than the one its text names.
        GenererListePages();
    });
}

void Fenetre_PrefDoc::buildLayersPage(QWidget* page)
{
    StaticText1 = new TxtTraduit(QStringLiteral("Layers :"), page);
    placeAt(StaticText1, 33, 53, 100, 20);
    StaticText2 = new TxtTraduit(QStringLiteral("Miror Layers :"), page);
    placeAt(StaticText2, 177, 53, 144, 20);
    ListeGauche = new ListeCouches(page);
    ListeGauche->setObjectName(QStringLiteral("ListeGauche"));
    placeAt(ListeGauche, 33, 77, 288, 180);
    BoutonAjouter = new QPushButton(QStringLiteral("Add…"), page);
    BoutonAjouter->setObjectName(QStringLiteral("BoutonAjouter"));
    placeAt(BoutonAjouter, 355, 77, 82, 20);
    BoutonSupprimer = new QPushButton(QStringLiteral("Delete"), page);
    BoutonSupprimer->setObjectName(QStringLiteral("BoutonSupprimer"));
    placeAt(BoutonSupprimer, 355, 109, 82, 20);

    connect(BoutonAjouter, &QPushButton::clicked, this, &Fenetre_PrefDoc::BoutonAjouter_Action);
    connect(BoutonSupprimer, &QPushButton::clicked, this, &Fenetre_PrefDoc::BoutonSupprimer_Action);
    connect(ListeGauche, &QTreeWidget::itemDoubleClicked, this, &Fenetre_PrefDoc::ListeGauche_DoubleClick);
    ListeGauche->DragReorderRows = [this](int32_t from, int32_t to) { ListeGauche_DragReorderRows(from, to); };
}

void Fenetre_PrefDoc::translated()
{
    const QString title = LANGAGE::Langue(QStringLiteral("Document Preferences"), WinName);
    setWindowTitle(title);
    // The translated static texts find their chapter from the title.
    LANGAGE::Lang_DeclareWinName(title, WinName);
    BoutonAjouter->setText(LANGAGE::Langue(QStringLiteral("Add…"), WinName));
    BoutonSupprimer->setText(LANGAGE::Langue(QStringLiteral("Delete"), WinName));
    BoutonOK->setText(LANGAGE::Langue(QStringLiteral("OK"), WinName));
    OpenSize_btn->setText(LANGAGE::Langue(QStringLiteral("Open Sizes file"), WinName));
    LoadSize_btn->setText(LANGAGE::Langue(QStringLiteral("(re)Load Sizes file"), WinName));
    // The two labels have no field and are looked up by object name, so these strings must match
    // the ones set in buildSizePage.
    findChild<QLabel*>(QStringLiteral("Txt_Taille_L"))
        ->setText(LANGAGE::Langue(QStringLiteral("Schematic size :"), WinName));
    findChild<QLabel*>(QStringLiteral("Txt_Taille_R"))
        ->setText(LANGAGE::Langue(QStringLiteral("PCB sheet size :"), WinName));
    TabPreference->setTabText(OngletTaille, LANGAGE::Langue(QStringLiteral("Document size"), WinName));
    TabPreference->setTabText(OngletCouches, LANGAGE::Langue(QStringLiteral("Layer manager"), WinName));
}

// Filling is not a choice: the signals are blocked, so opening the window
// changes no page.
void Fenetre_PrefDoc::GenererListePages()
{
    const QSignalBlocker blockedR(Taille_R);
    const QSignalBlocker blockedL(Taille_L);
    const Class_Document* document = DocumentPalettes::document();
    if (document == nullptr) {
        // The blockers above are still active here, so emptying the lists sends no row -1 to
        // Taille_Change.
        Taille_R->clear();
        Taille_L->clear();
        return;
    }
    fill(Taille_R, PageSizes::GenererListePages(*document->PageR));
    fill(Taille_L, PageSizes::GenererListePages(*document->PageL));
}

void Fenetre_PrefDoc::GenererListeCouches()
{
    const Class_Document* document = DocumentPalettes::document();
    // Without a document the list gets an empty vector, which clears it.
    ListeGauche->Remplir(
        document != nullptr ? LayerManager::GenererListeCouches(*document) : std::vector<LayerManager::Row>());
}

void Fenetre_PrefDoc::Taille_Change(int32_t row, View side)
{
    if (Class_Document* document = DocumentPalettes::document())
        PageSizes::Taille_Change(*document, row, side);
}

void Fenetre_PrefDoc::BoutonAjouter_Action()
{
    if (Class_Document* document = DocumentPalettes::document())
        LayerManager::BoutonAjouter(*document, ListeGauche->LigneChoisie());
    GenererListeCouches();
}

void Fenetre_PrefDoc::BoutonSupprimer_Action()
{
    if (Class_Document* document = DocumentPalettes::document())
        LayerManager::BoutonSupprimer(*document, ListeGauche->LigneChoisie());
    // Runs after a refusal too. Rebuilt items start unselected, so a second press of Delete
    // without choosing a row passes -1 and is refused.
    GenererListeCouches();
}

// Works on the selected row, not on the item the signal carries, and rebuilds the list only when
// DoubleClick returns true.
void Fenetre_PrefDoc::ListeGauche_DoubleClick()
{
    Class_Document* document = DocumentPalettes::document();
    if (document != nullptr && LayerManager::DoubleClick(*document, ListeGauche->LigneChoisie()))
        GenererListeCouches();
}

// The index `to` counts rows as they are once the dragged one has been taken out, as
// RangApresDepot computes it.
void Fenetre_PrefDoc::ListeGauche_DragReorderRows(int32_t from, int32_t to)
{
    if (Class_Document* document = DocumentPalettes::document())
        LayerManager::DragReorderRows(*document, from, to);
    GenererListeCouches();
}

void Fenetre_PrefDoc::BoutonOK_Action()
{
    // Page and layer edits are already in the document at this point, so there is nothing left to
    // apply.
    if (Class_Document* document = DocumentPalettes::document())
        document->Activer();
    accept();
    // Destroyed once the event that closed it has returned.
    deleteLater();
}
