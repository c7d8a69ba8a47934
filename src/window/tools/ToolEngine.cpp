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
#include "core/View.h"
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
#include "window/tools/Step.h"
#include "window/tools/ToolWindow.h"
#include "window/tools/ZeMesureObj.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

using LANGAGE::Langue;

namespace {

// Codes from this range become the last tool, which RepeatLast arms again.
constexpr int32_t PremierOutil = 6;
// The upper end keeps RepeatLast (999) out of the range. Were it recorded as the last tool,
// repeating it would make Action_Preparer call itself without end.
constexpr int32_t DernierOutil = 299;
// The text size the tool palette shows at start.
constexpr int32_t CorpsTexteDefaut = 9;
const QString SuffixeSerie = QStringLiteral("#++");

// The whole number a series text starts with (a fraction is cut off), 0
// when none, within 64 bits.
int64_t serialNumber(const QString& text)
{
    // Digits must come first, after optional blanks and a sign: "5.7#++" gives 5, "-3#++" gives -3
    // and "R12#++" gives 0.
    static const QRegularExpression whole(QStringLiteral("^\\s*([-+]?)([0-9]+)"));
    const QRegularExpressionMatch match = whole.match(text);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const qulonglong magnitude = match.captured(2).toULongLong(&ok);
    constexpr auto largest = static_cast<qulonglong>(std::numeric_limits<int64_t>::max());
    // A number too long for 64 bits leaves ok false and counts as the largest value. The magnitude
    // never exceeds that value, so changing its sign below cannot overflow.
    const auto n = static_cast<int64_t>(ok ? std::min(magnitude, largest) : largest);
    return match.captured(1) == u'-' ? -n : n;
}

void releaseMouseButton(const QString& button)
{
    if (PaletteBridge* palettes = PaletteBridge::current())
        palettes->releaseButton(button);
}

} // namespace

ToolEngine::ToolEngine(ToolWindow& window)
    : window(window)
{
}

void ToolEngine::reveal(const QString& message) const
{
    MethodesGlobales::Message(message);
}

// A numbered text dropped before it was placed gives its number back, so
// that the series skips none.
void ToolEngine::releasePendingNumber()
{
    // NextText is already one ahead of the pending text: with 12 waiting to be placed it holds
    // "13#++", and TexteSerie puts "12#++" back.
    if (CurrentAction && !CurrentAction->TexteSerie.isEmpty())
        NextText = CurrentAction->TexteSerie;
}

ActionClass& ToolEngine::newTool()
{
    // The number must be given back before the next line destroys the old tool, which holds it.
    // The reference returned stays valid only until CurrentAction is replaced or reset.
    releasePendingNumber();
    CurrentAction = std::make_unique<ActionClass>();
    return *CurrentAction;
}

