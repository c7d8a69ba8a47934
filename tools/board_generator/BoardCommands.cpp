/*
 * Drives a document through the edits a user would give, without a real window, as two tables of a
 * label and a function taking the document and the view. Most entries of all() work on whatever is
 * selected, so selectArea or selectOnly has to come before them. The steps of routingSteps make
 * their own selection and run in table order, because some of them undo or delete what the step
 * before did. Where the edit goes through doc.edit, it is passed along with the change it makes
 * and the views it touches.
 */
#include "board_generator/BoardCommands.h"

#include "board/ZeRoutageCourbe.h"
#include "document/Class_Document.h"
#include "document/nets/VerifDeFond.h"
#include "objects/ViewState.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeSuperCheveu.h"
#include "ports/DocumentWindow.h"

#include <memory>
#include <stdexcept>

namespace {

// The window of a drag: the pointer's button is down, so the nets wait for
// its release.
class ButtonDown final : public DocumentWindow {
public:
    int32_t Get_PasGrille(View side) const override { return ViewState::defaultGridStep(side); }
    void activer_Document() override { }
    bool mouseButtonDown() const override { return true; }
};

void mouseDrag(Class_Document& doc, View side)
{
    doc.Annuler_Sauver();
    ButtonDown held;
    DocumentWindow* window = doc.MyWindow;
    doc.MyWindow = &held;
    for (int32_t step = 0; step < 10; ++step)
        doc.Selection_Translater(doc.gridStep(side), doc.gridStep(side), side);
    doc.MyWindow = window;
    if (side == View::Schematic)
        doc.Electric_Potentiel_Selection_L();
    else
        doc.Electric_Potentiel_Selection_R();
}

const int32_t* areaOf(View side)
{
    return side == View::Schematic ? BoardCommands::SchematicArea : BoardCommands::BoardArea;
}

// As the sheets-and-layers palette moves the selection.
void otherSheetOrLayer(Class_Document& doc, View side)
{
    doc.Annuler_Sauver();
    if (side == View::Schematic) {
        doc.Selection_Changer_Feuille(1);
        return;
    }
    // Layer 0 is left out of the loop: the generator puts its pads and the board's edges there.
    for (int32_t layer = 1; layer <= doc.lastLayerIndex(); ++layer)
        doc.Couches_Changer(true, layer, BoardCommands::CopperBottom, true);
    doc.Electric_Potentiel_Selection_R();
}

// The properties dialog's OK after a new width: what it applies, then the
// nets of both views.
void properties(Class_Document& doc, View)
{
    doc.edit([&] { doc.Selection_ModifObjets(1, 777); },
        DocumentChange::bothViews(DocumentChange::Objects | DocumentChange::Nets), Class_Document::EditNets::Selection);
}

// The grown pads of the properties dialog's OK: each object given the
// width, its box measured again.
void growPads(Class_Document& doc)
{
    doc.edit(
        [&] {
            // The selected objects are changed in place by the loop below, so they are kept for
            // the undo first. Generated pads stand 2540 apart; at a width of 4000 each reaches
            // 1460 into the next.
            doc.keepForUndo(doc.ObjetsSelectionnes);
            for (ZeSuperObjet* object : doc.ObjetsSelectionnes) {
                object->ChangerProprietes(3, 4000);
                object->CalcMinMax();
            }
        },
        DocumentChange::bothViews(DocumentChange::Objects | DocumentChange::Nets), Class_Document::EditNets::Selection);
}

void trackOverALine(Class_Document& doc)
{
    const std::vector<const ZeSuperObjet*> lines = doc.ratsnestLines().lines();
    // An empty ratsnest, or a first line of another type, gives a null pointer here and no track
    // is drawn.
    const auto* line = lines.empty() ? nullptr : dynamic_cast<const ZeSuperCheveu*>(lines.front());
    if (line != nullptr)
        BoardCommands::drawTrack(doc, line->X1, line->Y1, line->X2, line->Y2);
}

// The schematic of the area goes to the second sheet, which is deleted.
void deleteASheet(Class_Document& doc)
{
    BoardCommands::selectArea(doc, View::Schematic);
    // Sheets count from zero, so 1 is the second one. The move is a schematic edit of its own,
    // finished before the sheet goes.
    doc.edit([&] { doc.Selection_Changer_Feuille(1); },
        DocumentChange(DocumentChange::Objects | DocumentChange::Nets, View::Schematic));
    doc.SupprimerFeuille(1);
}

// As the layer manager deletes a layer: its objects go to the one before.
void deleteALayer(Class_Document& doc)
{
    // Erasing moves the later entries down one place: the layer at index 4 is at 3 from here on,
    // so the layer numbers held by the objects have to follow.
    doc.Couches.erase(doc.Couches.begin() + BoardCommands::CopperBottom);
    doc.Couches_Changer(false, BoardCommands::CopperBottom, -1, false);
}

} // namespace

