// The tool dispatcher: every tool code reaches the engine here and sets up
// its tool, or runs its command at once.

#include "window/tools/ToolEngine.h"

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
#include "window/Window_Document.h"
#include "window/tools/ActionClass.h"
#include "window/tools/Step.h"
#include "window/tools/ZeMesureObj.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

using LANGAGE::Langue;

namespace {

// Codes from this range become the last tool, which RepeatLast arms again.
constexpr int32_t PremierOutil = 6;
constexpr int32_t DernierOutil = 299;
// The text size the tool palette shows at start.
constexpr int32_t CorpsTexteDefaut = 9;
const QString SuffixeSerie = QStringLiteral("#++");

// The whole number a series text starts with (a fraction is cut off), 0
// when none, within 64 bits.
int64_t numeroSerie(const QString& text)
{
    static const QRegularExpression entier(QStringLiteral("^\\s*([-+]?)([0-9]+)"));
    const QRegularExpressionMatch match = entier.match(text);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const qulonglong magnitude = match.captured(2).toULongLong(&ok);
    constexpr auto plusGrand = static_cast<qulonglong>(std::numeric_limits<int64_t>::max());
    const auto n = static_cast<int64_t>(ok ? std::min(magnitude, plusGrand) : plusGrand);
    return match.captured(1) == u'-' ? -n : n;
}

void relacherBouton(const QString& button)
{
    if (PaletteBridge* palettes = PaletteBridge::current())
        palettes->releaseButton(button);
}

} // namespace

ToolEngine::ToolEngine(Window_Document& window)
    : window(window)
{
}

void ToolEngine::montrer(const QString& message) const
{
    MethodesGlobales::Message(message);
}

// A numbered text dropped before it was placed gives its number back, so
// that the series skips none.
void ToolEngine::rendreNumeroEnAttente()
{
    if (CurrentAction && !CurrentAction->TexteSerie.isEmpty())
        NextText = CurrentAction->TexteSerie;
}

ActionClass& ToolEngine::nouvelOutil()
{
    rendreNumeroEnAttente();
    CurrentAction = std::make_unique<ActionClass>();
    return *CurrentAction;
}

void ToolEngine::Action_Preparer(ToolCode code)
{
    if (Variables::MontrerPotentiel) {
        Variables::MontrerPotentiel = false;
        if (Variables::Voir_Fen_Potentiel)
            relacherBouton(QStringLiteral("Bouton_CherchePotentiel"));
    }
    window.Scroll_Main = false;
    if (toolNumber(code) >= PremierOutil && toolNumber(code) <= DernierOutil) {
        DerniereAction = code;
        window.SourisX2 = 0;
        window.SourisY2 = 0;
    }
    relacherBouton(QStringLiteral("BoutonScrollerMain"));
    if (window.MyDocument == nullptr)
        return;

    if (outilDessinConnu(code)) {
        outilDessin(code);
        return;
    }
    switch (code) {
    case ToolCode::CancelTool:
        CurrentAction.reset();
        NextText.clear();
        window.Dessiner(true, true, true, window.CoteActif());
        break;
    case ToolCode::Pipette: {
        ActionClass& tool = nouvelOutil();
        tool.Repeter = true;
        tool.MouseCursor = CursorShape::Pipette;
        tool.Actions = { Step::PickProperties };
        tool.ListMessages << Langue(
            QStringLiteral("Click on the object you want pick the properties"), QStringLiteral("WindowDocument"));
        break;
    }
    case ToolCode::Measure: {
        ActionClass& tool = nouvelOutil();
        tool.Repeter = true;
        tool.MouseCursor = CursorShape::Regle;
        tool.ListMessages << Langue(QStringLiteral("Enter second point"), QStringLiteral("WindowDocument"))
                          << QString();
        tool.Actions = { Step::AddSinglePoint, Step::Drop };
        tool.ObjetsEnAttente.push_back(std::make_unique<ZeMesureObj>(window.MyDocument, window.CoteActif()));
        montrer(Langue(QStringLiteral("Measurement tool : enter first point."), QStringLiteral("WindowDocument")));
        break;
    }
    case ToolCode::Link:
        outilLien();
        break;
    case ToolCode::PlaceComponent:
        outilComposant();
        break;
    case ToolCode::SchematicText:
    case ToolCode::BusEntrySlash:
    case ToolCode::BusEntryBackslash:
    case ToolCode::BoardText:
        outilTexte(code);
        break;
    case ToolCode::Bus:
        outilBus();
        break;
    case ToolCode::Pad:
        outilPastille();
        break;
    case ToolCode::BevelCorner:
        ActionRetardee_Preparer(
            DelayedAction::BevelCorner, 1, QStringLiteral("Click on the road's corner you want bevel."), false);
        break;
    case ToolCode::RepeatLast:
        if (DerniereAction != ToolCode::None)
            Action_Preparer(DerniereAction);
        else
            MethodesGlobales::Erreur(QStringLiteral("This action doesn't exist : "), QStringLiteral("999"), 2);
        break;
    case ToolCode::SetOrigin:
        placerOrigine();
        break;
    case ToolCode::SelectionProperties:
        // The dialog recomputes the nets of what its OK changed.
        window.MyDocument->Selection_AfficherProprietes();
        break;
    case ToolCode::SnapshotBeforeDrag:
        window.MyDocument->Annuler_Sauver();
        break;
    case ToolCode::HandScroll:
        window.Scroll_Main = true;
        break;
    case ToolCode::DebugHook:
        // No debugger break is wired: the hook only drops the tool.
        CurrentAction.reset();
        break;
    default:
        break;
    }
}