// The clean-up at the top runs for each code, commands included. After it the code either arms a
// tool, which waits in CurrentAction for clicks, or runs a command at once. CancelTool and
// SetOrigin answer with a redraw, RepeatLast passes on the answer of the code it repeats, and the
// rest return an empty response.
ToolResponse ToolEngine::Action_Preparer(ToolCode code)
{
    if (Variables::MontrerPotentiel) {
        Variables::MontrerPotentiel = false;
        if (Variables::Voir_Fen_Potentiel)
            releaseMouseButton(QStringLiteral("Bouton_CherchePotentiel"));
    }
    // Must stay ahead of the switch, where HandScroll turns the mode on again; any other code
    // leaves it off.
    window.setHandScroll(false);
    // Recorded before the tool is set up, so a tool given up in its text dialog is still the one
    // RepeatLast arms next. The followed point goes back to the origin, where most new objects are
    // created, so that the first movement carries them to the pointer.
    if (toolNumber(code) >= PremierOutil && toolNumber(code) <= DernierOutil) {
        DerniereAction = code;
        window.resetFollowedPoint();
    }
    releaseMouseButton(QStringLiteral("BoutonScrollerMain"));
    if (window.document() == nullptr)
        return {};

    // These codes have no case in the switch below and would end in its default without arming
    // anything.
    if (isKnownDrawingTool(code)) {
        setUpDrawingTool(code);
        return {};
    }
    switch (code) {
    case ToolCode::CancelTool:
        // The tool is reset without releasePendingNumber and NextText is emptied as well, so
        // cancelling ends a numbered series instead of keeping it for the next text.
        CurrentAction.reset();
        NextText.clear();
        return { Redraw::All, window.CoteActif() };
    case ToolCode::Pipette: {
        ActionClass& tool = newTool();
        tool.Repeter = true;
        tool.MouseCursor = CursorShape::Pipette;
        tool.Actions = { Step::PickProperties };
        tool.ListMessages << Langue(QStringLiteral("Click on the object you want pick the properties"), Chapitre);
        break;
    }
    case ToolCode::Measure: {
        ActionClass& tool = newTool();
        tool.Repeter = true;
        tool.MouseCursor = CursorShape::Regle;
        // ListMessages runs parallel to Actions, one prompt for after each step. The empty string
        // stands for the second click, which has nothing more to ask; the prompt for the first
        // click is shown at once by reveal.
        tool.ListMessages << Langue(QStringLiteral("Enter second point"), Chapitre) << QString();
        tool.Actions = { Step::AddSinglePoint, Step::Drop };
        tool.ObjetsEnAttente.push_back(std::make_unique<ZeMesureObj>(window.document(), window.CoteActif()));
        reveal(Langue(QStringLiteral("Measurement tool : enter first point."), Chapitre));
        break;
    }
    case ToolCode::Link:
        setUpLinkTool();
        break;
    case ToolCode::PlaceComponent:
        setUpComponentTool();
        break;
    case ToolCode::SchematicText:
    case ToolCode::BusEntrySlash:
    case ToolCode::BusEntryBackslash:
    case ToolCode::BoardText:
        setUpTextTool(code);
        break;
    case ToolCode::Bus:
        setUpBusTool();
        break;
    case ToolCode::Pad:
        setUpPadTool();
        break;
    case ToolCode::BevelCorner:
        ActionRetardee_Preparer(
            DelayedAction::BevelCorner, 1, QStringLiteral("Click on the road's corner you want bevel."), View::Board);
        break;
    case ToolCode::RepeatLast:
        // The stored code goes through the whole method again, clean-up included. A numbered text
        // then goes on from NextText without a dialog, while a bus asks for its name again.
        if (DerniereAction != ToolCode::None)
            return Action_Preparer(DerniereAction);
        MethodesGlobales::Erreur(QStringLiteral("This action doesn't exist : "), QStringLiteral("999"), 2);
        break;
    case ToolCode::SetOrigin:
        return placeOrigin();
    case ToolCode::SelectionProperties:
        // The dialog recomputes the nets of what its OK changed.
        window.document()->Selection_AfficherProprietes();
        break;
    case ToolCode::SnapshotBeforeDrag:
        window.document()->Annuler_Sauver();
        break;
    case ToolCode::HandScroll:
        window.setHandScroll(true);
        break;
    case ToolCode::DebugHook:
        // No debugger break is wired: the hook only drops the tool.
        CurrentAction.reset();
        break;
    default:
        break;
    }
    return {};
}

bool ToolEngine::isKnownDrawingTool(ToolCode code) const
{
    // The test relies on the numbering in ToolCode: 101 to 106 and 201 to 204. A new code placed
    // inside these ranges lands in setUpDrawingTool, and without a case there it would arm a tool
    // with no steps and no objects. Bus (112) and Pad (205) lie outside and have their own setup.
    const int32_t n = toolNumber(code);
    return (n >= toolNumber(ToolCode::SchematicLine) && n <= toolNumber(ToolCode::Wire))
        || (n >= toolNumber(ToolCode::Track) && n <= toolNumber(ToolCode::BoardOval));
}

