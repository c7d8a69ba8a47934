/*
 * Checks how a document's window is built, placed, fitted to its pages and destroyed, with real Qt
 * windows on real documents. The tests steer it through static hooks on FenetreDocument and the
 * maker installed in DocumentWindowFactory, and put null back afterwards, since these outlive a
 * test and would act on the next. Where the maker builds the window, it is found among the
 * application's top-level widgets by its model or its document. Some tests destroy the document
 * first and others the window, as either may go before the other.
 */
#include "CoreTestState.h"

#include "core/Classe_Preference.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/DocumentWindowFactory.h"
#include "window/Window_Document.h"
#include "window/ui/FenetreDocument.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(FenetreDocument, HasTheApplicationsMenuBarOnlyOnceTheHookIsSet)
{
    CoreTestState core;
    Class_Document document;
    QPointer<FenetreDocument> bare = new FenetreDocument(document);
    EXPECT_EQ(bare->menuWidget(), nullptr);
    delete bare.data();
    int calls = 0;
    FenetreDocument::installMenuBar = [&calls](QMainWindow& window) {
        ++calls;
        window.setMenuBar(new QMenuBar(&window));
    };
    QPointer<FenetreDocument> window = new FenetreDocument(document);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(window->menuWidget(), nullptr);
    // The hook holds a reference to the local counter, so it is removed before the test ends.
    FenetreDocument::installMenuBar = nullptr;
    delete window.data();
    // The document outlives its window here and is left with a null pointer.
    EXPECT_EQ(document.MyWindow, nullptr);
}

TEST(FenetreDocument, TheInstalledMakerGivesEachNewDocumentAWindowThatGoesWithIt)
{
    CoreTestState core;
    installDocumentWindowFactory();
    auto document = std::make_unique<Class_Document>(true);
    ASSERT_NE(document->MyWindow, nullptr);
    auto* model = static_cast<Window_Document*>(document->MyWindow);
    EXPECT_EQ(document->FileTags, model);
    document->SetName(QStringLiteral("Board"));
    QPointer<FenetreDocument> window;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* candidate = qobject_cast<FenetreDocument*>(widget); candidate && &candidate->model() == model)
            window = candidate;
    }
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Board"));
    document.reset();
    EXPECT_FALSE(window->isVisible());
    // The window is hidden at once but its deletion is a posted event; with no event loop running,
    // the test delivers it by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    DocumentWindowFactory::install(nullptr);
}

// Documents opened in their windows below a tool palette that ends 150
// pixels down the screen.
class OpenedWindows : public ::testing::Test {
protected:
    OpenedWindows()
    {
        installDocumentWindowFactory();
        FenetreDocument::basPalette = [] { return 150; };
    }
    ~OpenedWindows() override
    {
        // The documents go while the hooks are still set. The remembered place is dropped last, so
        // the next test opens its first window without one.
        documents.clear();
        FenetreDocument::basPalette = nullptr;
        DocumentWindowFactory::install(nullptr);
        Window_Document::PlacePrecedente.reset();
    }

    FenetreDocument& open()
    {
        documents.push_back(std::make_unique<Class_Document>(true));
        Class_Document& document = *documents.back();
        FenetreDocument* shown = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<FenetreDocument*>(widget);
            if (window != nullptr && window->model().document() == &document)
                shown = window;
        }
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this method
        // returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
        return *shown;
    }

    // A view is fitted when fitting it again changes nothing.
    static bool fitted(FenetreDocument& window, bool side)
    {
        Window_Document& model = window.model();
        // The zoom is read first because Zoom_Total changes it. The check itself leaves the view
        // fitted, so asking again at once tells nothing.
        const int32_t zoom = model.canvas(side).Zoom();
        model.Zoom_Total(side);
        return model.canvas(side).Zoom() == zoom;
    }

    // Declared before the documents so that it is destroyed after them.
    CoreTestState core;
    std::vector<std::unique_ptr<Class_Document>> documents;
};

TEST_F(OpenedWindows, OpenBelowThePalette)
{
    Window_Document::PlacePrecedente.reset();
    EXPECT_EQ(open().geometry().topLeft(), QPoint(173, 190));
}

// The views are fitted to their pages at the window's real size, which the
// screen makes smaller than the design size, and a view hidden at opening
// is fitted when first shown.
TEST_F(OpenedWindows, FitTheirViewsOnceTheyHaveTheirSize)
{
    FenetreDocument& window = open();
    EXPECT_TRUE(fitted(window, true));
    EXPECT_TRUE(fitted(window, false));

    Variables::Preferences = std::make_unique<Classe_Preference>(core.data.file(QStringLiteral("prefs")));
    Variables::Preferences->Val_Write(QStringLiteral("EnvPrefs"), QStringLiteral("Window proportion"), 1000);
    FenetreDocument& schematicOnly = open();
    // Needed only while the window opens: the 1000 leaves the second view hidden until
    // MasquerCanvas shows it.
    Variables::Preferences.reset();
    ASSERT_FALSE(schematicOnly.model().Onglet_Visible(false));
    schematicOnly.model().MasquerCanvas(false, false);
    ASSERT_TRUE(schematicOnly.model().Onglet_Visible(false));
    EXPECT_TRUE(fitted(schematicOnly, false));
}

// The layers palette on the left grows for the new document's layer names
// after the window is made: the window still opens beside it.
TEST(FenetreDocument, OpensBesideThePalettesOnTheLeftAsWideAsTheyHaveGrown)
{
    CoreTestState core;
    installDocumentWindowFactory();
    int32_t palettesRight = 0;
    FenetreDocument::droitePalettes = [&palettesRight] { return palettesRight; };
    Class_Document document;
    auto* window = new FenetreDocument(document);
    const int left = window->x();
    // Taken from where the window really is, so that the palettes cover its left edge by 100
    // pixels wherever it was placed.
    palettesRight = left + 100;
    window->bringToFront();
    EXPECT_EQ(window->x(), left + 100);
    EXPECT_EQ(window->model().FrameLeft, left + 100);
    FenetreDocument::droitePalettes = nullptr;
    DocumentWindowFactory::install(nullptr);
    delete window;
}

} // namespace
