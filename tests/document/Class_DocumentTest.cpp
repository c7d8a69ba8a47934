/*
 * Checks a document's basic state and its dealings with the window, the palettes and the page
 * catalogue. The tests cover the defaults of a new document, bounds-checked layer lookup, the
 * display of a net, the mapping of stored layer numbers and the ownership of page formats. Fake
 * windows and recording palettes write to a shared log, whose order shows who is told what, from
 * construction through activation to destruction. Tests that change process-wide variables hold a
 * guard object for their whole body.
 */
#include "document/Class_Document.h"
#include "core/View.h"
#include "document/Documents.h"
#include "objects/ZeSuperObjet.h"

#include "CoreTestState.h"
#include "DocumentDoubles.h"

#include <gtest/gtest.h>

namespace {

// Counts the SetGoodColor calls it receives, so a test can tell whether the document reached this
// object when the shown net changed.
class Recoloured : public ZeSuperObjet {
public:
    explicit Recoloured(Class_Document* document)
        : ZeSuperObjet(document)
    {
    }
    void SetGoodColor() override { ++recolours; }
    int recolours = 0;
};

TEST(Class_Document, NewDocumentHasOneSheetAndTheFiveLayers)
{
    const DocumentGlobalsGuard globals;
    const Class_Document doc;
    EXPECT_TRUE(Variables::AfficherPointVert);
    EXPECT_TRUE(doc.CheminFichier.isEmpty());
    EXPECT_TRUE(doc.NomDocument.isEmpty());
    EXPECT_EQ(doc.DocSauve, nullptr);
    EXPECT_EQ(doc.ListeFeuilles, QStringList { "Sheet 1" });
    EXPECT_EQ(doc.FeuilleEnCours, 0);
    EXPECT_EQ(doc.RoutageCoucheDeTravail, 0);
    EXPECT_EQ(doc.Potentiel_a_Montrer, -1);
    EXPECT_FALSE(doc.Modifie());
    EXPECT_EQ(doc.MyWindow, nullptr);
    // The mirror is the index of the layer on the other face: 1 pairs with 4, 2 with 3, and layer
    // 0 with itself, so applying it twice gives the first layer back.
    struct Expected {
        const char* name;
        QColor colour;
        int32_t type, mirror;
    };
    const Expected expected[]
        = { { "Edges and pins", QColor(0, 0, 0), 0, 0 }, { "Components on components side", QColor(0, 0, 255), 1, 4 },
              { "Copper on components side", QColor(136, 255, 0), 2, 3 },
              { "Copper on copper side", QColor(0, 136, 0), 2, 2 },
              { "Components on copper side", QColor(153, 153, 255), 1, 1 } };
    ASSERT_EQ(doc.Couches.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(doc.Couches[i].Nom, expected[i].name);
        EXPECT_EQ(doc.Couches[i].Couleur, expected[i].colour);
        EXPECT_EQ(doc.Couches[i].Type, expected[i].type);
        EXPECT_EQ(doc.Couches[i].Couche_Miroire, expected[i].mirror);
        EXPECT_TRUE(doc.Couches[i].Visible);
    }
}

TEST(Class_Document, LayerAccessIsBoundsChecked)
{
    const Class_Document doc;
    // Five layers make 0 to 4 valid; both neighbours of that range give null instead of an
    // element.
    EXPECT_EQ(doc.layerAt(4), &doc.Couches[4]);
    EXPECT_EQ(doc.layerAt(5), nullptr);
    EXPECT_EQ(doc.layerAt(-1), nullptr);
    EXPECT_EQ(doc.lastLayerIndex(), 4);
}

TEST(Class_Document, GridStepComesFromTheWindowOrTheViewDefault)
{
    Class_Document doc;
    EXPECT_EQ(doc.gridStep(View::Schematic), 2000);
    EXPECT_EQ(doc.gridStep(View::Board), 2540);
    QStringList log;
    FakeWindow window(log);
    // From here the steps come from the window: 500 and 635 replace the view defaults of 2000 and
    // 2540.
    doc.MyWindow = &window;
    EXPECT_EQ(doc.gridStep(View::Schematic), 500);
    EXPECT_EQ(doc.gridStep(View::Board), 635);
    // The window is declared after the document and dies first, so the pointer is cleared before
    // the document's destructor could use it.
    doc.MyWindow = nullptr;
}

TEST(Class_Document, ShowingANetRecoloursEverythingAndActivatesTheWindow)
{
    Class_Document doc;
    QStringList log;
    FakeWindow window(log);
    doc.MyWindow = &window;
    doc.Objets.push_back(std::make_unique<Recoloured>(&doc));
    // The lines in Objets_Cheveux are kept apart from Objets, so a recolouring that walked one
    // list would miss the other.
    doc.Objets_Cheveux.add(std::make_unique<Recoloured>(&doc));
    doc.Chercher_Potentiel(1004);
    EXPECT_EQ(doc.Potentiel_a_Montrer, 1004);
    EXPECT_EQ(static_cast<Recoloured&>(*doc.Objets[0]).recolours, 1);
    EXPECT_EQ(static_cast<const Recoloured&>(*doc.Objets_Cheveux.lines()[0]).recolours, 1);
    EXPECT_EQ(log, QStringList { "activer_Document" });
    doc.MyWindow = nullptr;
}

TEST(Class_Document, NetZeroIsRefused)
{
    Class_Document doc;
    doc.Objets.push_back(std::make_unique<Recoloured>(&doc));
    RecordingErrorDisplay errors;
    // Net 0 is refused before the state changes: the shown net stays -1, its value in a new
    // document, and the object is not recoloured.
    doc.Chercher_Potentiel(0);
    const std::string reported = errors.reported();
    EXPECT_NE(reported.find("3 : No defined electric level !"), std::string::npos) << reported;
    EXPECT_EQ(doc.Potentiel_a_Montrer, -1);
    EXPECT_EQ(static_cast<Recoloured&>(*doc.Objets[0]).recolours, 0);
}

TEST(Class_Document, StoredLayerMapping)
{
    Class_Document doc;
    // The position is the stored number, the value the document's layer: stored 1 gives 3 and
    // stored 2 gives 1.
    doc.Correspondance_Couche = { 0, 3, 1 };
    EXPECT_EQ(doc.storedLayerIndex(1), 3);
    EXPECT_EQ(doc.storedLayerIndex(2), 1);
    doc.Correspondance_Couche.clear();
    EXPECT_EQ(doc.storedLayerIndex(0), 0);
    RecordingErrorDisplay errors;
    // With the table empty, these numbers give layer 0. One report is made until the next reset:
    // -4 appears, 9 stays silent, and 8 is reported because resetReadReports came in between.
    EXPECT_EQ(doc.storedLayerIndex(-4), 0);
    EXPECT_EQ(doc.storedLayerIndex(9), 0);
    doc.resetReadReports();
    EXPECT_EQ(doc.storedLayerIndex(8), 0);
    const std::string reported = errors.reported();
    EXPECT_NE(reported.find("exist : -4"), std::string::npos) << reported;
    EXPECT_EQ(reported.find("exist : 9"), std::string::npos) << reported;
    EXPECT_NE(reported.find("exist : 8"), std::string::npos) << reported;
}

// Neither default page is in the catalogue: both views get the built-in page.
TEST(Class_Document, PagesWithoutCatalogueEntryAreTheBuiltInPage)
{
    const DocumentGlobalsGuard globals;
    Variables::PageL_Default = QStringLiteral("A4 H");
    const Class_Document doc;
    for (const ClassPage* page : { doc.PageL.get(), doc.PageR.get() }) {
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Name, QStringLiteral("None"));
        EXPECT_EQ(page->SizeH, 20000);
        EXPECT_EQ(page->SizeV, 10000);
        EXPECT_EQ(page->OrigineX, 10000);
        EXPECT_EQ(page->OrigineY, 5000);
        EXPECT_TRUE(page->Orientation_Paysage);
    }
    // Two separate objects, so a change to one view's page cannot reach the other.
    EXPECT_NE(doc.PageL.get(), doc.PageR.get());
}

