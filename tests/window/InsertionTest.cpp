// Component insertion, the object clipboard, automatic placement, the track
// side switch, the net search and the step moves, on real documents.

#include "ToolEngineFixture.h"
#include "WindowTestSupport.h"
#include "core/View.h"

#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutageRond.h"
#include "core/ClassPage.h"
#include "core/Variables.h"
#include "document/undo/DocumentSauve.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "platform/Files.h"
#include "platform/Keyboard.h"
#include "schematic/ZeLogiqueRond.h"

namespace {

// Rebuilds the layer list with these names in order. The added layers are copies of the document's
// first, so the list must not be empty beforehand.
void nameLayers(Class_Document& doc, const QStringList& nameList)
{
    doc.Couches.resize(1, doc.Couches.front());
    for (qsizetype i = 0; i < nameList.size(); ++i) {
        if (i > 0)
            doc.Couches.push_back(doc.Couches.front());
        doc.Couches[static_cast<size_t>(i)].Nom = nameList[i];
        // Each layer is its own mirror, so none has another side until a test sets one.
        doc.Couches[static_cast<size_t>(i)].Couche_Miroire = static_cast<int32_t>(i);
    }
}

// A board circle: pads lie on every layer, a circle on its own.
std::unique_ptr<ZeRoutageRond> padItem(Class_Document& doc, int32_t x, int32_t y, int32_t layerNumber)
{
    auto pad = std::make_unique<ZeRoutageRond>(x, y, x + 1000, y + 1000, &doc);
    pad->Couche_R = layerNumber;
    // Not 0, so that the clearing of net numbers on insertion can be seen.
    pad->Potentiel_R = -4;
    pad->CalcMinMax();
    return pad;
}

// Collects the net numbers of both views from an object and, by recursion, from the members of
// groups at any depth, a group's own numbers before its members'.
void allNumbers(const ZeSuperObjet& object, std::vector<int32_t>& numeros)
{
    numeros.push_back(object.Potentiel_L);
    numeros.push_back(object.Potentiel_R);
    if (const auto* group = dynamic_cast<const ZeEnsemble*>(&object))
        for (const auto& member : group->SousObjets)
            allNumbers(*member, numeros);
}

} // namespace

class InsertionTest : public ToolEngineTest {
public:
    // A component with both views, a board origin away from 0 and a nested
    // group holding a link and fields, written by the program's own writer.
    QString writeComponent()
    {
        Class_Document comp;
        nameLayers(comp, { "Edges", "Top parts", "Top copper", "Bottom copper", "Bottom parts", "Silk" });
        // The two origins differ from each other and from 0, so a shift left out or taken from the
        // other view gives wrong coordinates.
        comp.SetOrigine(5000, 3000, View::Board);
        comp.SetOrigine(1000, 2000, View::Schematic);
        auto roundItem = std::make_unique<ZeLogiqueRond>(1000, 2000, 9000, 7000, &comp);
        roundItem->Potentiel_L = 12;
        comp.Objets.push_back(std::move(roundItem));
        auto inner = std::make_unique<ZeEnsemble>(&comp);
        // The first pair is the schematic point, the second the board point. From the origins
        // above they lie at (3000 - 1000, 4000 - 2000) = (2000, 2000) and (6000 - 5000, 5000 -
        // 3000) = (1000, 2000), the values the insertion tests look for.
        auto link = std::make_unique<ZeLien>(3000, 4000, 6000, 5000, &comp);
        link->Potentiel_L = 9;
        inner->SousObjets.push_back(std::move(link));
        inner->SousObjets.push_back(padItem(comp, 6000, 5000, 2));
        inner->Infos << "R1";
        inner->Descri_Infos << "Reference";
        auto outer = std::make_unique<ZeEnsemble>(&comp);
        outer->SousObjets.push_back(std::move(inner));
        outer->SousObjets.push_back(padItem(comp, 8000, 5000, 5));
        outer->Infos << "10k";
        outer->Descri_Infos << "Value";
        outer->CalcMinMax();
        // The file holds three top-level objects in this order: the round item, this group and a
        // pad. The tests reach the group at index 1 and count on that order.
        comp.Objets.push_back(std::move(outer));
        comp.Objets.push_back(padItem(comp, 7000, 3000, 3));
        const QString path = state.data.file(QStringLiteral("Resistor.OND"));
        EXPECT_TRUE(Files::writeAtomically(path, comp.fileBytes()));
        return path;
    }

