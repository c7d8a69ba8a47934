#include "WindowTestSupport.h"
#include "core/View.h"

#include "board/ZeRoutageRond.h"
#include "platform/Keyboard.h"
#include "schematic/ZeLogiqueTexte.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A command that edits the document redraws each view it changed once,
// through the edit's announcement: none is left stale, none drawn twice,
// and each shows what a redraw of everything shows, no trace of what the
// command took away.
struct EditCase {
    const char* name;
    std::function<void(Window_Document&)> command;
    std::array<int, 2> repaints; // schematic, board
};

class EditRedraw : public ::testing::TestWithParam<EditCase> { };

TEST_P(EditRedraw, RepaintsEachChangedViewOnce)
{
    TestWindow window;
    Class_Document& document = window.document;
    // The toolbar acts on the current document only.
    window.globals.set(Variables::CurrentDocument, &document);
    window.globals.set(Variables::CheminPastille, QString());
    window.globals.set(Variables::RafaleDeModules, false);
    window.globals.set(Variables::PastilleHauteur, 1800);
    window.globals.set(Variables::PastilleLargeur, 1600);
    window.globals.set(Variables::PastilleTrou, 800);
    document.Objet_Ajouter(std::make_unique<ZeLogiqueTexte>(QStringLiteral("GND"), 10, 0, 0, &document), false);
    document.Objet_Ajouter(std::make_unique<ZeRoutageRond>(0, 0, 5000, 5000, &document), false);
    document.Objet_Ajouter(std::make_unique<ZeRoutageRond>(9000, 0, 5000, 5000, &document), false);
    window->Swap(View::Board);
    // The views show the objects, on white so that they show, then the
    // objects selected, as a selection's redraw lays them over the others.
    for (const View side : { View::Schematic, View::Board }) {
        window->canvas(side).Couleur_Fond = QColor(255, 255, 255);
        window->Dessiner(Redraw::All, side);
    }
    for (const auto& object : document.Objets)
        document.Selectionner_InvEtat(object.get());
    for (const View side : { View::Schematic, View::Board })
        window->Dessiner(Redraw::Document | Redraw::Temporary, side);
    const auto before = window.view.repaints;
    GetParam().command(*window);
    Variables::ObjetsCopier.clear();
    EXPECT_TRUE(document.Modifie());
    EXPECT_EQ(window.view.repaintsOf(View::Schematic) - before[0], GetParam().repaints[0]) << "schematic view";
    EXPECT_EQ(window.view.repaintsOf(View::Board) - before[1], GetParam().repaints[1]) << "board view";
    for (const View side : { View::Schematic, View::Board }) {
        const QImage shown = window->canvas(side).Backdrop;
        window->Dessiner(Redraw::All, side);
        EXPECT_TRUE(window->canvas(side).Backdrop == shown) << (side == View::Board ? "board view" : "schematic view");
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, EditRedraw,
    ::testing::Values(EditCase { "Duplicate", [](Window_Document& w) { w._EditerDupliquer_Action(); }, { 1, 1 } },
        EditCase { "Cut", [](Window_Document& w) { w._EditCut_Action(); }, { 1, 1 } },
        EditCase { "DeleteKey", [](Window_Document& w) { w.Event_KeyDown(Keyboard::Delete); }, { 1, 1 } },
        EditCase { "DeleteButton", [](Window_Document& w) { w.Bouton_Effacer(); }, { 1, 1 } },
        EditCase { "Associate", [](Window_Document& w) { w._ObjetAssembler_Action(); }, { 1, 1 } },
        EditCase { "ArrowKey", [](Window_Document& w) { w.Event_KeyDown(Keyboard::RightArrow); }, { 0, 1 } },
        EditCase { "NormaliseTexts", [](Window_Document& w) { w._ObjetNormaliser_Action(); }, { 0, 1 } },
        // The tool step draws both views as it ends, the announcement adds nothing.
        EditCase { "PadPlaced",
            [](Window_Document& w) {
                w.Action_Preparer(ToolCode::Pad);
                w.Action_suivante(7620, 2540);
            },
            { 1, 1 } },
        EditCase { "NewSheet", [](Window_Document& w) { w._DocumentNouvelleFeuille_Action(); }, { 1, 0 } }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
