// Delayed actions, performed at the clicked points, and automatic actions,
// performed at once about the middle of the objects.

#include "window/Window_Document.h"

#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "document/Class_Document.h"
#include "objects/ObjectLists.h"
#include "platform/SafeMath.h"
#include "platform/TextTools.h"
#include "window/AskTextDialog.h"
#include "window/tools/ActionClass.h"
#include "window/tools/ZeActionObjet.h"

using LANGAGE::Langue;

namespace {

// The list is flat, x then y, so one click gives 2 values and two clicks give 4. Code 310 needs a
// start and an end; the other codes need a single point. ActionImmediate indexes the list relying
// on this test.
bool nombreDePointsJuste(int32_t code, const std::vector<int32_t>& points)
{
    return points.size() == (code == 310 ? 4u : 2u);
}

} // namespace

// Arms a tool whose steps Action_suivante runs: 11 takes a point and waits, 15 takes the last
// point and then drops the tool. Actions and ListMessages must grow together, since a step's
// message is read at the step's own index. It is shown once that step's click is taken, so the
// text for the second point sits beside step 11.
void Window_Document::ActionRetardee_Preparer(int32_t code, int32_t clicks, const QString& prompt, bool)
{
    ActionClass& tool = nouvelOutil();
    tool.MouseCursor = CursorShape::Cible;
    if (clicks == 2) {
        tool.Actions.push_back(11);
        tool.ListMessages << Langue(QStringLiteral("Enter second point"), QStringLiteral("WindowDocument"));
    }
    tool.Actions.push_back(15);
    tool.ListMessages << QString();
    // Clicks are handed to the front pending object, and its type is how actionRetardeeEnCours
    // recognises a delayed action.
    tool.ObjetsEnAttente.push_back(std::make_unique<ZeActionObjet>(code, clicks, MyDocument, CoteActif()));
    montrer(prompt);
}

// The undo snapshot is taken only when the action will run: a wrong number
// of points, a rotation asked on the schematic, a cancelled angle prompt or
// a bevel clicked in the schematic leave the last snapshot as it was.
void Window_Document::ActionImmediate(int32_t code, const std::vector<int32_t>& points, bool side)
{
    if (MyDocument == nullptr)
        return;
    Class_Document& doc = *MyDocument;
    // This switch only filters, apart from 370, which runs here and returns. Whatever passes it
    // has at least two values, so points[0] and points[1] can be read below.
    switch (code) {
    case 310:
    case 320:
    case 330:
    case 350:
    case 360:
    case 340:
    case 345:
        // A true side means the schematic. These two codes turn on the board only, hence the
        // literal false in their calls below.
        if ((code == 340 || code == 345) && side)
            return;
        if (!nombreDePointsJuste(code, points)) {
            MethodesGlobales::Erreur(QStringLiteral("NumberPoint Error in ActionImmediate"), QString(), 2);
            return;
        }
        break;
    case 370:
        if (CoteActif() || points.size() != 2)
            return;
        doc.edit([&] { doc.BiseauterPoint(points[0], points[1]); });
        // Step 15 reads Repeter after the action has run, so setting it here arms the same tool
        // again for another bevel.
        if (CurrentAction)
            CurrentAction->Repeter = true;
        return;
    default:
        return;
    }
    const int32_t x = points[0];
    const int32_t y = points[1];
    int32_t angle = 0;
    if (code == 345) {
        const QString reponse = AskTextDialog::demander(
            Langue(QStringLiteral("Rotation in ° :"), WinName), Langue(QStringLiteral("Rotation"), WinName));
        if (reponse.isEmpty())
            return;
        // The fraction is dropped: 22.5 turns by 22.
        angle = SafeMath::truncateToInt32(TextTools::leadingNumber(reponse));
    }
    switch (code) {
    case 310:
        // The difference is taken in 64 bits because it can exceed an int32: from -2000000000 to
        // 2000000000 is 4000000000, which is then saturated.
        doc.edit([&] {
            doc.Selection_Translater(
                SafeMath::saturate(int64_t { points[2] } - x), SafeMath::saturate(int64_t { points[3] } - y), side);
        });
        break;
    case 320:
        doc.Selection_Tourner(x, y, 90, side);
        break;
    case 330:
        doc.Selection_Tourner(x, y, 270, side);
        break;
    case 340:
        doc.Selection_Tourner(x, y, 45, false);
        break;
    case 345:
        doc.Selection_Tourner(x, y, angle, false);
        break;
    case 350:
        doc.Selection_Miroir(x, y, true, side);
        break;
    case 360:
        doc.Selection_Miroir(x, y, false, side);
        break;
    default:
        break;
    }
}

void Window_Document::Action_Automatique(const QString& action)
{
    if (MyDocument == nullptr)
        return;
    const bool side = CoteActif();
    const bool connu = action == QLatin1String("MiroirH") || action == QLatin1String("MiroirV")
        || action == QLatin1String("Rotation90") || action == QLatin1String("Rotation270")
        || action == QLatin1String("Rotation180");
    // Borrowed pointers, used during this call only: the tool in progress or the document keeps
    // ownership.
    std::vector<ZeSuperObjet*> objets;
    if (CurrentAction) {
        for (const auto& object : CurrentAction->ObjetsEnAttente)
            objets.push_back(object.get());
    } else {
        objets = MyDocument->ObjetsSelectionnes;
    }
    const bool change = connu && !objets.empty();
    const auto transform = [&] {
        int32_t cx = 0;
        int32_t cy = 0;
        MethodesGlobales::Obj_PtMilieu(objets, cx, cy, Get_PasGrille(side), side);
        if (action == QLatin1String("MiroirH"))
            MethodesGlobales::Obj_Miroir(objets, cx, cy, true, side);
        else if (action == QLatin1String("MiroirV"))
            MethodesGlobales::Obj_Miroir(objets, cx, cy, false, side);
        else if (action == QLatin1String("Rotation90"))
            MethodesGlobales::Obj_Tourner(objets, cx, cy, 90, side);
        else if (action == QLatin1String("Rotation270"))
            MethodesGlobales::Obj_Tourner(objets, cx, cy, 270, side);
        else if (action == QLatin1String("Rotation180"))
            MethodesGlobales::Obj_Tourner(objets, cx, cy, 180, side);
    };
    const auto nets = side ? Class_Document::EditNets::SchematicSelection : Class_Document::EditNets::BoardSelection;
    // Pending objects are not in the document yet, so they are transformed without an edit;
    // confierObjets records one when they are handed over.
    if (CurrentAction) {
        transform();
    } else if (change) {
        MyDocument->edit(
            [&] {
                // Must come before transform, while the objects still have their old geometry.
                MyDocument->keepForUndo(objets);
                transform();
            },
            nets);
    } else if (side) {
        MyDocument->Electric_Potentiel_Selection_L();
    } else {
        MyDocument->Electric_Potentiel_Selection_R();
    }
    Dessiner(false, false, true, side);
}
