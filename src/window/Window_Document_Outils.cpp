// The tool dispatcher: every tool code reaches the window here.

#include "window/Window_Document.h"

#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePastilleEtendue.h"
#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"
#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "objects/ZeLien.h"
#include "platform/SafeMath.h"
#include "schematic/ZeLogiqueBus.h"
#include "schematic/ZeLogiqueCourbe.h"
#include "schematic/ZeLogiqueIOBus.h"
#include "schematic/ZeLogiqueNoeud.h"
#include "schematic/ZeLogiquePolygone.h"
#include "schematic/ZeLogiqueRond.h"
#include "schematic/ZeLogiqueTexte.h"
#include "window/AskTextDialog.h"
#include "window/PaletteBridge.h"
#include "window/tools/ActionClass.h"
#include "window/tools/ZeMesureObj.h"

using LANGAGE::Langue;

namespace {

// Codes from this range become the last tool, which 999 arms again.
constexpr int32_t PremierOutil = 6;
// Both bounds are inclusive. The service codes, 999 and 1000 upwards, lie outside, so 999 can
// never become the last tool and arm itself again without end.
constexpr int32_t DernierOutil = 299;
// The text size the tool palette shows at start.
constexpr int32_t CorpsTexteDefaut = 9;

void relacherBouton(const QString& button)
{
    if (PaletteBridge* palettes = PaletteBridge::current())
        palettes->releaseButton(button);
}

} // namespace

// ActionClass is a complete type here, since its header is included, so delete can run its
// destructor. Code that has only the forward declaration can still own one through this deleter.
void ActionClassDeleter::operator()(ActionClass* action) const
{
    delete action;
}

void Window_Document::montrer(const QString& message) const
{
    MethodesGlobales::Message(message);
}

// A numbered text dropped before it was placed gives its number back, so
// that the series skips none.
void Window_Document::rendreNumeroEnAttente()
{
    // With "R5" waiting in the tool, NextText goes back to "R5" and the next text tool takes it up
    // again. A tool without a series leaves NextText alone.
    if (CurrentAction && !CurrentAction->TexteSerie.isEmpty())
        NextText = CurrentAction->TexteSerie;
}

// Hands out an empty tool for the caller to fill. The waiting number is given back first, because
// the assignment destroys the old tool and its TexteSerie with it. The reference is good only
// until CurrentAction is replaced or reset.
ActionClass& Window_Document::nouvelOutil()
{
    rendreNumeroEnAttente();
    CurrentAction = std::make_unique<ActionClass>();
    return *CurrentAction;
}

// Turns a code into a state of the window: it clears leftover modes, notes the code if it is a
// tool, then either arms a tool in CurrentAction or carries out a command at once. The clearing
// and the noting also happen without a document; the rest needs one.
void Window_Document::Action_Preparer(int32_t code)
{
    if (Variables::MontrerPotentiel) {
        Variables::MontrerPotentiel = false;
        if (Variables::Voir_Fen_Potentiel)
            relacherBouton(QStringLiteral("Bouton_CherchePotentiel"));
    }
    // Cleared for each code before the dispatch, so that choosing anything else ends the hand
    // scroll. Case 1003 sets it again further down, which works only in this order.
    Scroll_Main = false;
    // Code 105 is kept for 999, while 1001 shows the properties and leaves DerniereAction as it
    // was. The second mouse position restarts from (0, 0) with each tool.
    if (code >= PremierOutil && code <= DernierOutil) {
        DerniereAction = code;
        SourisX2 = 0;
        SourisY2 = 0;
    }
    relacherBouton(QStringLiteral("BoutonScrollerMain"));
    if (MyDocument == nullptr)
        return;

    if (outilDessinConnu(code)) {
        outilDessin(code);
        return;
    }
    switch (code) {
    // Drops the tool without giving its number back and empties NextText: the text series ends,
    // and the next text tool asks for a text.
    case 1:
        CurrentAction.reset();
        NextText.clear();
        Dessiner(true, true, true, CoteActif());
        break;
    case 8: {
        ActionClass& tool = nouvelOutil();
        tool.Repeter = true;
        tool.MouseCursor = CursorShape::Pipette;
        tool.Actions = { 1004 };
        tool.ListMessages << Langue(
            QStringLiteral("Click on the object you want pick the properties"), QStringLiteral("WindowDocument"));
        break;
    }
    // The first prompt is shown at once by montrer, and ListMessages holds what comes after it, so
    // the list begins with the second point. The empty entry goes with the last step, where
    // nothing is left to ask.
    case 9: {
        ActionClass& tool = nouvelOutil();
        tool.Repeter = true;
        tool.MouseCursor = CursorShape::Regle;
        tool.ListMessages << Langue(QStringLiteral("Enter second point"), QStringLiteral("WindowDocument"))
                          << QString();
        tool.Actions = { 11, 13 };
        tool.ObjetsEnAttente.push_back(std::make_unique<ZeMesureObj>(MyDocument, CoteActif()));
        montrer(Langue(QStringLiteral("Measurement tool : enter first point."), QStringLiteral("WindowDocument")));
        break;
    }
    case 10:
        outilLien();
        break;
    case 21:
        outilComposant();
        break;
    case 108:
    case 113:
    case 114:
    case 208:
        outilTexte(code);
        break;
    case 112:
        outilBus();
        break;
    case 205:
        outilPastille();
        break;
    case 230:
        ActionRetardee_Preparer(370, 1, QStringLiteral("Click on the road's corner you want bevel."), false);
        break;
    // Calls itself one level deep at most, since the codes stored above run from 6 to 299. A value
    // of 0 means that no tool has been chosen yet, and gives the error.
    case 999:
        if (DerniereAction != 0)
            Action_Preparer(DerniereAction);
        else
            MethodesGlobales::Erreur(QStringLiteral("This action doesn't exist : "), QStringLiteral("999"), 2);
        break;
    case 1000:
        placerOrigine();
        break;
    case 1001:
        // The dialog recomputes the nets of what its OK changed.
        MyDocument->Selection_AfficherProprietes();
        break;
    case 1002:
        MyDocument->Annuler_Sauver();
        break;
    case 1003:
        Scroll_Main = true;
        break;
    case 9999:
        // No debugger break is wired: the hook only drops the tool.
        CurrentAction.reset();
        break;
    default:
        break;
    }
}

