// Delayed actions, performed at the clicked points, and automatic actions,
// performed at once about the middle of the objects.

#include "core/View.h"
#include "window/tools/ToolEngine.h"

#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "document/Class_Document.h"
#include "objects/ObjectLists.h"
#include "platform/SafeMath.h"
#include "platform/TextTools.h"
#include "window/AskTextDialog.h"
#include "window/tools/ActionClass.h"
#include "window/tools/Step.h"
#include "window/tools/ToolWindow.h"
#include "window/tools/ZeActionObjet.h"

using LANGAGE::Langue;

namespace {

// Points arrive as a flat list of x, y pairs: a move needs two points, so four values, and the
// other actions checked here need one point, so two values. ActionImmediate relies on this before
// it indexes the list.
bool pointCountRight(DelayedAction code, const std::vector<int32_t>& points)
{
    return points.size() == (code == DelayedAction::Move ? 4u : 2u);
}

} // namespace

// Builds a tool whose single pending object, a ZeActionObjet, counts the clicks and runs the
// action. It must stand first in ObjetsEnAttente: the click steps add their point to the front
// object, and delayedActionPending recognises the tool by it.
void ToolEngine::ActionRetardee_Preparer(DelayedAction code, int32_t clicks, const QString& prompt, View)
{
    ActionClass& tool = newTool();
    tool.MouseCursor = CursorShape::Cible;
    // Two clicks give the steps AddSinglePoint then PerformDelayed; one click gives PerformDelayed
    // alone. A step's message is shown once its point has been added, so the message stored with
    // the first step asks for the second point, while the caller's prompt covers the first click.
    if (clicks == 2) {
        tool.Actions.push_back(Step::AddSinglePoint);
        tool.ListMessages << Langue(QStringLiteral("Enter second point"), Chapitre);
    }
    tool.Actions.push_back(Step::PerformDelayed);
    tool.ListMessages << QString();
    tool.ObjetsEnAttente.push_back(
        std::make_unique<ZeActionObjet>(code, clicks, window.document(), window.CoteActif()));
    reveal(prompt);
}

// The undo snapshot is taken only when the action will run: a wrong number
// of points, a rotation asked on the schematic, a cancelled angle prompt or
// a bevel clicked in the schematic leave the last snapshot as it was.
void ToolEngine::ActionImmediate(DelayedAction code, const std::vector<int32_t>& points, View side)
{
    if (window.document() == nullptr)
        return;
    Class_Document& doc = *window.document();
    // This first switch decides whether the action may run, except for the bevel, which is carried
    // out here whole. A code not listed returns without effect, so the second switch sees only
    // codes whose point count has been checked.
    switch (code) {
    case DelayedAction::Move:
    case DelayedAction::Rotate90:
    case DelayedAction::Rotate270:
    case DelayedAction::MirrorHorizontal:
    case DelayedAction::MirrorVertical:
    case DelayedAction::Rotate45:
    case DelayedAction::RotateByAngle:
        if ((code == DelayedAction::Rotate45 || code == DelayedAction::RotateByAngle) && side == View::Schematic)
            return;
        if (!pointCountRight(code, points)) {
            MethodesGlobales::Erreur(QStringLiteral("NumberPoint Error in ActionImmediate"), QString(), 2);
            return;
        }
        break;
    case DelayedAction::BevelCorner:
        if (window.CoteActif() == View::Schematic || points.size() != 2)
            return;
        doc.edit([&] { doc.BiseauterPoint(points[0], points[1]); },
            DocumentChange(DocumentChange::Objects | DocumentChange::Nets, View::Board));
        // This call runs inside the PerformDelayed step, which reads Repeter only afterwards.
        // Setting it here makes the engine arm DerniereAction again once the current tool is
        // dropped.
        if (CurrentAction)
            CurrentAction->Repeter = true;
        return;
    default:
        return;
    }
    const int32_t x = points[0];
    const int32_t y = points[1];
    int32_t angle = 0;
    if (code == DelayedAction::RotateByAngle) {
        const QString answer = AskTextDialog::askUser(
            Langue(QStringLiteral("Rotation in ° :"), Chapitre), Langue(QStringLiteral("Rotation"), Chapitre));
        if (answer.isEmpty())
            return;
        angle = SafeMath::truncateToInt32(TextTools::leadingNumber(answer));
    }
    switch (code) {
    case DelayedAction::Move:
        doc.edit(
            [&] {
                // The movement is the second point minus the first: points 100, 200, 350, 150 move
                // the selection by 250 and -50. The subtraction is done in 64 bits because the
                // difference of two 32-bit coordinates may not fit in 32.
                doc.Selection_Translater(
                    SafeMath::saturate(int64_t { points[2] } - x), SafeMath::saturate(int64_t { points[3] } - y), side);
            },
            DocumentChange(DocumentChange::SelectedObjects | DocumentChange::Nets, side));
        break;
    case DelayedAction::Rotate90:
        doc.Selection_Tourner(x, y, 90, side);
        break;
    case DelayedAction::Rotate270:
        doc.Selection_Tourner(x, y, 270, side);
        break;
    case DelayedAction::Rotate45:
        // The schematic was turned away in the first switch, so the board is named outright here
        // and for the free angle.
        doc.Selection_Tourner(x, y, 45, View::Board);
        break;
    case DelayedAction::RotateByAngle:
        doc.Selection_Tourner(x, y, angle, View::Board);
        break;
    case DelayedAction::MirrorHorizontal:
        doc.Selection_Miroir(x, y, true, side);
        break;
    case DelayedAction::MirrorVertical:
        doc.Selection_Miroir(x, y, false, side);
        break;
    default:
        break;
    }
}

