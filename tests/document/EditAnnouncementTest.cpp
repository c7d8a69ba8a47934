/*
 * Checks what a document announces once an edit is made: redraws to its window, then one change to
 * the palettes. The doubles write into a single shared log, so comparing it with an expected list
 * tests the calls, their number and their order together. A table of cases covers single commands,
 * and the tests after it cover nested edits and a document without a window.
 */
#include "document/Class_Document.h"

#include "DocumentDoubles.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A window that logs the redraws an announcement leads to.
class RedrawingWindow : public FakeWindow {
public:
    using FakeWindow::FakeWindow;
    void Dessiner(Redraws layers, View side) override { log << redrawEntry(layers, side); }
};

// A document with its window and the palettes installed, all logging into
// one list, and one selected object in each view.
class EditAnnouncement : public ::testing::Test {
protected:
    EditAnnouncement()
    {
        doc.MyWindow = &window;
        doc.connectivity = std::make_unique<RecordingConnectivity>(log);
        // Gives SheetShown an index 1 to go to, and leaves a sheet when SheetDeletion removes
        // index 0.
        doc.AjouterFeuille(QStringLiteral("Power"));
        for (const bool schematic : { true, false }) {
            auto made = std::make_unique<Element>(&doc, schematic ? 1 : 2, schematic, !schematic);
            ZeSuperObjet* object = doc.Objet_Ajouter(std::move(made), false);
            object->Selectionner();
            doc.ObjetsSelectionnes.push_back(object);
        }
        // Building the fixture logs calls as well; the expected lists start from here.
        log.clear();
    }
    // The window belongs to the fixture, so the document lets go of it before the members are
    // destroyed.
    ~EditAnnouncement() override { doc.MyWindow = nullptr; }

    // Declaration order matters: members are destroyed in reverse, so the document goes first, the
    // log outlives the doubles that refer to it, and the globals are put back last.
    DocumentGlobalsGuard globals;
    QStringList log;
    RedrawingWindow window { log };
    RecordingPalettes palettes { log };
    Class_Document doc;
};

// The name becomes the test's suffix, and expected is the whole log left once the connectivity
// entries are taken out.
struct Case {
    const char* name;
    std::function<void(Class_Document&)> edit;
    QStringList expected;
};

class EditAnnouncementCases : public EditAnnouncement, public ::testing::WithParamInterface<Case> { };

// The window redraws the layers the kinds touch in the views named; the
// palettes hear the change itself.
TEST_P(EditAnnouncementCases, ReachesTheWindowAndThePalettesOnceTheEditIsMade)
{
    GetParam().edit(doc);
    // Connectivity checks share the log but are not announcements, so they are dropped before the
    // comparison.
    log.removeIf([](const QString& entry) { return entry.startsWith(QLatin1String("Verif")); });
    log.removeAll(QStringLiteral("Selection_L"));
    EXPECT_EQ(log, GetParam().expected);
}