// Must name the same codes as the switch in outilDessin. That method replaces the current tool
// before its switch, so a code accepted here without a case there would leave an empty tool armed.
bool Window_Document::outilDessinConnu(int32_t code) const
{
    return (code >= 101 && code <= 106) || (code >= 201 && code <= 204);
}

// The drawing tools: one object built click by click.
void Window_Document::outilDessin(int32_t code)
{
    const QString chapitre = WinName;
    const QString versPoint = Langue(QStringLiteral("Enter the point where the line must go."), chapitre);
    const QString secondPoint = Langue(QStringLiteral("Enter second point"), chapitre);
    const QString premierCoinOvale
        = Langue(QStringLiteral("Oval : Enter the first corner for \"rectangle\" of oval."), chapitre);
    const QString premierCoinRectangle = Langue(QStringLiteral("Rectangle : Enter the first corner."), chapitre);
    const QString premierPointPolygone = Langue(QStringLiteral("Polygon : Enter the first point."), chapitre);
    Class_Document* doc = MyDocument;
    ActionClass& tool = nouvelOutil();
    tool.Code = code;
    // This helper and the next two fill the same tool through the reference above, one for each
    // way of clicking: a run of points, two corners, or the points of a polygon. Ownership of the
    // object passes to the tool.
    auto lignes = [&](std::unique_ptr<ZeSuperObjet> object, const QString& first) {
        tool.MouseCursor = CursorShape::BlancPlus;
        tool.Actions = { 10 };
        tool.ListMessages << versPoint;
        tool.ObjetsEnAttente.push_back(std::move(object));
        montrer(first);
    };
    auto deuxCoins = [&](std::unique_ptr<ZeSuperObjet> object, const QString& prompt, const QString& first) {
        tool.MouseCursor = CursorShape::Construire;
        tool.Actions = { 11, 12 };
        tool.ListMessages << prompt << QString();
        tool.ObjetsEnAttente.push_back(std::move(object));
        montrer(first);
    };
    auto polygone = [&](std::unique_ptr<ZeSuperObjet> object) {
        tool.MouseCursor = CursorShape::BlancPlus;
        tool.Actions = { 10 };
        tool.ListMessages << secondPoint;
        tool.ObjetsEnAttente.push_back(std::move(object));
        montrer(premierPointPolygone);
    };
    // The line kinds start with a vertex at (0, 0) that the first click replaces.
    auto courbe = [&](int32_t style) {
        // Style 0 serves the line of code 101, style 1 the wire of code 106. Left in place, the
        // starting vertex would tie the drawn line to the origin.
        auto line = std::make_unique<ZeLogiqueCourbe>(0, 0, style, doc);
        line->SupprimerPoint(0, 0);
        return line;
    };
    switch (code) {
    case 101:
        lignes(courbe(0), Langue(QStringLiteral("Line : Enter the first point."), chapitre));
        break;
    case 102:
        // The flag lets one class serve two tools: true here for the rectangle, given by two
        // corners, and false in case 103 for a free polygon. Cases 202 and 203 do the same on the
        // board.
        deuxCoins(std::make_unique<ZeLogiquePolygone>(true, doc),
            Langue(QStringLiteral("Enter second point."), chapitre), premierCoinRectangle);
        break;
    case 103:
        polygone(std::make_unique<ZeLogiquePolygone>(false, doc));
        break;
    case 104:
        deuxCoins(std::make_unique<ZeLogiqueRond>(0, 0, 10, 10, doc), secondPoint, premierCoinOvale);
        break;
    case 105:
        tool.MouseCursor = CursorShape::Construire;
        tool.Repeter = true;
        tool.Actions = { 1 };
        tool.ListMessages << Langue(QStringLiteral("You can place other knot, esc to stop."), chapitre);
        tool.ObjetsEnAttente.push_back(std::make_unique<ZeLogiqueNoeud>(0, 0, doc));
        montrer(Langue(QStringLiteral("Place knot at wire cross."), chapitre));
        break;
    case 106:
        lignes(courbe(1), Langue(QStringLiteral("Wire : Enter the first point."), chapitre));
        break;
    case 201:
        lignes(std::make_unique<ZeRoutageCourbe>(doc),
            Langue(QStringLiteral("Road or Line : Enter the first point."), chapitre));
        break;
    case 202:
        deuxCoins(std::make_unique<ZeRoutagePolygone>(true, doc), secondPoint, premierCoinRectangle);
        break;
    case 203:
        polygone(std::make_unique<ZeRoutagePolygone>(false, doc));
        break;
    case 204:
        deuxCoins(std::make_unique<ZeRoutageRond>(0, 0, 10, 10, doc), secondPoint, premierCoinOvale);
        break;
    default:
        break;
    }
}