TEST(Class_Document, PagesFromTheCatalogueAreTheDocumentsOwnCopies)
{
    const DocumentGlobalsGuard globals;
    // Two entries share the name "A4 H"; the 1 by 1 one comes first, so a search stopping at the
    // first match would give width 1.
    Variables::PagesList.push_back(std::make_unique<ClassPage>(1, 1, 0, 0, true, QStringLiteral("A4 H")));
    Variables::PagesList.push_back(std::make_unique<ClassPage>(297000, 210000, 5, 6, false, QStringLiteral("A4 H")));
    Variables::PagesList.push_back(std::make_unique<ClassPage>(100000, 160000, 0, 0, true, QStringLiteral("100x160")));
    Variables::PageL_Default = QStringLiteral("A4 H");
    Variables::PageR_Default = QStringLiteral("100x160");
    const Class_Document doc;
    int32_t width = 0;
    int32_t height = 0;
    doc.Get_PageSize(width, height, View::Schematic);
    EXPECT_EQ(width, 297000) << "the last entry of that name";
    EXPECT_EQ(height, 210000);
    EXPECT_FALSE(doc.PageL->Orientation_Paysage);
    doc.Get_PageSize(width, height, View::Board);
    EXPECT_EQ(width, 100000);
    EXPECT_EQ(height, 160000);
    Variables::PagesList[1]->SizeH = 7;
    EXPECT_EQ(doc.PageL->SizeH, 297000) << "a later change to the catalogue does not reach the document";
}

