/*
 * Tests the window's menus in three parts: which entries are enabled, what the commands do to the
 * document, and the context menu at a point. Commands extends ToolEngineTest with a wire, a
 * selected circle and a selected text, and replaces dialogs and questions by hooks that note their
 * call in a list. EveryCommand runs one named command on that document and compares object count,
 * selection, undo snapshot and modified flag. ContextMenu adds a hook that picks the entry a test
 * chose. The hooks are static and hold the fixture, so they are cleared when it ends.
 */
#include "ToolEngineFixture.h"
#include "core/View.h"

#include "DocumentTestAccess.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutageRond.h"
#include "ports/PrefDocOpener.h"
#include "ports/PropertiesDialog.h"
#include "ports/SaveDialog.h"
#include "schematic/ZeLogiqueCourbe.h"

#include <QDir>

#include <algorithm>
#include <functional>
#include <set>

namespace {

// Comparing as sets ignores the order of the names, and a name listed twice counts once.
std::set<QString> asSet(const QStringList& names)
{
    return { names.cbegin(), names.cend() };
}

// --- Enabling ------------------------------------------------------------

const QStringList always { "FichierFermer", "FichierEnregistrerSous", "FichierExporter", "FichierImprimer", "EditUndo",
    "EditionToutSelectionner", "AbsolumentToutSelectionner", "EditionSelectionnerSpecial", "Selectionncouchedetravail",
    "DocumentPurger", "DocumentNumeroterLesTextes", "DocumentTaille", "DocumentAppercu" };
// Enabled once something is selected, in both views. Entries that depend on the number selected,
// such as ObjetAssembler and ObjetProprietes, are listed in the cases themselves.
const QStringList withSelection { "EditCut", "EditCopy", "EditerDupliquer", "EditClear", "EditionDeselectionner",
    "ObjetDeplacer", "ObjetRotation90", "ObjetRotation270", "ObjetMiroirHoriz", "objetMiroirVertical",
    "ObjetDesassembler" };
// Added to withSelection when the board view is the active one.
const QStringList boardSelection { "ObjetRotation45", "ObjetRotationpara", "ObjetBiseauter", "ObjetNormaliser" };
const QStringList boardView { "SelectionnerVisible", "DocumentGestionCouche" };
const QStringList schematicView { "DocumentNouvelleFeuille", "DocumentSupprimerlafeuille" };

struct EnablingCase {
    const char* name;
    int objects;
    int selected;
    bool schematic;
    bool clipboard;
    // Number of documents put in the global list. They are new, empty ones; the document under
    // test is not among them.
    int documentsOpen;
    bool modified;
    QStringList expected; // beyond the entries always enabled
};

class Enabling : public ToolEngineTest, public ::testing::WithParamInterface<EnablingCase> { };

TEST_P(Enabling, EnablesExactlyTheEntriesThatApply)
{
    const EnablingCase& c = GetParam();
    for (int i = 0; i < c.objects; ++i) {
        // The circles are 5000 wide and start 10000 apart, so they don't touch. The first
        // c.selected of them are selected: 3 objects with 2 selected leaves the last one out.
        ZeSuperObjet* circle
            = doc.Objet_Ajouter(std::make_unique<ZeRoutageRond>(i * 10000, 0, 5000, 5000, &doc), false);
        if (i < c.selected)
            doc.Selectionner_InvEtat(circle);
    }
    window.Swap(c.schematic ? View::Schematic : View::Board);
    if (c.clipboard)
        Variables::ObjetsCopier.push_back(std::make_unique<ZeRoutageRond>(0, 0, 10, 10, nullptr));
    for (int i = 0; i < c.documentsOpen; ++i)
        Variables::Documents.push_back(std::make_unique<Class_Document>());
    // Set last, so that adding and selecting objects above can't change the flag the case asks
    // for.
    DocumentTestAccess::setModified(doc, c.modified);

    const std::set<QString> enabled = asSet(window.Event_EnableMenuItems());
    // The lists are global and would carry over into the next test. They are emptied once the
    // names have been collected.
    Variables::ObjetsCopier.clear();
    Variables::Documents.clear();
    EXPECT_EQ(enabled, asSet(always + c.expected));
}

// The cases mark the limits between entries. A single unselected object on the board enables
// FileSaveasPin. Two selected objects enable ObjetAssembler in both views, but ObjetProprietes
// just on the board; in the schematic it takes a single one. The last case needs its flags
// together: the modified flag, a filled clipboard and two open documents.
INSTANTIATE_TEST_SUITE_P(Window_DocumentMenus, Enabling,
    ::testing::Values(EnablingCase { "EmptyBoard", 0, 0, false, false, 1, false, boardView },
        EnablingCase { "EmptySchematic", 0, 0, true, false, 1, false, schematicView },
        EnablingCase {
            "OneObjectIsAPinCandidate", 1, 0, false, false, 1, false, boardView + QStringList { "FileSaveasPin" } },
        EnablingCase { "OneSelectedInTheSchematic", 2, 1, true, false, 1, false,
            withSelection + schematicView + QStringList { "ObjetProprietes" } },
        EnablingCase { "TwoSelectedInTheSchematicHaveNoProperties", 3, 2, true, false, 1, false,
            withSelection + schematicView + QStringList { "ObjetAssembler" } },
        EnablingCase { "TwoSelectedOnTheBoard", 3, 2, false, false, 1, false,
            withSelection + boardSelection + boardView + QStringList { "ObjetAssembler", "ObjetProprietes" } },
        EnablingCase { "ModifiedWithClipboardAndTwoDocuments", 0, 0, true, true, 2, true,
            schematicView + QStringList { "FichierEnregistrer", "EditPaste", "FichierFermeretEnregistrerTout" } }),
    [](const auto& info) { return std::string(info.param.name); });

// --- Every command on a document with a selection ---------------------------

class RecordingView : public WindowView {
public:
    void closeWindow() override { closed = true; }
    void focusCanvas(View side) override { focused << (side == View::Schematic); }
    void repaintCanvas(View side) override { ++repaints[side == View::Schematic ? 0 : 1]; }
    int repaintsOf(View side) const { return repaints[side == View::Schematic ? 0 : 1]; }
    bool closed = false;
    int repaints[2] {};
    // One entry per focus request, true for the schematic and false for the board.
    QList<bool> focused;
};

class RecordingProperties : public PropertiesDialog {
public:
    RecordingProperties() { PropertiesDialog::install(this); }
    ~RecordingProperties() override { PropertiesDialog::install(nullptr); }
    void setChecked(const QString&, bool) override { }
    void setFieldText(const QString&, const QString&) override { }
    void Groupes_Enable(int32_t, bool, bool, bool, bool, bool, bool) override { }
    // Keeps the number of objects, not the pointers, so nothing here depends on how long they
    // live. shown stays at -1 if the dialog was never loaded.
    void Charger_Objets(const std::vector<ZeSuperObjet*>& objects) override { shown = int(objects.size()); }
    int shown = -1;
};

class ScriptedSave : public SaveDialog {
public:
    ScriptedSave() { SaveDialog::install(this); }
    ~ScriptedSave() override { SaveDialog::install(nullptr); }
    QString askPlain(const QString&) override { return path; }
    QString ask(const QString&, const QString&, const QString&, const QString&) override { return path; }
    // Returned for both kinds of question. Left empty, it plays a user who cancels.
    QString path;
};

// A wire on the current sheet, and on the work layer a circle and a text
// turned by 200 degrees, both selected, the board view active.
class Commands : public ToolEngineTest {
public:
    Commands()
    {
        window.setView(&view);
        // The hooks write into opened instead of showing a window, so a test can compare the whole
        // list and also notice a call that shouldn't have come.
        PrefDocOpener::install([this](int32_t page) { opened << QStringLiteral("prefs %1").arg(page); });
        Window_Document::OuvrirNomenclatureHook = [this] { opened << QStringLiteral("parts list"); };
        Window_Document::OuvrirAppercuHook
            = [this](const QImage& picture) { opened << QStringLiteral("preview %1").arg(!picture.isNull()); };
        Window_Document::ConfirmerHook = [this](const QString& question) {
            opened << question;
            return answer;
        };
        auto w = std::make_unique<ZeLogiqueCourbe>(0, 0, ZeLogiqueCourbe::StyleFil, &doc);
        w->AjouterPoint(20000, 0, -1);
        w->Electric = true;
        // Sheet index 1, the second of the two sheets. Deleting the current sheet therefore takes
        // the wire with it.
        w->Changer_Feuille(1);
        wire = doc.Objet_Ajouter(std::move(w), false);
        circle = doc.Objet_Ajouter(std::make_unique<ZeRoutageRond>(40000, 40000, 5000, 5000, &doc), false);
        auto t = std::make_unique<ZeRoutageNewTexte>(QStringLiteral("R1"), 60000, 40000, &doc);
        // Upside down on purpose: ObjetNormaliser has to turn it by 180 degrees, from 200 to 20.
        t->LAngle = 200;
        text = static_cast<ZeRoutageNewTexte*>(doc.Objet_Ajouter(std::move(t), false));
        for (ZeSuperObjet* board : { circle, static_cast<ZeSuperObjet*>(text) }) {
            // On the work layer, so Selectionncouchedetravail finds these two and leaves the wire
            // out.
            board->Couche_R = doc.RoutageCoucheDeTravail;
            doc.Selectionner_InvEtat(board);
        }
        globals.set(Variables::AfficherCommentaires, true);
        window.Swap(View::Board);
        // Must stay at the end of the setup. Whatever snapshot or flag the steps above left behind
        // is dropped, so that those seen after a command come from the command.
        doc.DocSauve.reset();
        DocumentTestAccess::setModified(doc, false);
    }
    ~Commands() override
    {
        // The clipboard is global, so copied objects would otherwise reach the next test.
        Variables::ObjetsCopier.clear();
        PrefDocOpener::install({});
        Window_Document::OuvrirNomenclatureHook = {};
        Window_Document::OuvrirAppercuHook = {};
        Window_Document::ConfirmerHook = {};
    }

