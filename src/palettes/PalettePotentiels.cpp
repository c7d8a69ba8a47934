/*
 * Lists the nets of the current document above a row of buttons that run the electrical check and
 * switch display options. The list is rebuilt by GenererLIste when the palette opens and when the
 * name filter is switched; a double click on a row hands the net's name to the document's window.
 * The option states live outside the palette, in Variables, so they outlast it when it is closed
 * and deleted.
 */
#include "palettes/PalettePotentiels.h"

#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "document/Documents.h"
#include "palettes/BoutonAvecIcone.h"
#include "palettes/NetRows.h"
#include "palettes/NetsListModel.h"
#include "ports/DocumentPalettes.h"
#include "widgets/Pictures.h"
#include "window/Window_Document.h"

#include <QListView>
#include <QPointer>
#include <QResizeEvent>

namespace {

// Holds no ownership: it turns null when the palette is deleted on closing, and existing() then
// gives nullptr.
QPointer<PalettePotentiels> openInstance;

// Serves as both the width and the height of a button.
constexpr int32_t HauteurBoutons = 30;

} // namespace

PalettePotentiels* PalettePotentiels::instance()
{
    if (openInstance.isNull())
        openInstance = new PalettePotentiels;
    return openInstance;
}

PalettePotentiels* PalettePotentiels::existing()
{
    return openInstance.data();
}

// The palette is the button's parent and deletes it. The top of 0 is provisional, since
// resizeEvent moves the buttons to the bottom. The lefts passed in go up by 29 (-1, 28, 57, 86)
// for buttons 30 wide, so that neighbours overlap by one pixel.
BoutonAvecIcone* PalettePotentiels::bouton(
    const char* name, int32_t left, bool toggle, int32_t picture, const char* description)
{
    auto* button = new BoutonAvecIcone(QLatin1String(name), QLatin1String(description), this);
    button->setCheckable(toggle);
    button->setIcon(Pictures::picture(picture));
    button->setGeometry(left, 0, HauteurBoutons, HauteurBoutons);
    return button;
}

PalettePotentiels::PalettePotentiels()
    : PaletteOndes(QStringLiteral("Electric levels"), 173)
{
    setObjectName(QStringLiteral("PalettePotentiels"));
    setMinimumHeight(86);
    ListeP = new QListView(this);
    ListeP->setObjectName(QStringLiteral("ListeP"));
    ListeP->setSelectionMode(QAbstractItemView::SingleSelection);
    ListeP->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont font = ListeP->font();
    font.setPointSize(12);
    ListeP->setFont(font);
    ListeP->setUniformItemSizes(true);
    // The model belongs to the list view and goes with it. It must exist before Constructor, which
    // fills it through Event_Open.
    ListeModel = new NetsListModel(font, ListeP);
    ListeP->setModel(ListeModel);
    BoutonVerifElectrique = bouton("BoutonVerifElectrique", -1, false, 204, "Electrical check");
    BoutonChevelu = bouton("BoutonChevelu", 28, true, 210, "Display PCB connexion");
    Bouton_CherchePotentiel
        = bouton("Bouton_CherchePotentiel", 57, true, 209, "Press this bouton to display connected objects.");
    Bouton_FiltrerNoms = bouton("Bouton_FiltrerNoms", 86, true, 229, "Potential name Filter");

    connect(
        BoutonChevelu, &BoutonAvecIcone::Ouvrir, this, [this] { BoutonChevelu->setChecked(Variables::VoirChevelu); });
    connect(Bouton_CherchePotentiel, &BoutonAvecIcone::Ouvrir, this,
        [this] { Bouton_CherchePotentiel->setChecked(Variables::MontrerPotentiel); });
    connect(Bouton_FiltrerNoms, &BoutonAvecIcone::Ouvrir, this,
        [this] { Bouton_FiltrerNoms->setChecked(Variables::Filtrer_NomPotentiel); });
    connect(BoutonVerifElectrique, &BoutonAvecIcone::Sup_Action, this,
        &PalettePotentiels::BoutonVerifElectrique_Sup_Action);
    connect(BoutonChevelu, &BoutonAvecIcone::Sup_Action, this, [this] {
        if (Class_Document* document = DocumentPalettes::document())
            document->Electric_Chevelu(BoutonChevelu->isChecked());
    });
    connect(Bouton_CherchePotentiel, &BoutonAvecIcone::Sup_Action, this,
        [this] { Variables::MontrerPotentiel = Bouton_CherchePotentiel->isChecked(); });
    connect(Bouton_FiltrerNoms, &BoutonAvecIcone::Sup_Action, this, [this] {
        // The flag is set before the list is rebuilt, because GenererLIste reads it to choose the
        // rows.
        Variables::Filtrer_NomPotentiel = Bouton_FiltrerNoms->isChecked();
        GenererLIste();
    });
    connect(ListeP, &QListView::doubleClicked, this, &PalettePotentiels::ListeP_DoubleClick);
    for (BoutonAvecIcone* button :
        { BoutonVerifElectrique, BoutonChevelu, Bouton_CherchePotentiel, Bouton_FiltrerNoms })
        button->openItem();
    // Called here and not by the base constructor, where the virtual call to Event_Open would not
    // yet reach this class.
    Constructor();
}