// A document made is not yet the current one: its window is activated, the
// palettes are left as they are until it is current.
TEST(Class_Document, WindowAndForTheCurrentDocumentOpenPalettesAreActivatedInOrder)
{
    const DocumentGlobalsGuard globals;
    QStringList log;
    RecordingPalettes palettes(log);
    FakeWindow window(log);
    Class_Document* asked = nullptr;
    // Must be installed before the document is built, as the constructor asks it for the window.
    // The variables it captures outlive the document, which lives in the inner block.
    DocumentWindowFactory::install([&](Class_Document& document) {
        asked = &document;
        log << "window made";
        return &window;
    });
    Variables::Voir_Fen_Layer = true;
    Variables::Voir_Fen_Potentiel = true;
    {
        Class_Document doc(true);
        EXPECT_EQ(asked, &doc);
        EXPECT_EQ(doc.MyWindow, &window);
        EXPECT_EQ(log, QStringList({ "window made", "activer_Document" }));
        log.clear();
        // Logs currentDocumentChanged; Activer then adds the layer palette, the net palette and
        // the window, in that order.
        Variables::setCurrentDocument(&doc);
        doc.Activer();
        EXPECT_EQ(log,
            QStringList({ "currentDocumentChanged", "RefaireListe 1 sheets, sheet 0, 5 layers, layer 0", "GenererLIste",
                "activer_Document" }));
        log.clear();
        // A closed palette is skipped, and the rest keep their order.
        Variables::Voir_Fen_Layer = false;
        doc.Activer();
        EXPECT_EQ(log, QStringList({ "GenererLIste", "activer_Document" }));
        log.clear();
    }
    // Written by the destructor at the end of the block: the palettes lose the document before its
    // window closes.
    EXPECT_EQ(log, QStringList({ "currentDocumentChanged", "Close" }));
}