// The digits after Dessiner stand for background, document, temporary layer, and 1 for the
// schematic or 0 for the board. "Dessiner 0 1 1 0" thus redraws the board without its background,
// and "in 01" names the board alone. SelectedObjects by itself redraws only the temporary layer.
INSTANTIATE_TEST_SUITE_P(Edits, EditAnnouncementCases,
    ::testing::Values(
        Case { "BoardObjects",
            [](Class_Document& doc) { doc.edit([] {}, DocumentChange(DocumentChange::Objects, View::Board)); },
            { "Dessiner 0 1 1 0", "changed Objects in 01" } },
        Case { "SelectedObjectsInBothViews",
            [](Class_Document& doc) { doc.edit([] {}, DocumentChange::bothViews(DocumentChange::SelectedObjects)); },
            { "Dessiner 0 0 1 1", "Dessiner 0 0 1 0", "changed SelectedObjects in 11" } },
        Case { "PageOfTheSchematic",
            [](Class_Document& doc) { doc.edit([] {}, DocumentChange(DocumentChange::Page, View::Schematic)); },
            { "Dessiner 1 1 1 1", "changed Page in 10" } },
        Case { "SheetNameDrawnNowhere",
            [](Class_Document& doc) { doc.edit([] {}, DocumentChange::notDrawn(DocumentChange::SheetsAndLayers)); },
            { "changed SheetsAndLayers in 00" } },
        Case { "NothingShown", [](Class_Document& doc) { doc.edit([] {}, DocumentChange()); }, {} },
        Case { "ChangeThatChangedNothing",
            [](Class_Document& doc) {
                // Returning false says that nothing changed, which drops the announcement.
                doc.edit([] { return false; }, DocumentChange::bothViews(DocumentChange::Objects));
            },
            {} },
        // The deletion inside is an edit of its own: one announcement of both.
        Case { "SheetDeletion", [](Class_Document& doc) { doc.SupprimerFeuille(0); },
            { "Dessiner 1 1 1 1", "Dessiner 1 1 1 0", "changed SelectedObjects+Nets+SheetsAndLayers in 11" } },
        Case { "Deletion", [](Class_Document& doc) { doc.Selection_Supprimer(); },
            { "Dessiner 0 1 1 1", "Dessiner 0 1 1 0", "changed SelectedObjects+Nets in 11" } },
        Case { "Duplication", [](Class_Document& doc) { doc.Selection_Dupliquer(); },
            { "Dessiner 0 1 1 1", "Dessiner 0 1 1 0", "changed Objects+Selection+Nets in 11" } },
        Case { "BoardMirror", [](Class_Document& doc) { doc.Selection_Miroir(0, 0, true, View::Board); },
            { "Dessiner 0 1 1 0", "changed SelectedObjects+Nets in 01" } },
        // The commands that take their own snapshot announce as edits do.
        Case { "BoardTurn", [](Class_Document& doc) { doc.Selection_Tourner(0, 0, 90, View::Board); },
            { "Dessiner 0 1 1 0", "changed SelectedObjects+Nets in 01" } },
        Case { "Bevel", [](Class_Document& doc) { doc.Selection_Biseauter(); },
            { "Dessiner 0 1 1 0", "changed SelectedObjects+Nets in 01" } },
        Case { "Purge", [](Class_Document& doc) { doc.Purger(); },
            { "Dessiner 0 1 1 1", "Dessiner 0 1 1 0", "changed Objects+Selection+Nets in 11" } },
        Case { "Undo",
            [](Class_Document& doc) {
                // Saved first so that Annuler has a state to go back to.
                doc.Annuler_Sauver();
                doc.Annuler();
            },
            { "Dessiner 0 1 1 1", "Dessiner 0 1 1 0", "changed Objects+Selection+Nets in 11" } },
        // What no edit makes is announced all the same.
        Case { "SheetShown", [](Class_Document& doc) { doc.setCurrentSheet(1); },
            { "Dessiner 1 1 1 1", "changed SheetsAndLayers in 10" } },
        Case { "LayerHidden", [](Class_Document& doc) { doc.setLayerShown(2, false); },
            { "Dessiner 1 1 1 0", "changed SheetsAndLayers in 01" } }),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// The views are redrawn once the whole edit is made, not at the inner one's end.
TEST_F(EditAnnouncement, AnEditInsideAnotherIsAnnouncedWithIt)
{
    // Kinds and views are gathered separately. Objects in the schematic and Selection on the board
    // become both kinds in both views, so each view redraws its document layer.
    doc.edit(
        [&] {
            doc.edit([] {}, DocumentChange(DocumentChange::Objects, View::Schematic));
            log << "outer change made";
        },
        DocumentChange(DocumentChange::Selection, View::Board));
    EXPECT_EQ(log,
        QStringList(
            { "outer change made", "Dessiner 0 1 1 1", "Dessiner 0 1 1 0", "changed Objects+Selection in 11" }));
    EXPECT_TRUE(doc.Modifie());
}

TEST_F(EditAnnouncement, AnEditInsideOneThatChangedNothingItselfIsAnnouncedAtItsEnd)
{
    // The outer edit's Selection in the schematic is dropped by its false, while the inner change
    // on the board is still announced.
    doc.edit(
        [&] {
            doc.edit([] {}, DocumentChange(DocumentChange::Objects, View::Board));
            return false;
        },
        DocumentChange(DocumentChange::Selection, View::Schematic));
    EXPECT_EQ(log, QStringList({ "Dessiner 0 1 1 0", "changed Objects in 01" }));
    log.clear();
    // An edit with nothing to show of its own would bring out any change still pending.
    doc.edit([] {}, DocumentChange());
    EXPECT_TRUE(log.isEmpty()) << "nothing is left to announce with a later edit";
}

TEST_F(EditAnnouncement, AWindowlessDocumentStillTellsThePalettes)
{
    // No Dessiner entry is expected, only the palettes' one.
    doc.MyWindow = nullptr;
    doc.edit([] {}, DocumentChange(DocumentChange::Objects, View::Board));
    EXPECT_EQ(log, QStringList { "changed Objects in 01" });
}

} // namespace