// The drawing tools: one object built click by click.
void ToolEngine::setUpDrawingTool(ToolCode code)
{
    const QString toPoint = Langue(QStringLiteral("Enter the point where the line must go."), Chapitre);
    const QString secondPoint = Langue(QStringLiteral("Enter second point"), Chapitre);
    const QString firstOvalCorner
        = Langue(QStringLiteral("Oval : Enter the first corner for \"rectangle\" of oval."), Chapitre);
    const QString firstRectangleCorner = Langue(QStringLiteral("Rectangle : Enter the first corner."), Chapitre);
    const QString firstPolygonPoint = Langue(QStringLiteral("Polygon : Enter the first point."), Chapitre);
    Class_Document* doc = window.document();
    ActionClass& tool = newTool();
    tool.Code = code;
    // One step is enough, because AddPoint appends another of itself and the line can grow without
    // limit. The object is moved into the tool, which owns it from then on.
    auto lineTool = [&](std::unique_ptr<ZeSuperObjet> object, const QString& first) {
        tool.MouseCursor = CursorShape::BlancPlus;
        tool.Actions = { Step::AddPoint };
        tool.ListMessages << toPoint;
        tool.ObjetsEnAttente.push_back(std::move(object));
        reveal(first);
    };
    // The first click sets a corner and the second, FinishShape, ends the tool, so the second
    // prompt is empty.
    auto twoCorners = [&](std::unique_ptr<ZeSuperObjet> object, const QString& prompt, const QString& first) {
        tool.MouseCursor = CursorShape::Construire;
        tool.Actions = { Step::AddSinglePoint, Step::FinishShape };
        tool.ListMessages << prompt << QString();
        tool.ObjetsEnAttente.push_back(std::move(object));
        reveal(first);
    };
    auto polygonTool = [&](std::unique_ptr<ZeSuperObjet> object) {
        tool.MouseCursor = CursorShape::BlancPlus;
        tool.Actions = { Step::AddPoint };
        tool.ListMessages << secondPoint;
        tool.ObjetsEnAttente.push_back(std::move(object));
        reveal(firstPolygonPoint);
    };
    // The line kinds start with a vertex at (0, 0) that the first click replaces.
    auto curve = [&](int32_t style) {
        auto line = std::make_unique<ZeLogiqueCourbe>(0, 0, style, doc);
        line->SupprimerPoint(0, 0);
        return line;
    };
    switch (code) {
    case ToolCode::SchematicLine:
        lineTool(curve(0), Langue(QStringLiteral("Line : Enter the first point."), Chapitre));
        break;
    case ToolCode::SchematicRectangle:
        twoCorners(std::make_unique<ZeLogiquePolygone>(true, doc),
            Langue(QStringLiteral("Enter second point."), Chapitre), firstRectangleCorner);
        break;
    case ToolCode::SchematicPolygon:
        polygonTool(std::make_unique<ZeLogiquePolygone>(false, doc));
        break;
    case ToolCode::SchematicOval:
        twoCorners(std::make_unique<ZeLogiqueRond>(0, 0, 10, 10, doc), secondPoint, firstOvalCorner);
        break;
    case ToolCode::Junction:
        tool.MouseCursor = CursorShape::Construire;
        // With a single Finish step and the repeat flag, each click places a knot and the tool
        // arms itself again, until something such as Escape drops it.
        tool.Repeter = true;
        tool.Actions = { Step::Finish };
        tool.ListMessages << Langue(QStringLiteral("You can place other knot, esc to stop."), Chapitre);
        tool.ObjetsEnAttente.push_back(std::make_unique<ZeLogiqueNoeud>(0, 0, doc));
        reveal(Langue(QStringLiteral("Place knot at wire cross."), Chapitre));
        break;
    case ToolCode::Wire:
        lineTool(curve(1), Langue(QStringLiteral("Wire : Enter the first point."), Chapitre));
        break;
    case ToolCode::Track:
        lineTool(std::make_unique<ZeRoutageCourbe>(doc),
            Langue(QStringLiteral("Road or Line : Enter the first point."), Chapitre));
        break;
    case ToolCode::BoardRectangle:
        twoCorners(std::make_unique<ZeRoutagePolygone>(true, doc), secondPoint, firstRectangleCorner);
        break;
    case ToolCode::BoardPolygon:
        polygonTool(std::make_unique<ZeRoutagePolygone>(false, doc));
        break;
    case ToolCode::BoardOval:
        twoCorners(std::make_unique<ZeRoutageRond>(0, 0, 10, 10, doc), secondPoint, firstOvalCorner);
        break;
    default:
        break;
    }
}