void PalettePotentiels::Event_Open()
{
    Variables::Voir_Fen_Potentiel = true;
    GenererLIste();
    // Flush against the right edge, at the same left that snapLeft gives there: 1024 - 174 = 850
    // on a screen 1024 wide.
    Position.DefaultLeft = screenWidth() - PalettePosition::Largeur;
    Position.DefaultTop = 141;
    Position.DefautlHeight = 86;
}

void PalettePotentiels::Event_Close()
{
    Variables::Voir_Fen_Potentiel = false;
}

void PalettePotentiels::GenererLIste()
{
    NetRows list = NetRows::GenererLIste(DocumentPalettes::document(), Variables::Filtrer_NomPotentiel);
    // Only the rows are moved out, so shortCircuit can still be read below. They are set before
    // the message, so that the model already holds the elements it speaks of.
    ListeModel->setRows(std::move(list.rows));
    if (list.shortCircuit && Variables::Afficher_Erreur_Electrique)
        MethodesGlobales::Erreur(QStringLiteral("Elements in red are in conflict !"), QString(), 3);
}

void PalettePotentiels::ListeP_DoubleClick(const QModelIndex& index)
{
    const QString net = ListeModel->text(index.row());
    Class_Document* document = DocumentPalettes::document();
    // A row without a name, or no current document, leaves the double click without effect.
    if (net.isEmpty() || document == nullptr)
        return;
    // The cast gives null when the document has no window or one of another type, and the search
    // is then skipped.
    if (auto* window = dynamic_cast<Window_Document*>(document->MyWindow))
        window->ChercherPotentiel(net);
}

void PalettePotentiels::BoutonVerifElectrique_Sup_Action()
{
    Class_Document* document = DocumentPalettes::document();
    // Nothing starts while the document's TotalVerif is set.
    if (document == nullptr || document->TotalVerif)
        return;
    // The two flags say what to leave out and the call takes the opposite: NePasSchema true passes
    // false.
    document->Electric_Verification(true, !Variables::NePasSchema, !Variables::NePasRouter);
}

// The list grows with the palette; the buttons stay along its bottom.
void PalettePotentiels::resizeEvent(QResizeEvent* event)
{
    // The list's edges fall outside the palette, one pixel at the left and top and two at the
    // right. At a height of 86 it is 59 high and covers -1 to 57, and the buttons start at 86 - 29
    // = 57, sharing one pixel line with it.
    ListeP->setGeometry(-1, -1, width() + 3, height() - 27);
    for (BoutonAvecIcone* button :
        { BoutonVerifElectrique, BoutonChevelu, Bouton_CherchePotentiel, Bouton_FiltrerNoms })
        button->move(button->x(), height() - 29);
    // The base class still has to see the event: it stores the new height and holds the frame's
    // place until the window is framed.
    PaletteOndes::resizeEvent(event);
}
