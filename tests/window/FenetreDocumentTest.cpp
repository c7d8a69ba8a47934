#include "CoreTestState.h"

#include "document/Class_Document.h"
#include "document/DocumentWindowFactory.h"
#include "window/Window_Document.h"
#include "window/ui/FenetreDocument.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>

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
    FenetreDocument::installMenuBar = nullptr;
    delete window.data();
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    DocumentWindowFactory::install(nullptr);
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
    palettesRight = left + 100;
    window->show();
    EXPECT_EQ(window->x(), left + 100);
    EXPECT_EQ(window->model().FrameLeft, left + 100);
    FenetreDocument::droitePalettes = nullptr;
    DocumentWindowFactory::install(nullptr);
    delete window;
}

} // namespace