namespace BoardCommands {

void selectArea(Class_Document& doc, View side)
{
    const int32_t* area = areaOf(side);
    doc.Selection_Desselectionner();
    doc.Selectionner_Zone(area[0], area[1], area[2], area[3], side);
}

// Selection is held twice, by the object itself and in ObjetsSelectionnes, and edits such as
// growPads walk the list. Both are set here so that they agree.
void selectOnly(Class_Document& doc, ZeSuperObjet& object)
{
    doc.Selection_Desselectionner();
    object.Selectionner();
    doc.ObjetsSelectionnes.push_back(&object);
}

// The steps are multiplied into one move inside one edit: 4 steps is a single move of four grid
// units, not four moves. A negative count moves the other way.
void arrowKey(Class_Document& doc, View side, int32_t steps)
{
    doc.edit([&] { doc.Selection_Translater(steps * doc.gridStep(side), 0, side); },
        DocumentChange(DocumentChange::SelectedObjects | DocumentChange::Nets, side));
}

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Rotate is given the area's left and top edges, mirror its right edge, both taken from
// the view's own area; selecting another area leaves these unchanged.
const std::vector<Command>& all()
{
    static const std::vector<Command> commands {
        { "duplicate", [](Class_Document& doc, View) { doc.Selection_Dupliquer(); } },
        { "arrow key", [](Class_Document& doc, View side) { arrowKey(doc, side, 1); } },
        { "mouse drag", mouseDrag },
        { "rotate",
            [](Class_Document& doc, View side) { doc.Selection_Tourner(areaOf(side)[0], areaOf(side)[2], 90, side); } },
        { "mirror", [](Class_Document& doc, View side) { doc.Selection_Miroir(areaOf(side)[1], 0, true, side); } },
        { "delete", [](Class_Document& doc, View) { doc.Selection_Supprimer(); } },
        { "group", [](Class_Document& doc, View) { doc.Selection_Assembler(); } },
        { "ungroup", [](Class_Document& doc, View) { doc.Selection_Dissocier(); } },
        { "sheet or layer", otherSheetOrLayer },
        { "properties", properties },
        { "purge", [](Class_Document& doc, View) { doc.Purger(); } },
        { "number", [](Class_Document& doc, View) { doc.NumeroterLesTextes(); } },
    };
    return commands;
}

// The rank counts from zero and goes down only when the cast succeeds, so objects that are not
// groups are passed over. With rank 1, the first group compares 1 with 0 and leaves 0; the second
// one matches. A rank past the last group throws.
ZeSuperObjet& component(Class_Document& doc, size_t rank)
{
    for (const auto& object : doc.Objets)
        if (dynamic_cast<const ZeEnsemble*>(object.get()) != nullptr && rank-- == 0)
            return *object;
    throw std::out_of_range("no such component");
}

ZeSuperObjet& drawTrack(Class_Document& doc, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    auto track = std::make_unique<ZeRoutageCourbe>(&doc);
    track->Couche_R = CopperTop;
    track->Epaisseur = { 300, 300 };
    track->X = { x1, x2 };
    track->Y = { y1, y2 };
    // The index of the last point, not the number of points: 1 for two ends. The box is measured
    // after the points are in.
    track->LastNmb_Points = 1;
    track->CalcMinMax();
    std::vector<std::unique_ptr<ZeSuperObjet>> drawn;
    drawn.push_back(std::move(track));
    ZeSuperObjet* added = nullptr;
    // The document takes ownership and hands back the plain pointer. It is dereferenced right
    // after, so the edit has to run the function before returning; the reference lasts as long as
    // the document keeps the track.
    doc.edit([&] { added = doc.Objets_Ajouter(std::move(drawn)).front(); },
        DocumentChange(DocumentChange::Objects | DocumentChange::Nets, View::Board));
    return *added;
}

void pasteInto(Class_Document& target, const Class_Document& source)
{
    std::vector<std::unique_ptr<ZeSuperObjet>> clones;
    for (const auto& object : source.Objets) {
        std::unique_ptr<ZeSuperObjet> clone = object->Cloner();
        // The clone is pointed at its new document before it is added there. All clones are made
        // before the first is added, so the loop never runs over a list that is growing, even if
        // both documents are the same.
        clone->Changer_Document(&target);
        clones.push_back(std::move(clone));
    }
    target.edit([&] { target.Objets_Ajouter(std::move(clones)); },
        DocumentChange::bothViews(DocumentChange::Objects | DocumentChange::Nets));
}

// The steps form a sequence: each undo belongs to the step just above it, and ranks are looked up
// in the document as the earlier steps left it.
const std::vector<Command>& routingSteps()
{
    const auto undo = [](Class_Document& doc, View) { doc.Annuler(); };
    static const std::vector<Command> steps {
        { "a symbol moved off its wires",
            [](Class_Document& doc, View) {
                selectOnly(doc, component(doc, 13));
                arrowKey(doc, View::Schematic, 4);
            } },
        { "its undo", undo },
        { "a track drawn over a ratsnest line", [](Class_Document& doc, View) { trackOverALine(doc); } },
        { "the track deleted",
            [](Class_Document& doc, View) {
                // Takes the last object in the list for the track just drawn, so nothing may be
                // added between the two steps.
                selectOnly(doc, *doc.Objets.back());
                doc.Selection_Supprimer();
            } },
        { "a component deleted",
            [](Class_Document& doc, View) {
                selectOnly(doc, component(doc, 21));
                doc.Selection_Supprimer();
            } },
        { "its undo", undo },
        { "pads grown over their neighbours",
            [](Class_Document& doc, View) {
                selectOnly(doc, component(doc, 7));
                growPads(doc);
            } },
        { "its undo", undo },
        { "a sheet deleted", [](Class_Document& doc, View) { deleteASheet(doc); } },
        { "its undo", undo },
        { "a layer deleted", [](Class_Document& doc, View) { deleteALayer(doc); } },
        { "a whole check", [](Class_Document& doc, View) { VerifDeFond(doc, true, true, true).Event_Run(); } },
    };
    return steps;
}

} // namespace BoardCommands