    // Plain pointers to the objects the current tool is holding. Ownership stays with the tool, so
    // they are to be read before the next click or cancel.
    std::vector<ZeSuperObjet*> pending()
    {
        std::vector<ZeSuperObjet*> objects;
        for (const auto& object : tool().ObjetsEnAttente)
            objects.push_back(object.get());
        return objects;
    }
};

TEST_F(InsertionTest, LayersMatchByNameNumbersAreClearedAndTheLinkStays)
{
    // Against the component's list, "Top copper" matches in another letter case and "Bottom
    // copper" sits at 1 instead of 3, while "Bottom parts" and "Silk" have no match and go to the
    // end, at 4 and 5.
    nameLayers(doc, { "Edges", "Bottom copper", "TOP COPPER", "Top parts" });
    const QString path = writeComponent();
    errors.shown.clear();
    window.AjouterComposant(path);

    ASSERT_TRUE(window.tools().CurrentAction);
    EXPECT_EQ(window.lastComponentPath(), path);
    ASSERT_EQ(doc.Couches.size(), 6u);
    EXPECT_EQ(doc.Couches[4].Nom, "Bottom parts");
    EXPECT_EQ(doc.Couches[5].Nom, "Silk");
    EXPECT_EQ(errors.reported(),
        "3 : This Layer must be added in layer list : Bottom parts\n"
        "3 : This Layer must be added in layer list : Silk\n");

    const std::vector<ZeSuperObjet*> objects = pending();
    ASSERT_EQ(objects.size(), 3u);
    auto* outer = dynamic_cast<ZeEnsemble*>(objects[1]);
    ASSERT_NE(outer, nullptr);
    ASSERT_EQ(outer->SousObjets.size(), 2u);
    auto* inner = dynamic_cast<ZeEnsemble*>(outer->SousObjets[0].get());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Infos, QStringList { "R1" });
    EXPECT_EQ(outer->Infos, QStringList { "10k" });
    auto* link = dynamic_cast<ZeLien*>(inner->SousObjets[0].get());
    ASSERT_NE(link, nullptr);
    // Each view's page origin is now at (0, 0).
    EXPECT_EQ(QPoint(link->XSchem, link->YSchem), QPoint(2000, 2000));
    EXPECT_EQ(QPoint(link->XRout, link->YRout), QPoint(1000, 2000));
    EXPECT_EQ(inner->SousObjets[1]->Couche_R, 2) << "Top copper";
    EXPECT_EQ(outer->SousObjets[1]->Couche_R, 5) << "Silk";
    // Layer 3 in the component's file, renumbered to the place the same name has in this document.
    EXPECT_EQ(objects[2]->Couche_R, 1) << "Bottom copper";
    for (ZeSuperObjet* object : objects) {
        EXPECT_EQ(object->MonDoc, &doc);
        std::vector<int32_t> numeros;
        // Goes into the nested groups too: the link's 9 and the pads' -4 must have become 0, not
        // only the numbers of the top-level objects.
        allNumbers(*object, numeros);
        EXPECT_EQ(numeros, std::vector<int32_t>(numeros.size(), 0));
    }
}

// A component whose file puts its origins far outside 32 bits is placed
// with its origins brought into range, the shift to them saturated.
TEST_F(InsertionTest, AComponentWithFarOriginsIsPlacedWithinRange)
{
    Class_Document comp;
    comp.SetOrigine(-1111111111, -1111111111, View::Schematic);
    comp.SetOrigine(-1111111111, -1111111111, View::Board);
    comp.Objets.push_back(padItem(comp, 0, 0, 0));
    QByteArray bytes = comp.fileBytes();
    // Two coordinates for each of two origins. The count makes sure that the replacement below
    // touches the origins and nothing else.
    ASSERT_EQ(bytes.count("-1111111111"), 4);
    // The new number has eleven characters like the old one, so the other bytes keep their places.
    // It is below the 32-bit minimum of -2147483648.
    bytes.replace("-1111111111", "-3000000000");
    const QString path = state.data.file(QStringLiteral("Far.OND"));
    ASSERT_TRUE(Files::writeAtomically(path, bytes));
    errors.shown.clear();
    window.AjouterComposant(path);

    ASSERT_TRUE(window.tools().CurrentAction);
    const std::vector<ZeSuperObjet*> objects = pending();
    ASSERT_EQ(objects.size(), 1u);
    const auto& pad = static_cast<const ZeRoutageRond&>(*objects[0]);
    // The origin is brought up to -2147483648. Moving that to 0 takes a shift of 2147483648, one
    // more than fits, so the shift stops at 2147483647 and the pad, drawn at 0, lands there.
    EXPECT_EQ(QPoint(pad.X, pad.Y), QPoint(2147483647, 2147483647));
    EXPECT_EQ(errors.reported(), "");
}