    // Looks the command up by its menu name and calls it through the member pointer in the table,
    // the way a menu would reach it. An unknown name fails the test and leaves this method before
    // the end iterator is used.
    void run(const QString& name)
    {
        const auto& table = Window_Document::CommandesMenu();
        const auto found = std::ranges::find_if(table, [&name](const auto& entry) { return entry.first == name; });
        ASSERT_NE(found, table.end()) << name.toStdString();
        // The handlers run here are all expected to return false.
        EXPECT_FALSE((window.*(found->second))());
    }

    int objects() const { return static_cast<int>(doc.Objets.size()); }

    RecordingView view;
    RecordingProperties properties;
    QStringList opened;
    bool answer = true;
    // These three are owned by the document. A command can remove the objects or, like Undo, put
    // others in their place, so tests look in doc.Objets again after such a step.
    ZeSuperObjet* wire = nullptr;
    ZeSuperObjet* circle = nullptr;
    ZeRoutageNewTexte* text = nullptr;
};

// What must hold after one command, starting from 3 objects, 2 selected, no snapshot and an
// unmodified document. The command is found by name, which also names the test.
struct CommandCase {
    const char* name;
    int objects; // after the command
    int selected;
    // True if the command has to leave an undo snapshot in DocSauve.
    bool snapshot;
    bool modified;
    std::function<void(Commands&)> check;
};

class EveryCommand : public Commands, public ::testing::WithParamInterface<CommandCase> { };

TEST_P(EveryCommand, ChangesTheDocumentAsItSays)
{
    const CommandCase& c = GetParam();
    run(QString::fromLatin1(c.name));
    EXPECT_EQ(objects(), c.objects);
    EXPECT_EQ(doc.NmbOBJSel(), c.selected);
    EXPECT_EQ(doc.DocSauve != nullptr, c.snapshot);
    EXPECT_EQ(doc.Modifie(), c.modified);
    // A case without further checks holds an empty function, and calling that would throw.
    if (c.check)
        c.check(*this);
}

// The numbers follow from the starting document: cutting the two selected objects leaves 1,
// duplicating them gives 3 + 2 = 5, and assembling them into one gives 2. Rotations and mirrors
// show no snapshot and no change, since they merely start a tool that waits for a click.
// DocumentPurger takes a snapshot although it finds nothing to remove, so the document stays
// unmodified.
INSTANTIATE_TEST_SUITE_P(Window_DocumentMenus, EveryCommand,
    ::testing::Values(
        CommandCase { "FichierFermer", 3, 2, false, false, [](Commands& t) { EXPECT_TRUE(t.view.closed); } },
        CommandCase { "FichierEnregistrer", 3, 2, false, false, {} },
        CommandCase { "FileSaveasPin", 3, 2, false, false,
            [](Commands& t) {
                // The command is refused with this document of three objects; at(0) throws if no
                // error was shown.
                EXPECT_EQ(t.errors.shown.at(0).second, 3);
                EXPECT_EQ(t.view.focused, QList<bool> { false }) << "the board view has the keys again";
            } },
        CommandCase { "EditUndo", 3, 2, false, false, {} },
        CommandCase { "EditCut", 1, 0, true, true,
            [](Commands&) { EXPECT_EQ(Variables::ObjetsCopier.size(), 2u); } },
        CommandCase { "EditCopy", 3, 2, false, false,
            [](Commands&) { EXPECT_EQ(Variables::ObjetsCopier.size(), 2u); } },
        CommandCase { "EditPaste", 3, 2, false, false, {} },
        CommandCase { "EditerDupliquer", 5, 2, true, true, {} },
        CommandCase { "EditClear", 1, 0, true, true,
            [](Commands&) { EXPECT_TRUE(Variables::ObjetsCopier.empty()); } },
        CommandCase { "EditionToutSelectionner", 3, 2, false, false, {} },
        CommandCase { "AbsolumentToutSelectionner", 3, 3, false, false, {} },
        CommandCase { "EditionDeselectionner", 3, 0, false, false, {} },
        CommandCase { "EditionInverser", 3, 0, false, false, {} },
        CommandCase { "Selectionncouchedetravail", 3, 2, false, false, {} },
        CommandCase { "SelectionnerVisible", 3, 2, false, false, {} },
        CommandCase { "ObjetProprietes", 3, 2, false, false,
            [](Commands& t) { EXPECT_EQ(t.properties.shown, 2); } },
        CommandCase { "ObjetDeplacer", 3, 2, false, false,
            [](Commands& t) {
                // The tool is waiting for its points, so nothing has moved yet and the case
                // expects no snapshot.
                EXPECT_TRUE(t.window.tools().CurrentAction);
                EXPECT_EQ(t.status.current, QStringLiteral("Click 2 points for a vectorial displacement."));
            } },
        CommandCase { "ObjetRotation90", 3, 2, false, false,
            [](Commands& t) { EXPECT_EQ(t.status.current, QStringLiteral("Click on rotation center.")); } },
        CommandCase { "ObjetRotation270", 3, 2, false, false, [](Commands& t) { EXPECT_TRUE(t.window.tools().CurrentAction); } },
        CommandCase { "ObjetRotation45", 3, 2, false, false, [](Commands& t) { EXPECT_TRUE(t.window.tools().CurrentAction); } },
        CommandCase { "ObjetRotationpara", 3, 2, false, false, [](Commands& t) { EXPECT_TRUE(t.window.tools().CurrentAction); } },
        CommandCase { "ObjetBiseauter", 3, 2, true, true, {} },
        CommandCase { "ObjetNormaliser", 3, 2, true, true, [](Commands& t) { EXPECT_EQ(t.text->LAngle, 20); } },
        CommandCase { "ObjetMiroirHoriz", 3, 2, false, false,
            [](Commands& t) {
                EXPECT_EQ(t.status.current, QStringLiteral("Click to define vertical axis of horizontal symmetry."));
            } },
        CommandCase { "objetMiroirVertical", 3, 2, false, false,
            [](Commands& t) {
                EXPECT_EQ(t.status.current, QStringLiteral("Click to define vertical axis of vertical symmetry."));
            } },
        CommandCase { "ObjetAssembler", 2, 1, true, true, {} },
        CommandCase { "ObjetDesassembler", 3, 0, true, true, {} },
        CommandCase { "DocumentPurger", 3, 0, true, false, {} },
        CommandCase { "DocumentNumeroterLesTextes", 3, 0, true, true,
            [](Commands& t) { EXPECT_EQ(t.status.current, QStringLiteral("The \"?\" will be replaced by new numeros")); } },
        CommandCase { "DocumentGestionCouche", 3, 2, false, false,
            [](Commands& t) { EXPECT_EQ(t.opened, QStringList { "prefs 1" }); } },
        CommandCase { "DocumentNouvelleFeuille", 3, 2, true, true,
            [](Commands& t) {
                EXPECT_EQ(t.doc.ListeFeuilles.last(), QStringLiteral("New sheet 1"));
                // Runs a second command inside the check. The counts of the table have been
                // compared by then, so it can't disturb them.
                t.run(QStringLiteral("EditUndo"));
                EXPECT_EQ(t.doc.ListeFeuilles.size(), 2) << "Undo takes the new sheet away";
            } },
        CommandCase { "DocumentSupprimerlafeuille", 2, 0, true, true,
            [](Commands& t) {
                EXPECT_EQ(t.opened, QStringList { "Delete the current sheet and its objects ?" });
                EXPECT_EQ(t.doc.ListeFeuilles.size(), 1);
                t.run(QStringLiteral("EditUndo"));
                // The first name is taken from the list itself, so the comparison fixes the number
                // of sheets and the name "Second".
                EXPECT_EQ(t.doc.ListeFeuilles, QStringList({ t.doc.ListeFeuilles.value(0), "Second" }));
                EXPECT_EQ(t.objects(), 3);
                EXPECT_EQ(t.doc.Objets.at(0)->Couche_L, 1) << "the wire is back on its sheet";
            } },
        CommandCase { "DocumentTaille", 3, 2, false, false,
            [](Commands& t) { EXPECT_EQ(t.opened, QStringList { "prefs 0" }); } },
        CommandCase { "DocumentAppercu", 3, 2, false, false,
            [](Commands& t) { EXPECT_EQ(t.opened, QStringList { "preview 1" }); } },
        CommandCase { "DocumentNomenclature", 3, 2, false, false,
            [](Commands& t) { EXPECT_EQ(t.opened, QStringList { "parts list" }); } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Commands, EveryWindowEntryHasItsHandler)
{
    QStringList names;
    for (const auto& [name, handler] : Window_Document::CommandesMenu())
        names << name;
    // A name used twice would still count in the list but not in the set, so the two sizes
    // together show that the names are distinct.
    EXPECT_EQ(names.size(), 36);
    EXPECT_EQ(asSet(names).size(), 36u);
}

TEST_F(Commands, UndoAfterClearBringsTheSelectionBack)
{
    // Clearing goes from 3 objects to 1, and Undo has to return to 3.
    run(QStringLiteral("EditClear"));
    run(QStringLiteral("EditUndo"));
    EXPECT_EQ(objects(), 3);
    EXPECT_TRUE(doc.Modifie()) << "Undo leaves the flag as the edit set it";
}

TEST_F(Commands, CutAfterCopyLeavesOnlyTheCutObjects)
{
    run(QStringLiteral("EditCopy"));
    // Needed before the next line, because Selectionner_InvEtat toggles: on the still selected
    // circle it would deselect it.
    doc.Selection_Desselectionner();
    doc.Selectionner_InvEtat(circle);
    run(QStringLiteral("EditCut"));
    // The cut replaces what the copy left. Added to it, the clipboard would hold 2 + 1 = 3
    // objects.
    EXPECT_EQ(Variables::ObjetsCopier.size(), 1u);
}

TEST_F(Commands, DeletingASheetAnsweredNoOrTheLastSheetDoesNothing)
{
    answer = false;
    run(QStringLiteral("DocumentSupprimerlafeuille"));
    EXPECT_EQ(doc.ListeFeuilles.size(), 2);
    EXPECT_EQ(doc.DocSauve, nullptr);
    // Goes straight to the document, without a question, to get from two sheets to one.
    doc.SupprimerFeuille(0);
    // Drops the question asked in the first half, so that the list shows whether the second
    // attempt asks again.
    opened.clear();
    answer = true;
    run(QStringLiteral("DocumentSupprimerlafeuille"));
    EXPECT_TRUE(opened.isEmpty()) << "one sheet: not even asked";
    EXPECT_EQ(doc.ListeFeuilles.size(), 1);
}

// A saved document is no longer modified; a cancelled save keeps the flag.
TEST_F(Commands, SaveAsClearsModifiedOnlyWhenSaved)
{
    // Its path is still empty, so the first save below counts as cancelled.
    ScriptedSave save;
    DocumentTestAccess::setModified(doc, true);
    run(QStringLiteral("FichierEnregistrerSous"));
    EXPECT_TRUE(doc.Modifie()) << "cancelled";
    // Inside the test's own data folder, so the file really gets written and can be looked for.
    save.path = QDir(state.data.path()).filePath(QStringLiteral("Board.OND"));
    run(QStringLiteral("FichierEnregistrerSous"));
    EXPECT_FALSE(doc.Modifie());
    EXPECT_TRUE(QFileInfo::exists(save.path));
    EXPECT_EQ(objects(), 3);
}

// Close goes through the application's close as the close box does: a
// document kept open (a cancelled save question) keeps its window.
TEST_F(Commands, CloseAsksTheApplicationFirst)
{
    int asked = 0;
    bool keep = true;
    // Returning true means that the document stays open. The hook uses local variables by
    // reference, so it is reset at the end of the test, before they go.
    Window_Document::closeDocumentHook = [&](Class_Document& closing) {
        EXPECT_EQ(&closing, &doc);
        ++asked;
        return keep;
    };
    run(QStringLiteral("FichierFermer"));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(view.closed);
    // A refused close must leave the window tied to its document, not half taken down.
    EXPECT_EQ(window.document(), &doc);
    keep = false;
    run(QStringLiteral("FichierFermer"));
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(view.closed);
    Window_Document::closeDocumentHook = {};
}

// --- Context menu ------------------------------------------------------------

class ContextMenu : public Commands {
public:
    ContextMenu()
    {
        Window_Document::ChoisirMenuCxtHook = [this](const QStringList& names, const QStringList& texts) {
            offered = names;
            shown = texts;
            return choice;
        };
        // Commands starts with the circle and the text selected. The context menu tests count and
        // toggle selections, so they begin with none.
        doc.Selection_Desselectionner();
        // The same step in both views, which the rounding examples below rely on.
        window.canvas(View::Schematic).setUnite_Pas(2000);
        window.canvas(View::Board).setUnite_Pas(2000);
    }
    ~ContextMenu() override { Window_Document::ChoisirMenuCxtHook = {}; }

    void choose(View side, const QString& item, int32_t x, int32_t y)
    {
        // Stored before the menu runs, because the hook returns it from within TraitementCxtMenu.
        // The pointer position is written directly, without a mouse event.
        choice = item;
        window.pointer().SourisX = x;
        window.pointer().SourisY = y;
        window.TraitementCxtMenu(side);
    }
    const ZeObjt_MultiPts& wireOf() const { return static_cast<const ZeObjt_MultiPts&>(*wire); }

    QString choice;
    QStringList offered;
    QStringList shown;
};

TEST_F(ContextMenu, EachViewOffersItsOwnKinds)
{
    // An empty choice stands for a menu closed without picking, so the calls just collect the
    // entries.
    choose(View::Schematic, QString(), 0, 0);
    // Nine entries, the separator at index 9 and two more make 12. The board has two fewer before
    // its separator: 7 + 1 + 2 = 10.
    EXPECT_EQ(offered.size(), 12);
    EXPECT_EQ(offered.indexOf(QStringLiteral("-")), 9);
    EXPECT_FALSE(offered.contains(QStringLiteral("Select road")));
    EXPECT_EQ(shown, offered) << "English texts translate to themselves";
    choose(View::Board, QString(), 0, 0);
    EXPECT_EQ(offered.size(), 10);
    EXPECT_EQ(offered.indexOf(QStringLiteral("-")), 7);
    EXPECT_FALSE(offered.contains(QStringLiteral("Select wire")));
    EXPECT_EQ(doc.NmbOBJSel(), 0);
    EXPECT_FALSE(doc.Modifie());
}

// A choice toggles the objects of its kind under the point; another kind
// leaves them.
TEST_F(ContextMenu, SelectByKindToggles)
{
    struct Case {
        View side;
        const char* other;
        const char* kind;
        int32_t x, y;
        // A pointer to the fixture's member rather than to the object, since the objects don't
        // exist until a test has been set up.
        ZeSuperObjet* Commands::*object;
    };
    // x 10000 is halfway along the wire from 0 to 20000, and 40000, 40000 is the position given to
    // the circle.
    const Case cases[] { { View::Schematic, "Select line", "Select wire", 10000, 0, &Commands::wire },
        { View::Board, "Select road", "Select oval", 40000, 40000, &Commands::circle } };
    for (const Case& c : cases) {
        ZeSuperObjet* object = this->*c.object;
        const int before = view.repaintsOf(c.side);
        choose(c.side, QString::fromLatin1(c.other), c.x, c.y);
        EXPECT_FALSE(object->IsSelected) << c.other;
        EXPECT_EQ(view.repaintsOf(c.side), before) << "nothing changed: no redraw";
        choose(c.side, QString::fromLatin1(c.kind), c.x, c.y);
        EXPECT_TRUE(object->IsSelected) << c.kind;
        EXPECT_GT(view.repaintsOf(c.side), before);
        // The same choice a second time takes the object out of the selection again.
        choose(c.side, QString::fromLatin1(c.kind), c.x, c.y);
        EXPECT_FALSE(object->IsSelected) << c.kind;
    }
    // Selecting is not an edit: no snapshot is taken and the document stays unmodified.
    EXPECT_EQ(doc.DocSauve, nullptr);
    EXPECT_FALSE(doc.Modifie());
}

// The point is the pointer rounded to the view's grid step; the edit can be
// undone and marks the document.
TEST_F(ContextMenu, AddAndDeleteAPointAtTheGridRoundedPosition)
{
    doc.Selectionner_InvEtat(wire);
    // With a step of 2000, x 6999 is 3.4995 steps and rounds down to 6000, and y 999 rounds to 0,
    // which lies on the wire.
    choose(View::Schematic, QStringLiteral("Add a point"), 2999 + 4000, 999);
    ASSERT_EQ(wireOf().X.size(), 3u);
    EXPECT_NE(std::ranges::find(wireOf().X, 6000), wireOf().X.end());
    EXPECT_NE(doc.DocSauve, nullptr);
    EXPECT_TRUE(doc.Modifie());
    // 6999 and -999 round to the same grid point, 6000 and 0, so the point just added is hit.
    // Rounding -999 down to -2000 would miss it.
    choose(View::Schematic, QStringLiteral("Delete a point"), 6999, -999);
    EXPECT_EQ(wireOf().X.size(), 2u);
    // Goes back to the state before the deletion, with three points, not to the original wire with
    // two.
    window._EditUndo_Action();
    // Fetched from the document again instead of through wireOf, whose pointer dates from before
    // the Undo.
    const auto& restored = static_cast<const ZeObjt_MultiPts&>(*doc.Objets.at(0));
    EXPECT_EQ(restored.X.size(), 3u) << "Undo brings the point back";
}

TEST_F(ContextMenu, APointWithoutSelectionRecordsNothing)
{
    // The circle lies exactly there but isn't selected, and the command works on the selection.
    // Without a change there must be nothing to undo.
    choose(View::Board, QStringLiteral("Add a point"), 40000, 40000);
    EXPECT_EQ(doc.DocSauve, nullptr);
    EXPECT_FALSE(doc.Modifie());
}

} // namespace