bool ToolEngine::outilDessinConnu(ToolCode code) const
{
    const int32_t n = toolNumber(code);
    return (n >= toolNumber(ToolCode::SchematicLine) && n <= toolNumber(ToolCode::Wire))
        || (n >= toolNumber(ToolCode::Track) && n <= toolNumber(ToolCode::BoardOval));
}

// The drawing tools: one object built click by click.
void ToolEngine::outilDessin(ToolCode code)
{
    const QString chapitre = window.WinName;
    const QString versPoint = Langue(QStringLiteral("Enter the point where the line must go."), chapitre);
    const QString secondPoint = Langue(QStringLiteral("Enter second point"), chapitre);
    const QString premierCoinOvale
        = Langue(QStringLiteral("Oval : Enter the first corner for \"rectangle\" of oval."), chapitre);
    const QString premierCoinRectangle = Langue(QStringLiteral("Rectangle : Enter the first corner."), chapitre);
    const QString premierPointPolygone = Langue(QStringLiteral("Polygon : Enter the first point."), chapitre);
    Class_Document* doc = window.MyDocument;
    ActionClass& tool = nouvelOutil();
    tool.Code = code;
    auto lignes = [&](std::unique_ptr<ZeSuperObjet> object, const QString& first) {
        tool.MouseCursor = CursorShape::BlancPlus;
        tool.Actions = { Step::AddPoint };
        tool.ListMessages << versPoint;
        tool.ObjetsEnAttente.push_back(std::move(object));
        montrer(first);
    };
    auto deuxCoins = [&](std::unique_ptr<ZeSuperObjet> object, const QString& prompt, const QString& first) {
        tool.MouseCursor = CursorShape::Construire;
        tool.Actions = { Step::AddSinglePoint, Step::FinishShape };
        tool.ListMessages << prompt << QString();
        tool.ObjetsEnAttente.push_back(std::move(object));
        montrer(first);
    };
    auto polygone = [&](std::unique_ptr<ZeSuperObjet> object) {
        tool.MouseCursor = CursorShape::BlancPlus;
        tool.Actions = { Step::AddPoint };
        tool.ListMessages << secondPoint;
        tool.ObjetsEnAttente.push_back(std::move(object));
        montrer(premierPointPolygone);
    };
    // The line kinds start with a vertex at (0, 0) that the first click replaces.
    auto courbe = [&](int32_t style) {
        auto line = std::make_unique<ZeLogiqueCourbe>(0, 0, style, doc);
        line->SupprimerPoint(0, 0);
        return line;
    };
    switch (code) {
    case ToolCode::SchematicLine:
        lignes(courbe(0), Langue(QStringLiteral("Line : Enter the first point."), chapitre));
        break;
    case ToolCode::SchematicRectangle:
        deuxCoins(std::make_unique<ZeLogiquePolygone>(true, doc),
            Langue(QStringLiteral("Enter second point."), chapitre), premierCoinRectangle);
        break;
    case ToolCode::SchematicPolygon:
        polygone(std::make_unique<ZeLogiquePolygone>(false, doc));
        break;
    case ToolCode::SchematicOval:
        deuxCoins(std::make_unique<ZeLogiqueRond>(0, 0, 10, 10, doc), secondPoint, premierCoinOvale);
        break;
    case ToolCode::Junction:
        tool.MouseCursor = CursorShape::Construire;
        tool.Repeter = true;
        tool.Actions = { Step::Finish };
        tool.ListMessages << Langue(QStringLiteral("You can place other knot, esc to stop."), chapitre);
        tool.ObjetsEnAttente.push_back(std::make_unique<ZeLogiqueNoeud>(0, 0, doc));
        montrer(Langue(QStringLiteral("Place knot at wire cross."), chapitre));
        break;
    case ToolCode::Wire:
        lignes(courbe(1), Langue(QStringLiteral("Wire : Enter the first point."), chapitre));
        break;
    case ToolCode::Track:
        lignes(std::make_unique<ZeRoutageCourbe>(doc),
            Langue(QStringLiteral("Road or Line : Enter the first point."), chapitre));
        break;
    case ToolCode::BoardRectangle:
        deuxCoins(std::make_unique<ZeRoutagePolygone>(true, doc), secondPoint, premierCoinRectangle);
        break;
    case ToolCode::BoardPolygon:
        polygone(std::make_unique<ZeRoutagePolygone>(false, doc));
        break;
    case ToolCode::BoardOval:
        deuxCoins(std::make_unique<ZeRoutageRond>(0, 0, 10, 10, doc), secondPoint, premierCoinOvale);
        break;
    default:
        break;
    }
}