TEST_F(InsertionTest, TheSamePartIsPlacedAgainAndAgain)
{
    // With this set, a placement is followed at once by the next copy of the same part, so a tool
    // is still in progress at the start of each turn.
    globals.set(Variables::RafaleDeModules, true);
    // At 1000 a single click completes a placement; at 500, as in the tests by clicks further
    // down, each view takes its own press.
    window.Set_Proportion(1000);
    window.AjouterComposant(writeComponent());
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(window.tools().CurrentAction) << i;
        click(20000 * (i + 1), 10000);
    }
    // Drops the copy that is waiting for a fourth click, which leaves 3 x 3 objects in the
    // document.
    window.Action_Preparer(ToolCode::CancelTool);
    ASSERT_EQ(doc.Objets.size(), 9u);
    // Every copy is its own: the links of the three placements stay apart.
    std::vector<QPoint> linkList;
    // Each placement adds three objects with the group second, so the groups are at 1, 4 and 7.
    for (size_t i = 1; i < doc.Objets.size(); i += 3) {
        auto* outer = dynamic_cast<ZeEnsemble*>(doc.Objets[i].get());
        ASSERT_NE(outer, nullptr);
        auto* link = dynamic_cast<ZeLien*>(dynamic_cast<ZeEnsemble&>(*outer->SousObjets[0]).SousObjets[0].get());
        linkList.push_back({ link->XSchem, link->YSchem });
    }
    // The link lies (2000, 2000) from the part's origin, so the click at (20000, 10000) puts it at
    // (22000, 12000), and the next two follow at steps of 20000.
    EXPECT_EQ(linkList, (std::vector<QPoint> { { 22000, 12000 }, { 42000, 12000 }, { 62000, 12000 } }));
}