ToolResponse ToolEngine::Action_Automatique(const QString& action)
{
    Class_Document* doc = window.document();
    if (doc == nullptr)
        return {};
    const View side = window.CoteActif();
    const bool known = action == QLatin1String("MiroirH") || action == QLatin1String("MiroirV")
        || action == QLatin1String("Rotation90") || action == QLatin1String("Rotation270")
        || action == QLatin1String("Rotation180");
    // A tool in progress takes precedence: its pending objects are transformed and the document's
    // selection is left alone. The list holds plain pointers; the tool keeps ownership of its
    // pending objects.
    std::vector<ZeSuperObjet*> objects;
    if (CurrentAction) {
        for (const auto& object : CurrentAction->ObjetsEnAttente)
            objects.push_back(object.get());
    } else {
        objects = doc->ObjetsSelectionnes;
    }
    const bool change = known && !objects.empty();
    // Shared by both paths below, so pending and selected objects turn or flip the same way. The
    // centre is worked out when the lambda runs, from the objects and the grid step of the active
    // view; a name that matches no branch moves nothing.
    const auto transform = [&] {
        int32_t cx = 0;
        int32_t cy = 0;
        MethodesGlobales::Obj_PtMilieu(objects, cx, cy, window.Get_PasGrille(side), side);
        if (action == QLatin1String("MiroirH"))
            MethodesGlobales::Obj_Miroir(objects, cx, cy, true, side);
        else if (action == QLatin1String("MiroirV"))
            MethodesGlobales::Obj_Miroir(objects, cx, cy, false, side);
        else if (action == QLatin1String("Rotation90"))
            MethodesGlobales::Obj_Tourner(objects, cx, cy, 90, side);
        else if (action == QLatin1String("Rotation270"))
            MethodesGlobales::Obj_Tourner(objects, cx, cy, 270, side);
        else if (action == QLatin1String("Rotation180"))
            MethodesGlobales::Obj_Tourner(objects, cx, cy, 180, side);
    };
    const auto nets = side == View::Schematic ? Class_Document::EditNets::SchematicSelection
                                              : Class_Document::EditNets::BoardSelection;
    // Pending objects are not handed to the document yet, so they change without an edit or an
    // undo copy.
    if (CurrentAction) {
        transform();
    } else if (change) {
        doc->edit(
            [&] {
                // The objects must be kept before transform runs, while they still have their old
                // positions.
                doc->keepForUndo(objects);
                transform();
            },
            DocumentChange(DocumentChange::SelectedObjects | DocumentChange::Nets, side), nets);
    } else if (side == View::Schematic) {
        // Reached without a tool when the name is unknown or the selection is empty: nothing is
        // transformed, and only the call for the active view's selection is made.
        doc->Electric_Potentiel_Selection_L();
    } else {
        doc->Electric_Potentiel_Selection_R();
    }
    return ToolResponse::overlay(side);
}