// Texts and bus entries: the text comes from the series in progress, or is asked.
void ToolEngine::outilTexte(ToolCode code)
{
    const bool bus = code == ToolCode::BusEntrySlash || code == ToolCode::BusEntryBackslash;
    rendreNumeroEnAttente();
    QString texte = NextText;
    if (texte.isEmpty()) {
        texte = bus ? AskTextDialog::demander(Langue(QStringLiteral("Enter your I/O Bus Name."), window.WinName),
                    Langue(QStringLiteral("Creating I/O BUS"), window.WinName))
                    : AskTextDialog::demander(Langue(QStringLiteral("Enter your text."), window.WinName),
                        Langue(QStringLiteral("Creating text"), window.WinName));
    }
    if (texte.isEmpty())
        return;
    const QString s = Action_Prep_TextAutoIncrement(texte);
    ActionClass& tool = *CurrentAction;
    if (bus) {
        const QString prompt = Langue(QStringLiteral("Click to place I/O BUS"), window.WinName);
        tool.ListMessages << prompt;
        tool.ObjetsEnAttente.push_back(
            std::make_unique<ZeLogiqueIOBus>(0, 0, s, code == ToolCode::BusEntrySlash ? -1 : 1, window.MyDocument));
        montrer(prompt);
        return;
    }
    tool.ListMessages << Langue(QStringLiteral("Click to place your text."), window.WinName);
    if (code == ToolCode::SchematicText) {
        const int32_t corps = ZeLogiqueTexte::TailleDuBouton ? ZeLogiqueTexte::TailleDuBouton() : CorpsTexteDefaut;
        tool.ObjetsEnAttente.push_back(std::make_unique<ZeLogiqueTexte>(s, corps, 0, 0, window.MyDocument));
    } else {
        tool.ObjetsEnAttente.push_back(std::make_unique<ZeRoutageNewTexte>(s, 0, 0, window.MyDocument));
    }
}

void ToolEngine::outilBus()
{
    const QString nom = AskTextDialog::demander(Langue(QStringLiteral("Enter the bus name."), window.WinName),
        Langue(QStringLiteral("Creating BUS"), window.WinName));
    if (nom.isEmpty())
        return;
    ActionClass& tool = nouvelOutil();
    tool.MouseCursor = CursorShape::BlancPlus;
    tool.Actions = { Step::AddPoint };
    auto bus = std::make_unique<ZeLogiqueBus>(0, 0, nom, window.MyDocument);
    bus->SupprimerPoint(0, 0);
    tool.ObjetsEnAttente.push_back(std::move(bus));
    tool.ListMessages << Langue(QStringLiteral("Enter the point where the BUS must go."), window.WinName);
    montrer(Langue(QStringLiteral("Enter the bus name."), window.WinName));
}