// The report names the component's file and says why.
TEST_F(InsertionTest, AFileThatCannotBeOpenedOrReadChangesNothing)
{
    QByteArray whole;
    ASSERT_TRUE(Files::readAll(writeComponent(), whole));
    // Ten bytes short, so the file can be opened but its reading fails.
    state.data.write(QStringLiteral("Damaged.OND"), whole.left(whole.size() - 10));
    const struct {
        const char* name;
        const char* report; // the path follows
        const char* reason; // the byte follows for a damaged file
    } cases[] = {
        { "Missing.OND", "Erreur in Opening component file\u00A0! ", " : No such file or directory" },
        { "Damaged.OND", "Error in reading file. ", " : Corrupted file. Call the Police. " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = state.data.file(QString::fromLatin1(c.name));
        // A path and a tool are set beforehand, so that a failed insertion that altered either
        // would show.
        window.setLastComponentPath(QStringLiteral("/before.OND"));
        window.Action_Preparer(ToolCode::Track);
        errors.shown.clear();
        window.AjouterComposant(path);
        EXPECT_EQ(window.lastComponentPath(), QStringLiteral("/before.OND"));
        ASSERT_TRUE(window.tools().CurrentAction);
        EXPECT_EQ(tool().Code, ToolCode::Track);
        ASSERT_FALSE(errors.shown.empty());
        // Only the beginning is compared, as the report on the damaged file goes on with a byte
        // position. The texts are read as UTF-8 because one holds a no-break space.
        EXPECT_TRUE(
            errors.shown.back().first.startsWith(QString::fromUtf8(c.report) + path + QString::fromUtf8(c.reason)))
            << errors.reported();
    }
}

// The clipboard outlives the document copied from; each paste is its own.
class ClipboardTest : public InsertionTest {
public:
    // The clipboard is shared by the whole program, so it is emptied before and after each test:
    // objects left in it would reach the next one.
    ClipboardTest() { Variables::ObjetsCopier.clear(); }
    ~ClipboardTest() override { Variables::ObjetsCopier.clear(); }

    void copyThenClose()
    {
        auto source = std::make_unique<Class_Document>();
        Window_Document docWindow { *source };
        source->MyWindow = &docWindow;
        source->Objets.push_back(std::make_unique<ZeLogiqueRond>(5000, 9000, 8000, 12000, source.get()));
        source->Objets.push_back(std::make_unique<ZeLogiqueRond>(7000, 3000, 9000, 4000, source.get()));
        source->Objets.push_back(padItem(*source, 4000, 6000, 4));
        for (const auto& object : source->Objets)
            object->CalcMinMax();
        source->Selectionner_Tout(true, true);
        docWindow.Selection_Copier();
        // The window is a local that is destroyed before the document, so the document must let go
        // of it first.
        source->MyWindow = nullptr;
    }
};

TEST_F(ClipboardTest, CopyLaysEachViewAtTheOriginAndSurvivesTheSourceClosing)
{
    copyThenClose();
    const auto& copy = Variables::ObjetsCopier;
    ASSERT_EQ(copy.size(), 3u);
    // The two schematic circles have (5000, 3000) as their common corner, x from the first and y
    // from the second. Taking it away puts the first at (0, 6000) and the second at (2000, 0).
    EXPECT_EQ(QRect(QPoint(copy[0]->XLMin, copy[0]->YLMin), QPoint(copy[0]->XLMax, copy[0]->YLMax)),
        QRect(QPoint(0, 6000), QPoint(3000, 9000)));
    EXPECT_EQ(QPoint(copy[1]->XLMin, copy[1]->YLMin), QPoint(2000, 0));
    // The board view has its own shift: the pad, alone there at (4000, 6000), comes to (0, 0)
    // whatever the schematic needed.
    EXPECT_EQ(QPoint(copy[2]->XRMin, copy[2]->YRMin), QPoint(0, 0));
    for (const auto& clone : copy)
        EXPECT_EQ(clone->MonDoc, nullptr);
}

TEST_F(ClipboardTest, PasteIntoADocumentWithFewerLayersTwice)
{
    copyThenClose();
    nameLayers(doc, { "Edges", "Top parts", "Top copper" });
    // Arming and cancelling leaves this tool as the last one used, which the paste must not
    // replace.
    window.Action_Preparer(ToolCode::SchematicLine);
    window.Action_Preparer(ToolCode::CancelTool);
    for (int32_t times = 0; times < 2; ++times) {
        window.Objets_Coller();
        ASSERT_TRUE(window.tools().CurrentAction);
        EXPECT_EQ(window.tools().DerniereAction, ToolCode::SchematicLine) << "Space brings back the tool used before";
        EXPECT_EQ(tool().ObjetsEnAttente.size(), 3u);
        // Nothing is schematic-only here, so the board view must take the part too.
        window.Set_Proportion(1000);
        click(10000, 10000);
        window.Action_Preparer(ToolCode::CancelTool);
    }
    ASSERT_EQ(doc.Objets.size(), 6u);
    // A paste clones the clipboard's objects and leaves them there, which is what makes the second
    // round possible.
    EXPECT_EQ(Variables::ObjetsCopier.size(), 3u);
    // The pad was copied from layer 4, and this document's layers end at 2, so that is where it
    // goes.
    for (const auto& object : doc.Objets) {
        EXPECT_EQ(object->MonDoc, &doc);
        if (object->Schema)
            EXPECT_EQ(object->Couche_L, 1) << "the current sheet";
        else
            EXPECT_EQ(object->Couche_R, 2) << "a layer the target lacks becomes its last";
    }
    EXPECT_NE(doc.Objets[0].get(), doc.Objets[3].get());
}

TEST_F(ClipboardTest, CopyWithNothingSelectedEmptiesTheClipboardAndPasteDoesNothing)
{
    copyThenClose();
    // The document of this window has no selection, so the copy replaces the three objects with
    // none.
    window.Selection_Copier();
    EXPECT_TRUE(Variables::ObjetsCopier.empty());
    // A tool in progress shows whether the empty paste disturbs anything.
    window.Action_Preparer(ToolCode::Track);
    window.Objets_Coller();
    ASSERT_TRUE(window.tools().CurrentAction);
    EXPECT_EQ(tool().Code, ToolCode::Track);
}

TEST_F(InsertionTest, VSwitchesTheTrackSideOnlyDuringTheTrackTool)
{
    // Gives layer 3 another side; the work is expected to go on at layer 2 after the switch.
    doc.Couches[3].Couche_Miroire = 2;
    window.Action_Preparer(ToolCode::Track);
    click(1000, 1000);
    click(3000, 1000);
    // The pointer moves without a click: the switch itself must end the track here and put the via
    // at (5000, 1000).
    move(5000, 1000);
    window.ChangerCotePiste();

    ASSERT_EQ(doc.Objets.size(), 2u);
    auto* via = dynamic_cast<ZeRoutagePastille*>(doc.Objets[1].get());
    ASSERT_NE(via, nullptr);
    EXPECT_EQ(QPoint((via->XRMin + via->XRMax) / 2, (via->YRMin + via->YRMax) / 2), QPoint(5000, 1000));
    // The box is computed afresh before it is read, as the track's end has moved since it was
    // begun.
    doc.Objets[0]->CalcMinMax();
    EXPECT_GE(doc.Objets[0]->XRMax, 5000) << "the track ends at the pointer";
    EXPECT_EQ(doc.RoutageCoucheDeTravail, 2);
    ASSERT_TRUE(window.tools().CurrentAction);
    EXPECT_EQ(tool().Code, ToolCode::Track);
    EXPECT_EQ(tool().NextAction, 1) << "the new track has its first point";
    doc.Annuler();
    EXPECT_TRUE(doc.Objets.empty()) << "one undo takes the track and the via";
}

TEST_F(InsertionTest, VDuringAPasteOrADelayedActionDoesNothing)
{
    // Each entry brings the tools to a state in which the switch must do nothing. The first leaves
    // Track as the last tool used while a paste is in progress, so a look at the last tool alone
    // would not be enough.
    const std::function<void()> arm[] = {
        [&] {
            window.Action_Preparer(ToolCode::Track);
            window.Action_Preparer(ToolCode::CancelTool);
            Variables::ObjetsCopier.push_back(std::make_unique<ZeLogiqueRond>(0, 0, 10, 10, nullptr));
            window.Objets_Coller();
            // The paste works on its own copies, so the shared clipboard can be emptied at once;
            // this fixture does not do it at the end.
            Variables::ObjetsCopier.clear();
        },
        [&] { window.Action_Preparer(ToolCode::BevelCorner); },
    };
    for (const auto& armed : arm) {
        armed();
        ASSERT_TRUE(window.tools().CurrentAction);
        // The address is compared afterwards, so a replacement by another action of the same kind
        // would be noticed too.
        const ActionClass* beforeEdit = window.tools().CurrentAction.get();
        const int32_t layerNumber = doc.RoutageCoucheDeTravail;
        window.ChangerCotePiste();
        EXPECT_EQ(window.tools().CurrentAction.get(), beforeEdit);
        EXPECT_TRUE(doc.Objets.empty());
        EXPECT_EQ(doc.RoutageCoucheDeTravail, layerNumber);
        window.Action_Preparer(ToolCode::CancelTool);
    }
}

TEST_F(InsertionTest, NetSearchByMarkerAndByName)
{
    doc.Electric_Potentiels.emplace_back(1007, QString());
    doc.Electric_Potentiels.emplace_back(12, QStringLiteral("VCC"));
    // Two nets share the name, and the first in the list, 12, is the one found.
    doc.Electric_Potentiels.emplace_back(13, QStringLiteral("VCC"));
    // The rows run in turn on one document, so the -1 for an unknown name has to replace the 12 of
    // the row before it.
    const std::pair<QString, int32_t> caseRow[] = {
        { QStringLiteral("\u25CA 1007"), 1007 },
        { QStringLiteral("VCC"), 12 },
        { QStringLiteral("GND"), -1 },
    };
    for (const auto& [texte, net] : caseRow) {
        window.ChercherPotentiel(texte);
        EXPECT_EQ(doc.Potentiel_a_Montrer, net) << texte.toStdString();
    }
    errors.shown.clear();
    // The marker calls for a number; with none after it the search ends at -1 and reports the
    // failure.
    window.ChercherPotentiel(QStringLiteral("\u25CA x"));
    EXPECT_EQ(doc.Potentiel_a_Montrer, -1);
    EXPECT_EQ(errors.reported(), "3 : No defined electric level !\n");
}

TEST_F(InsertionTest, AHandleLookupThatFindsNothingClearsTheLastOne)
{
    doc.Objets.push_back(padItem(doc, 10000, 10000, 2));
    doc.Selectionner_Tout(false, true);
    window.pointer().SourisX2 = 10000;
    window.pointer().SourisY2 = 10000;
    ASSERT_TRUE(window.Selection_GetCliqued_Poignee(View::Board));
    ASSERT_NE(window.handleGrabbed(), nullptr);
    EXPECT_EQ(QPoint(window.handleGrabbed()->X, window.handleGrabbed()->Y), QPoint(10000, 10000));
    // Only x changes: (50000, 10000) is far from the pad, and the handle found by the first lookup
    // must not stay behind.
    window.pointer().SourisX2 = 50000;
    EXPECT_FALSE(window.Selection_GetCliqued_Poignee(View::Board));
    EXPECT_EQ(window.handleGrabbed(), nullptr);
}

TEST_F(InsertionTest, ArrowKeysMoveByAStepOrAFractionOfIt)
{
    // With Shift down the step is divided by this: 2000 / 3 gives 666 in whole numbers.
    globals.set(Variables::NmbPasTranslation, 3);
    window.Swap(View::Board);
    window.canvas(View::Board).setUnite_Pas(2000);
    // Nothing selected: nothing changes, and Undo still takes back the edit
    // before, the pad's placing.
    doc.Annuler_Sauver();
    doc.Objet_Ajouter(std::make_unique<ZeRoutagePastille>(10000, 10000, &doc), true);
    window.Selection_Translater_pas_unique(1, 0);
    EXPECT_FALSE(doc.Modifie());
    doc.Annuler();
    // Had the empty move taken a snapshot, the undo would have used that one up and the pad would
    // still be here.
    EXPECT_EQ(doc.NmbOBJTot(), 0);

    doc.Objet_Ajouter(std::make_unique<ZeRoutagePastille>(10000, 10000, &doc), true);
    doc.Selectionner_Tout(false, true);
    const QPoint startValue(doc.Objets[0]->XRMin, doc.Objets[0]->YRMin);
    // The expected offsets add up from row to row: 2000, then 2000 + 666 = 2666, then back to
    // 2000, then 2000 in y as well.
    const struct {
        int32_t kx, ky;
        bool shift;
        QPoint expected;
    } caseRow[] = {
        { 1, 0, false, { 2000, 0 } },
        { 1, 0, true, { 2666, 0 } },
        { -1, 0, true, { 2000, 0 } },
        { 0, 1, false, { 2000, 2000 } },
    };
    for (const auto& c : caseRow) {
        Keyboard::setKeyDown(Keyboard::Shift, c.shift);
        window.Selection_Translater_pas_unique(c.kx, c.ky);
        EXPECT_EQ(QPoint(doc.Objets[0]->XRMin, doc.Objets[0]->YRMin) - startValue, c.expected);
    }
    Keyboard::reset();
    EXPECT_TRUE(doc.Modifie());
    // Each move took its own snapshot: Undo takes back the last one only.
    doc.Annuler();
    EXPECT_EQ(QPoint(doc.Objets[0]->XRMin, doc.Objets[0]->YRMin) - startValue, QPoint(2000, 0));
}

// Twenty parts of different sizes placed by themselves in each view: rows
// wrap at the page width and no two boxes overlap.
TEST_F(InsertionTest, AutomaticPlacementOfTwentyPartsWrapsWithoutOverlap)
{
    globals.set(Variables::EcartAutoPlace, 2540);
    for (const View side : { View::Schematic, View::Board }) {
        SCOPED_TRACE(side == View::Schematic ? "schematic" : "board");
        // The second view starts from an empty document, with the selection emptied along with the
        // objects.
        doc.Objets.clear();
        doc.ObjetsSelectionnes.clear();
        const ClassPage* page = window.canvas(side).MaPage;
        ASSERT_NE(page, nullptr);
        const int32_t widthValue = page->SizeH;
        std::vector<QRect> boxes;
        for (int32_t i = 0; i < 20; ++i) {
            // Each part is at least about a seventh of the page wide, so twenty cannot share one
            // row. The heights run 5000, 8000, 11000, 14000 and round again, so a new row has to
            // clear the tallest part of the one above, not just the last.
            const int32_t w = widthValue / 7 + 1000 * i;
            const int32_t h = 5000 + 3000 * (i % 4);
            std::vector<std::unique_ptr<ZeSuperObjet>> objects;
            if (side == View::Schematic)
                objects.push_back(std::make_unique<ZeLogiqueRond>(-3000, -2000, w - 3000, h - 2000, &doc));
            else
                objects.push_back(padItem(doc, 0, 0, 2));
            // A board part is two items with the same corner (-3000, -2000), which the placing has
            // to move as one. The larger is added last, and its box stands for the whole part.
            if (side == View::Board) {
                auto& roundItem = dynamic_cast<ZeRoutageRond&>(*objects.back());
                roundItem.Translater(-3000, -2000, View::Board);
                objects.push_back(std::make_unique<ZeRoutageRond>(-3000, -2000, w - 3000, h - 2000, &doc));
            }
            for (const auto& object : objects)
                object->CalcMinMax();
            // Read before the call, which moves it on to the place of the next part.
            const int32_t nextX = side == View::Schematic ? doc.X_NextComp_SCH : doc.X_NextComp_PCB;
            window.tools().Placer_Composant_Auto(objects, side);
            const ZeSuperObjet& big = *objects.back();
            // QRect counts its right and bottom edges as inside, so 1 is taken off and boxes that
            // only touch do not intersect.
            const QRect boxRect = side == View::Schematic
                ? QRect(QPoint(big.XLMin, big.YLMin), QPoint(big.XLMax - 1, big.YLMax - 1))
                : QRect(QPoint(big.XRMin, big.YRMin), QPoint(big.XRMax - 1, big.YRMax - 1));
            EXPECT_EQ(boxRect.left(), nextX);
            EXPECT_LE(boxRect.left(), widthValue) << "a part starts on the page";
            for (const QRect& otherView : boxes)
                EXPECT_FALSE(boxRect.intersects(otherView)) << i;
            boxes.push_back(boxRect);
            for (auto& object : objects)
                doc.Objet_Ajouter(std::move(object), false);
        }
        // No part is higher than 14000, so a single row would not bring the next place beyond
        // 30000.
        EXPECT_GT(side == View::Schematic ? doc.Y_NextComp_SCH : doc.Y_NextComp_PCB, 30000) << "several rows";
    }
}

namespace {

// A pointer event in one view of the placing test: a move or a press, at a
// pixel of the view (a pixel is 127 µm).
struct PointerEvent {
    // True for the schematic view, false for the board.
    bool schematic;
    bool press;
    int32_t x;
    int32_t y;
};

struct PlacingCase {
    // Becomes part of the test's name, so it must be unique in the table and use only characters
    // GoogleTest accepts there.
    const char* name;
    std::vector<PointerEvent> events;
};

// GoogleTest prints a case through this instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const PlacingCase& c)
{
    return out << c.name;
}

} // namespace

class PlacingByClicks : public InsertionTest, public ::testing::WithParamInterface<PlacingCase> { };

// Wherever the pointer went before, each view's part lands at the press made
// in that view, whichever view is pressed first; the prompt after the first
// press names the view left.
TEST_P(PlacingByClicks, EachViewsPartLandsWhereThatViewWasPressed)
{
    // With this off, the points expected below come from the grid alone.
    globals.set(Variables::AttiranceObj, false);
    window.Set_Proportion(500);
    for (const View side : { View::Schematic, View::Board }) {
        window.canvas(side).setZoom(100);
        // With the edges at 0, a pixel times 127 is the position in µm. Pixel 100 gives 12700,
        // nearest to 12000 on a grid of 2000; pixel 40 gives 5080, nearer to 6000 than to 4000.
        window.canvas(side).setEdges(0, 0);
    }
    window.Swap(View::Schematic);
    window.AjouterComposant(writeComponent());
    ASSERT_TRUE(window.tools().CurrentAction);
    ASSERT_EQ(window.CoteActif(), View::Schematic) << "the schematic was active: its part goes first";
    int presses = 0;
    for (const PointerEvent& event : GetParam().events) {
        const CanvasPointer pointer { event.x, event.y };
        Canvas_Etendu& view = window.canvas(event.schematic ? View::Schematic : View::Board);
        if (!event.press) {
            view.Event_MouseMove(pointer);
            continue;
        }
        view.Event_MouseDown(pointer);
        // Only the first press leaves a view still to be served, so the turn and the prompt are
        // checked once.
        if (++presses == 1) {
            EXPECT_EQ(window.CoteActif(), event.schematic ? View::Board : View::Schematic) << "the other view's turn";
            EXPECT_EQ(status.current,
                event.schematic ? "Click on PCB to place the component."
                                : "Click on  the scheme to place the component.");
        }
    }
    ASSERT_FALSE(window.tools().CurrentAction) << "placed in both views";
    ASSERT_EQ(doc.Objets.size(), 3u);
    auto* outer = dynamic_cast<ZeEnsemble*>(doc.Objets[1].get());
    ASSERT_NE(outer, nullptr);
    auto* link = dynamic_cast<ZeLien*>(dynamic_cast<ZeEnsemble&>(*outer->SousObjets[0]).SousObjets[0].get());
    ASSERT_NE(link, nullptr);
    // The schematic press at pixel (100, 40) is (12700, 5080) µm, on the 2 mm
    // grid (12000, 6000); the board press at (300, 200) is (38100, 25400),
    // on the 2.54 mm grid. The link lies at (2000, 2000) and (1000, 2000)
    // from the part's origins.
    EXPECT_EQ(QPoint(link->XSchem, link->YSchem), QPoint(14000, 8000));
    // 300 x 127 = 38100 and 200 x 127 = 25400 are 15 and 10 steps of 2540, so the grid leaves them
    // unchanged and only the link's (1000, 2000) is added.
    EXPECT_EQ(QPoint(link->XRout, link->YRout), QPoint(39100, 27400));
}

// Every row presses the schematic at (100, 40) and the board at (300, 200), so one set of expected
// points serves them all. The rows differ in the order of the presses and in the moves around
// them.
INSTANTIATE_TEST_SUITE_P(Table, PlacingByClicks,
    ::testing::Values(PlacingCase { "SchematicThenBoard",
                          { { true, false, 60, 60 }, { true, true, 100, 40 }, { false, false, 250, 150 },
                              { false, true, 300, 200 } } },
        PlacingCase { "BoardFirstThoughTheSchematicWasActive",
            { { true, false, 60, 60 }, { false, false, 250, 150 }, { false, true, 300, 200 }, { true, false, 10, 10 },
                { true, true, 100, 40 } } },
        PlacingCase { "PressesWithNoMoveBefore", { { false, true, 300, 200 }, { true, true, 100, 40 } } },
        PlacingCase { "TheOtherViewHoveredBeforeEachPress",
            { { false, false, 20, 20 }, { true, true, 100, 40 }, { true, false, 30, 30 },
                { false, true, 300, 200 } } }),
    [](const ::testing::TestParamInfo<PlacingCase>& info) { return std::string(info.param.name); });

// Moves over the view that is not active show where a click there would act,
// and leave the tool in progress where it follows in the active view.
TEST_F(InsertionTest, TheReadOutOfTheInactiveViewFollowsThePointer)
{
    // Records the coordinates the window shows. It is a local and the fixture's window outlives
    // it, so it is taken out again at the end.
    RecordingWindowView shell;
    window.setView(&shell);
    globals.set(Variables::AttiranceObj, false);
    globals.set(Variables::AfficherCoordonneeXY, true);
    globals.set(Variables::MesuresEnPouces, false);
    window.Set_Proportion(500);
    for (const View side : { View::Schematic, View::Board }) {
        window.canvas(side).setZoom(100);
        window.canvas(side).setEdges(0, 0);
    }
    window.Swap(View::Schematic);
    window.AjouterComposant(writeComponent());
    window.canvas(View::Schematic).Event_MouseMove({ 100, 40 });
    // The move over the schematic came first and set the tool's point to (12000, 6000). This one,
    // over the inactive board, must change the board's read-out and leave that point alone.
    window.canvas(View::Board).Event_MouseMove({ 300, 200 });
    // Builds the expected text with the program's own formatter, counting from the page's origin.
    const auto readOut = [&](View side, int32_t x, int32_t y) {
        const ClassPage& page = *window.canvas(side).MaPage;
        return Window_Document::DisplayCoordonnee(x - page.OrigineX, y - page.OrigineY);
    };
    // Index 1 holds the board's text and 0 the schematic's.
    EXPECT_EQ(shell.coordinates[1], readOut(View::Board, 38100, 25400));
    EXPECT_EQ(shell.coordinates[0], readOut(View::Schematic, 12000, 6000));
    EXPECT_EQ(QPoint(window.pointer().SourisX2, window.pointer().SourisY2), QPoint(12000, 6000))
        << "the tool's point stays";
    EXPECT_EQ(window.CoteActif(), View::Schematic);
    window.setView(nullptr);
}