// Texts and bus entries: the text comes from the series in progress, or is asked.
void ToolEngine::setUpTextTool(ToolCode code)
{
    const bool bus = code == ToolCode::BusEntrySlash || code == ToolCode::BusEntryBackslash;
    // Called before NextText is read, so that a numbered text still waiting is taken up again:
    // with 12 pending, the new text is 12 and not 13.
    releasePendingNumber();
    // The copy matters: Action_Prep_TextAutoIncrement rewrites NextText while it still needs the
    // text it was given.
    QString texte = NextText;
    if (texte.isEmpty()) {
        texte = bus ? AskTextDialog::askUser(Langue(QStringLiteral("Enter your I/O Bus Name."), Chapitre),
                    Langue(QStringLiteral("Creating I/O BUS"), Chapitre))
                    : AskTextDialog::askUser(Langue(QStringLiteral("Enter your text."), Chapitre),
                        Langue(QStringLiteral("Creating text"), Chapitre));
    }
    // An empty answer leaves before a new tool is made, so the tool in progress survives a
    // cancelled dialog.
    if (texte.isEmpty())
        return;
    // This call creates the tool with its Finish step and pointer shape, so it must come before
    // CurrentAction is dereferenced. It returns the text to show: "12" for "12#++".
    const QString s = Action_Prep_TextAutoIncrement(texte);
    ActionClass& tool = *CurrentAction;
    if (bus) {
        const QString prompt = Langue(QStringLiteral("Click to place I/O BUS"), Chapitre);
        tool.ListMessages << prompt;
        tool.ObjetsEnAttente.push_back(
            std::make_unique<ZeLogiqueIOBus>(0, 0, s, code == ToolCode::BusEntrySlash ? -1 : 1, window.document()));
        reveal(prompt);
        return;
    }
    tool.ListMessages << Langue(QStringLiteral("Click to place your text."), Chapitre);
    if (code == ToolCode::SchematicText) {
        // The hook may be unset; the size then falls back to CorpsTexteDefaut, 9.
        const int32_t corps
            = ZeLogiqueTexte::TailleDuBoutonHook ? ZeLogiqueTexte::TailleDuBoutonHook() : CorpsTexteDefaut;
        tool.ObjetsEnAttente.push_back(std::make_unique<ZeLogiqueTexte>(s, corps, 0, 0, window.document()));
    } else {
        tool.ObjetsEnAttente.push_back(std::make_unique<ZeRoutageNewTexte>(s, 0, 0, window.document()));
    }
}

void ToolEngine::setUpBusTool()
{
    // The name is asked before newTool, which destroys the tool in progress; an empty name
    // therefore changes nothing.
    const QString nameText = AskTextDialog::askUser(
        Langue(QStringLiteral("Enter the bus name."), Chapitre), Langue(QStringLiteral("Creating BUS"), Chapitre));
    if (nameText.isEmpty())
        return;
    ActionClass& tool = newTool();
    tool.MouseCursor = CursorShape::BlancPlus;
    tool.Actions = { Step::AddPoint };
    auto bus = std::make_unique<ZeLogiqueBus>(0, 0, nameText, window.document());
    // As with the line kinds, the vertex made at (0, 0) is removed so that the first click sets
    // the real start of the bus.
    bus->SupprimerPoint(0, 0);
    tool.ObjetsEnAttente.push_back(std::move(bus));
    tool.ListMessages << Langue(QStringLiteral("Enter the point where the BUS must go."), Chapitre);
    reveal(Langue(QStringLiteral("Enter the bus name."), Chapitre));
}