void ToolEngine::outilLien()
{
    const Couche* couche = window.MyDocument->layerAt(window.MyDocument->RoutageCoucheDeTravail);
    if (couche == nullptr || couche->Type != Couche::TypeCuivre) {
        MethodesGlobales::Erreur(QStringLiteral("Choose first a copper layer."), QString(), 3);
        window.Swap(false);
        return;
    }
    ActionClass& tool = nouvelOutil();
    tool.AfficherPointVert = false;
    tool.MouseCursor = CursorShape::Construire;
    tool.Actions = { Step::PlaceInOtherView, Step::Finish };
    tool.ObjetsEnAttente.push_back(std::make_unique<ZeLien>(0, 0, 0, 0, window.MyDocument));
    if (window.CoteActif()) {
        tool.ListMessages << Langue(QStringLiteral("Place now link in PCB."), window.WinName);
        montrer(Langue(QStringLiteral("Click in the scheme to create the link."), window.WinName));
    } else {
        tool.ListMessages << Langue(QStringLiteral("Place now the link in the scheme."), window.WinName);
        montrer(Langue(QStringLiteral("Click on PCB to create the link."), window.WinName));
    }
}

// A pad shape that cannot be used is refused by its reader, and no pad is
// placed: the tool in progress stays.
void ToolEngine::outilPastille()
{
    std::unique_ptr<ZeSuperObjet> pad;
    if (Variables::CheminPastille.isEmpty())
        pad = std::make_unique<ZeRoutagePastille>(0, 0, window.MyDocument);
    else
        pad = ZeRoutagePastilleEtendue::depuisFichier(Variables::CheminPastille, window.MyDocument);
    if (pad == nullptr)
        return;
    ActionClass& tool = nouvelOutil();
    tool.MouseCursor = CursorShape::BlancPlus;
    tool.Repeter = true;
    tool.Actions = { Step::Finish };
    tool.ListMessages << Langue(QStringLiteral("You can place other pin, esc for stop."), window.WinName);
    tool.ObjetsEnAttente.push_back(std::move(pad));
    montrer(Langue(QStringLiteral("Create pins"), window.WinName));
}

// A component or pasted objects: the caller has filled the tool in progress.
void ToolEngine::outilComposant()
{
    if (!CurrentAction) {
        if (!window.LastComponentPath.isEmpty())
            window.AjouterComposant(window.LastComponentPath);
        return;
    }
    ActionClass& tool = *CurrentAction;
    if (!tool.Schema_Routage(window.CoteActif()))
        window.Swap(!window.CoteActif());
    tool.AfficherPointVert = false;
    tool.Repeter = Variables::RafaleDeModules;
    tool.MouseCursor = CursorShape::Construire;
    if (tool.Schema_Routage(!window.CoteActif()))
        tool.Actions.push_back(Step::PlaceInOtherView);
    tool.Actions.push_back(Step::Finish);
    const QString versSchema = Langue(QStringLiteral("Click on  the scheme to place the component."), window.WinName);
    const QString versCircuit = Langue(QStringLiteral("Click on PCB to place the component."), window.WinName);
    tool.ListMessages << (window.CoteActif() ? versCircuit : versSchema);
    montrer(window.CoteActif() ? versSchema : versCircuit);
}

// The origin goes to the grid point nearest the mouse in the view under it;
// the undo snapshot only when it moves.
void ToolEngine::placerOrigine()
{
    const int32_t pas = window.Get_PasGrille(window.CoteSurvole);
    const int32_t x = SafeMath::truncateToInt32(MethodesGlobales::Convert_Arrondir_um(window.SourisX, pas));
    const int32_t y = SafeMath::truncateToInt32(MethodesGlobales::Convert_Arrondir_um(window.SourisY, pas));
    const ClassPage& page = window.CoteSurvole ? *window.MyDocument->PageL : *window.MyDocument->PageR;
    if (page.OrigineX != x || page.OrigineY != y) {
        window.MyDocument->edit([&] { window.MyDocument->SetOrigine(x, y, window.CoteSurvole); });
    }
    window.Dessiner(true, true, true, window.CoteActif());
}

QString ToolEngine::Action_Prep_TextAutoIncrement(const QString& text)
{
    ActionClass& tool = nouvelOutil();
    tool.Actions = { Step::Finish };
    if (!text.endsWith(SuffixeSerie)) {
        tool.MouseCursor = CursorShape::Construire;
        NextText.clear();
        return text;
    }
    tool.Repeter = true;
    tool.MouseCursor = CursorShape::BlancPlus;
    const int64_t n = numeroSerie(text);
    const int64_t suivant = n < std::numeric_limits<int64_t>::max() ? n + 1 : n;
    NextText = QString::number(suivant) + SuffixeSerie;
    tool.TexteSerie = text;
    return QString::number(n);
}

void ToolEngine::Action_ChangeProperties()
{
    if (CurrentAction)
        Action_Preparer(ToolCode::RepeatLast);
}