// Texts and bus entries: the text comes from the series in progress, or is asked.
void Window_Document::outilTexte(int32_t code)
{
    const bool bus = code == 113 || code == 114;
    // Must come before NextText is read. If the tool in hand still holds "R5" while NextText has
    // moved on to "R6", choosing the text tool again then continues with "R5".
    rendreNumeroEnAttente();
    QString texte = NextText;
    if (texte.isEmpty()) {
        texte = bus ? AskTextDialog::demander(Langue(QStringLiteral("Enter your I/O Bus Name."), WinName),
                    Langue(QStringLiteral("Creating I/O BUS"), WinName))
                    : AskTextDialog::demander(Langue(QStringLiteral("Enter your text."), WinName),
                        Langue(QStringLiteral("Creating text"), WinName));
    }
    // Cancelled or left empty: no new tool has been made yet, so the current one stays.
    if (texte.isEmpty())
        return;
    // This call must leave a tool in CurrentAction: the next line dereferences it without a test,
    // and nouvelOutil is not used here.
    const QString s = Action_Prep_TextAutoIncrement(texte);
    ActionClass& tool = *CurrentAction;
    if (bus) {
        const QString prompt = Langue(QStringLiteral("Click to place I/O BUS"), WinName);
        tool.ListMessages << prompt;
        tool.ObjetsEnAttente.push_back(std::make_unique<ZeLogiqueIOBus>(0, 0, s, code == 113 ? -1 : 1, MyDocument));
        montrer(prompt);
        return;
    }
    tool.ListMessages << Langue(QStringLiteral("Click to place your text."), WinName);
    if (code == 108) {
        const int32_t corps = ZeLogiqueTexte::TailleDuBouton ? ZeLogiqueTexte::TailleDuBouton() : CorpsTexteDefaut;
        tool.ObjetsEnAttente.push_back(std::make_unique<ZeLogiqueTexte>(s, corps, 0, 0, MyDocument));
    } else {
        tool.ObjetsEnAttente.push_back(std::make_unique<ZeRoutageNewTexte>(s, 0, 0, MyDocument));
    }
}

void Window_Document::outilBus()
{
    // The name is asked before nouvelOutil, so cancelling keeps the tool in progress.
    const QString nom = AskTextDialog::demander(
        Langue(QStringLiteral("Enter the bus name."), WinName), Langue(QStringLiteral("Creating BUS"), WinName));
    if (nom.isEmpty())
        return;
    ActionClass& tool = nouvelOutil();
    tool.MouseCursor = CursorShape::BlancPlus;
    tool.Actions = { 10 };
    auto bus = std::make_unique<ZeLogiqueBus>(0, 0, nom, MyDocument);
    bus->SupprimerPoint(0, 0);
    tool.ObjetsEnAttente.push_back(std::move(bus));
    tool.ListMessages << Langue(QStringLiteral("Enter the point where the BUS must go."), WinName);
    montrer(Langue(QStringLiteral("Enter the bus name."), WinName));
}