void ToolEngine::setUpLinkTool()
{
    const Class_Document& doc = *window.document();
    // A missing layer entry and a layer that is not copper are refused alike. Both leave before
    // newTool, so the tool in progress stays, and the board is brought up for the user to choose a
    // layer.
    const Couche* layerEntry = doc.layerAt(doc.RoutageCoucheDeTravail);
    if (layerEntry == nullptr || layerEntry->Type != Couche::TypeCuivre) {
        MethodesGlobales::Erreur(QStringLiteral("Choose first a copper layer."), QString(), 3);
        window.Swap(View::Board);
        return;
    }
    ActionClass& tool = newTool();
    tool.AfficherPointVert = false;
    tool.MouseCursor = CursorShape::Construire;
    // A link takes two clicks, one in each view. ListMessages assumes the first one comes in the
    // view active now and asks for the other; PromptForView has the prompt of either view,
    // schematic first, for a user who starts on the other side.
    tool.Actions = { Step::PlaceInOtherView, Step::Finish };
    tool.ObjetsEnAttente.push_back(std::make_unique<ZeLien>(0, 0, 0, 0, window.document()));
    tool.PromptForView = { Langue(QStringLiteral("Place now the link in the scheme."), Chapitre),
        Langue(QStringLiteral("Place now link in PCB."), Chapitre) };
    if (window.CoteActif() == View::Schematic) {
        tool.ListMessages << Langue(QStringLiteral("Place now link in PCB."), Chapitre);
        reveal(Langue(QStringLiteral("Click in the scheme to create the link."), Chapitre));
    } else {
        tool.ListMessages << Langue(QStringLiteral("Place now the link in the scheme."), Chapitre);
        reveal(Langue(QStringLiteral("Click on PCB to create the link."), Chapitre));
    }
}

// A pad shape that cannot be used is refused by its reader, and no pad is
// placed: the tool in progress stays.
void ToolEngine::setUpPadTool()
{
    std::unique_ptr<ZeSuperObjet> pad;
    if (Variables::CheminPastille.isEmpty())
        pad = std::make_unique<ZeRoutagePastille>(0, 0, window.document());
    else
        pad = ZeRoutagePastilleEtendue::fromFile(Variables::CheminPastille, window.document());
    if (pad == nullptr)
        return;
    // Reached only with a usable pad in hand, since newTool drops the previous tool and its
    // objects.
    ActionClass& tool = newTool();
    tool.MouseCursor = CursorShape::BlancPlus;
    tool.Repeter = true;
    tool.Actions = { Step::Finish };
    tool.ListMessages << Langue(QStringLiteral("You can place other pin, esc for stop."), Chapitre);
    tool.ObjetsEnAttente.push_back(std::move(pad));
    reveal(Langue(QStringLiteral("Create pins"), Chapitre));
}

