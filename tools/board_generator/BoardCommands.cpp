#include "board_generator/BoardCommands.h"

#include "document/Class_Document.h"
#include "objects/ViewState.h"
#include "ports/DocumentWindow.h"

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

} // namespace

namespace BoardCommands {

void selectArea(Class_Document& doc, View side)
{
    const int32_t* area = areaOf(side);
    doc.Selection_Desselectionner();
    doc.Selectionner_Zone(area[0], area[1], area[2], area[3], side);
}

void selectOnly(Class_Document& doc, ZeSuperObjet& object)
{
    doc.Selection_Desselectionner();
    object.Selectionner();
    doc.ObjetsSelectionnes.push_back(&object);
}

void arrowKey(Class_Document& doc, View side, int32_t steps)
{
    doc.edit([&] { doc.Selection_Translater(steps * doc.gridStep(side), 0, side); },
        DocumentChange(DocumentChange::SelectedObjects | DocumentChange::Nets, side));
}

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

} // namespace BoardCommands