// The palettes act on the document they are told is current; one that goes
// leaves them none, as it leaves the program none.
TEST(Class_Document, TheCurrentDocumentIsToldToThePalettesAndClearedWhenItGoes)
{
    const DocumentGlobalsGuard globals;
    // On the heap so that it can be destroyed in mid-test while second lives on.
    auto first = std::make_unique<Class_Document>();
    Class_Document second;
    Variables::setCurrentDocument(first.get());
    EXPECT_EQ(DocumentPalettes::document(), first.get());
    first.reset();
    EXPECT_EQ(DocumentPalettes::document(), nullptr);
    EXPECT_EQ(Variables::CurrentDocument, nullptr);
    Variables::setCurrentDocument(&second);
    EXPECT_EQ(DocumentPalettes::document(), &second);
    Variables::setCurrentDocument(nullptr);
}

TEST(Class_Document, WindowlessDocumentActivatesOnlyThePalettes)
{
    const DocumentGlobalsGuard globals;
    QStringList log;
    RecordingPalettes palettes(log);
    FakeWindow window(log);
    // The factory is ready, yet a document built with false does not get a window from it.
    DocumentWindowFactory::install([&](Class_Document&) { return &window; });
    Variables::Voir_Fen_Layer = true;
    {
        Class_Document doc(false);
        EXPECT_EQ(doc.MyWindow, nullptr);
        doc.SetName(QStringLiteral("Board"));
        doc.SetPage(ClassPage(1000, 2000, 0, 0, true, QString()), View::Schematic);
        EXPECT_EQ(doc.NomDocument, QStringLiteral("Board"));
        Variables::setCurrentDocument(&doc);
        // Drops the notice from setCurrentDocument, so the currentDocumentChanged expected below
        // comes from the document's destruction. No Close follows, as there is no window.
        log.clear();
        doc.Activer();
    }
    EXPECT_EQ(log, QStringList({ "RefaireListe 1 sheets, sheet 0, 5 layers, layer 0", "currentDocumentChanged" }));
}

TEST(Class_Document, NameAndPageReachTheWindow)
{
    const DocumentGlobalsGuard globals;
    QStringList log;
    FakeWindow window(log);
    DocumentWindowFactory::install([&](Class_Document&) { return &window; });
    Class_Document doc(true);
    // Removes the entry left by the activation during construction.
    log.clear();
    doc.SetName(QStringLiteral("Amplifier"));
    EXPECT_EQ(doc.NomDocument, QStringLiteral("Amplifier"));
    ClassPage page(297000, 210000, 1, 2, true, QStringLiteral("A4 H"));
    doc.SetPage(page, View::Board);
    EXPECT_EQ(log, QStringList({ "setTitle Amplifier", "setCanvasPage 0" }));
    EXPECT_EQ(window.pageR, doc.PageR.get()) << "the canvas draws the document's own page";
    EXPECT_NE(doc.PageR.get(), &page);
    page.SizeH = 5;
    int32_t width = 0;
    int32_t height = 0;
    doc.Get_PageSize(width, height, View::Board);
    EXPECT_EQ(width, 297000) << "the page given is copied, not shared";
    EXPECT_EQ(height, 210000);
    doc.Get_PageSize(width, height, View::Schematic);
    EXPECT_EQ(width, 20000) << "the other view keeps its page";
    doc.MyWindow = nullptr;
}

// The document's page frame goes through the text form the file stores.
TEST(Class_Document, PageFrameThroughItsTextForm)
{
    const DocumentGlobalsGuard globals;
    Class_Document doc;
    // Lines end with a carriage return. Of the name line "Euro" is kept, the part before the
    // second " : ". The text has no orientation line, and the page reads back with
    // Orientation_Paysage true.
    doc.SetPage(ClassPage(QStringLiteral("New page\rname : Euro : 100x160\rsize H : 160000\rsize V : 100000\r"
                                         "origin X : -3\rorigin Y : 4\r")),
        View::Board);
    const ClassPage back(doc.PageR->Export());
    EXPECT_EQ(back.Name, QStringLiteral("Euro"));
    EXPECT_EQ(back.SizeH, 160000);
    EXPECT_EQ(back.SizeV, 100000);
    EXPECT_EQ(back.OrigineX, -3);
    EXPECT_EQ(back.OrigineY, 4);
    EXPECT_TRUE(back.Orientation_Paysage);
}

} // namespace