// A component or pasted objects: the caller has filled the tool in progress.
void ToolEngine::setUpComponentTool()
{
    // Without a tool there is nothing to place, so the window is asked to insert its last
    // component instead; it does nothing when it has no path for one.
    if (!CurrentAction) {
        window.insertLastComponent();
        return;
    }
    // The tool is used as the caller left it. Going through newTool would destroy the very objects
    // that are to be placed.
    ActionClass& tool = *CurrentAction;
    // When no pending object belongs to the active view, the window changes view first. The tests
    // and prompts below call CoteActif again and count on this having been done.
    if (!tool.Schema_Routage(window.CoteActif()))
        window.Swap(otherView(window.CoteActif()));
    tool.AfficherPointVert = false;
    tool.Repeter = Variables::RafaleDeModules;
    tool.MouseCursor = CursorShape::Construire;
    // Objects with parts in both views need two clicks, PlaceInOtherView and then Finish; objects
    // of one view need Finish alone. Steps are appended, so one already in the list would come
    // first.
    if (tool.Schema_Routage(otherView(window.CoteActif())))
        tool.Actions.push_back(Step::PlaceInOtherView);
    tool.Actions.push_back(Step::Finish);
    const QString toSchematic = Langue(QStringLiteral("Click on  the scheme to place the component."), Chapitre);
    const QString toBoard = Langue(QStringLiteral("Click on PCB to place the component."), Chapitre);
    // This prompt appears after the first click and therefore names the other view, while reveal
    // below shows the one for the view active now.
    tool.ListMessages << (window.CoteActif() == View::Schematic ? toBoard : toSchematic);
    tool.PromptForView = { toSchematic, toBoard };
    reveal(window.CoteActif() == View::Schematic ? toSchematic : toBoard);
}

// The origin goes to the grid point nearest the mouse in the view under it;
// the undo snapshot only when it moves.
ToolResponse ToolEngine::placeOrigin()
{
    const View side = window.hoveredView();
    const QPoint pointer = window.pointerPosition();
    const int32_t pas = window.Get_PasGrille(side);
    const int32_t x = SafeMath::truncateToInt32(MethodesGlobales::Convert_Arrondir_um(pointer.x(), pas));
    const int32_t y = SafeMath::truncateToInt32(MethodesGlobales::Convert_Arrondir_um(pointer.y(), pas));
    Class_Document& doc = *window.document();
    const ClassPage& page = side == View::Schematic ? *doc.PageL : *doc.PageR;
    // SetOrigine runs inside doc.edit, which is told that the page of this side changes. An origin
    // already on that point skips the edit, yet the redraw below is asked for either way.
    if (page.OrigineX != x || page.OrigineY != y) {
        doc.edit([&] { doc.SetOrigine(x, y, side); }, DocumentChange(DocumentChange::Page, side));
    }
    return { Redraw::All, window.CoteActif() };
}

// Arms a one-click text tool and returns the text to place. A plain text comes back unchanged. For
// "12#++" it returns "12", leaves "13#++" in NextText for the following text and keeps "12#++" in
// TexteSerie so the number can be given back. Only the number survives in a series: "7 ohm#++"
// gives "7".
QString ToolEngine::Action_Prep_TextAutoIncrement(const QString& text)
{
    // newTool may put a pending number back into NextText, so NextText has to be set after it, as
    // both branches below do.
    ActionClass& tool = newTool();
    tool.Actions = { Step::Finish };
    if (!text.endsWith(SuffixeSerie)) {
        tool.MouseCursor = CursorShape::Construire;
        // A plain text ends the series; otherwise the next text tool would skip its dialog and
        // continue the old numbers.
        NextText.clear();
        return text;
    }
    tool.Repeter = true;
    tool.MouseCursor = CursorShape::BlancPlus;
    const int64_t n = serialNumber(text);
    // At the largest 64-bit value the series repeats its last number, because adding one would
    // overflow.
    const int64_t next = n < std::numeric_limits<int64_t>::max() ? n + 1 : n;
    NextText = QString::number(next) + SuffixeSerie;
    tool.TexteSerie = text;
    return QString::number(n);
}

// Rebuilds the tool in progress by arming the last recorded code again, so its objects are made
// anew. A numbered text keeps its number, because releasePendingNumber restores "12#++" before the
// text is read. Without a tool nothing happens, so a change of settings does not arm one.
void ToolEngine::Action_ChangeProperties()
{
    if (CurrentAction)
        Action_Preparer(ToolCode::RepeatLast);
}