void Window_Document::outilLien()
{
    const Couche* couche = MyDocument->layerAt(MyDocument->RoutageCoucheDeTravail);
    // Refused before any tool is made when the work layer is missing or not copper, so the tool in
    // progress stays. Swap(false) then turns to the board view.
    if (couche == nullptr || couche->Type != Couche::TypeCuivre) {
        MethodesGlobales::Erreur(QStringLiteral("Choose first a copper layer."), QString(), 3);
        Swap(false);
        return;
    }
    ActionClass& tool = nouvelOutil();
    tool.AfficherPointVert = false;
    tool.MouseCursor = CursorShape::Construire;
    tool.Actions = { 100, 1 };
    tool.ObjetsEnAttente.push_back(std::make_unique<ZeLien>(0, 0, 0, 0, MyDocument));
    // The link takes one click in each view, the active one first. From the schematic, montrer
    // asks for the click there and the list keeps the PCB prompt for the second.
    if (CoteActif()) {
        tool.ListMessages << Langue(QStringLiteral("Place now link in PCB."), WinName);
        montrer(Langue(QStringLiteral("Click in the scheme to create the link."), WinName));
    } else {
        tool.ListMessages << Langue(QStringLiteral("Place now the link in the scheme."), WinName);
        montrer(Langue(QStringLiteral("Click on PCB to create the link."), WinName));
    }
}

// A pad shape that cannot be used is refused by its reader, and no pad is
// placed: the tool in progress stays.
void Window_Document::outilPastille()
{
    std::unique_ptr<ZeSuperObjet> pad;
    if (Variables::CheminPastille.isEmpty())
        pad = std::make_unique<ZeRoutagePastille>(0, 0, MyDocument);
    else
        pad = ZeRoutagePastilleEtendue::depuisFichier(Variables::CheminPastille, MyDocument);
    // Tested before nouvelOutil, which would otherwise have thrown away the current tool for a pad
    // that does not exist.
    if (pad == nullptr)
        return;
    ActionClass& tool = nouvelOutil();
    tool.MouseCursor = CursorShape::BlancPlus;
    tool.Repeter = true;
    tool.Actions = { 1 };
    tool.ListMessages << Langue(QStringLiteral("You can place other pin, esc for stop."), WinName);
    tool.ObjetsEnAttente.push_back(std::move(pad));
    montrer(Langue(QStringLiteral("Create pins"), WinName));
}

// A component or pasted objects: the caller has filled the tool in progress.
void Window_Document::outilComposant()
{
    // With no tool in hand, the last component is added again from its path; an empty path means
    // there is none, and nothing happens.
    if (!CurrentAction) {
        if (!LastComponentPath.isEmpty())
            AjouterComposant(LastComponentPath);
        return;
    }
    ActionClass& tool = *CurrentAction;
    // If the active view has none of the tool's objects, the window turns to the other one.
    // CoteActif() is read afresh after that, so the test and prompts below speak of the view now
    // active.
    if (!tool.Schema_Routage(CoteActif()))
        Swap(!CoteActif());
    tool.AfficherPointVert = false;
    tool.Repeter = Variables::RafaleDeModules;
    tool.MouseCursor = CursorShape::Construire;
    // A component with objects in both views gets the steps 100 then 1; one with objects in a
    // single view gets 1 without the 100.
    if (tool.Schema_Routage(!CoteActif()))
        tool.Actions.push_back(100);
    tool.Actions.push_back(1);
    const QString versSchema = Langue(QStringLiteral("Click on  the scheme to place the component."), WinName);
    const QString versCircuit = Langue(QStringLiteral("Click on PCB to place the component."), WinName);
    tool.ListMessages << (CoteActif() ? versCircuit : versSchema);
    montrer(CoteActif() ? versSchema : versCircuit);
}

// The origin goes to the grid point nearest the mouse in the view under it;
// the undo snapshot only when it moves.
void Window_Document::placerOrigine()
{
    // Grid and page both come from the view under the mouse, which need not be the active one.
    const int32_t pas = Get_PasGrille(CoteSurvole);
    // With a grid step of 100, a mouse at 260 gives 300 and one at 240 gives 200.
    const int32_t x = SafeMath::truncateToInt32(MethodesGlobales::Convert_Arrondir_um(SourisX, pas));
    const int32_t y = SafeMath::truncateToInt32(MethodesGlobales::Convert_Arrondir_um(SourisY, pas));
    const ClassPage& page = CoteSurvole ? *MyDocument->PageL : *MyDocument->PageR;
    if (page.OrigineX != x || page.OrigineY != y) {
        MyDocument->edit([&] { MyDocument->SetOrigine(x, y, CoteSurvole); });
    }
    Dessiner(true, true, true, CoteActif());
}
