#include "AppTestState.h"
#include "core/View.h"

#include "DocumentTestAccess.h"
#include "palettes/DocumentsPaletteActions.h"
#include "ports/DocumentWindowFactory.h"
#include "window/Window_Document.h"
#include "window/ui/CanvasWidget.h"
#include "window/ui/DocumentMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

DocumentMainWindow* windowOf(const Class_Document* document)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<DocumentMainWindow*>(widget);
        if (window != nullptr && window->model().document() == document)
            return window;
    }
    return nullptr;
}

// The window a user types into: the active one, its focus on the canvas of
// the view worked in.
bool takesTheKeys(const Class_Document* document)
{
    DocumentMainWindow* window = windowOf(document);
    return window != nullptr && QApplication::activeWindow() == window
        && QApplication::focusWidget() == window->canvasWidget(window->model().CoteActif());
}

// The save question records whose window takes the keys once the window
// system has done what was asked before the question.
class AskingInFront : public ScriptedDialogs {
public:
    QString saveChanges(const QString& name) override
    {
        const auto front = [] { return qobject_cast<DocumentMainWindow*>(QApplication::activeWindow()); };
        QTest::qWaitFor([&] { return front() != nullptr && front()->windowTitle() == name; }, 2000);
        inFront << (front() != nullptr && takesTheKeys(front()->model().document()) ? front()->windowTitle()
                                                                                    : QString());
        return ScriptedDialogs::saveChanges(name);
    }

    QStringList inFront;
};

// Two documents in their windows, with the application's menu bar; the
// second, opened last, is in front.
class DocumentWindows : public ::testing::Test {
protected:
    DocumentWindows()
    {
        installDocumentWindowFactory();
        DocumentMainWindow::installMenuBarHook
            = [](QMainWindow& window) { window.setMenuBar(Menu::shared().buildMenuBar(&window)); };
        for (int i = 0; i < 2; ++i) {
            App::NouveauDocument();
            OpenDocuments::current()->Activer();
        }
        second = OpenDocuments::at(1);
        first = OpenDocuments::at(0);
        EXPECT_TRUE(QTest::qWaitFor([this] { return takesTheKeys(second); }));
    }
    // The shared menu bar's open-documents list as it was built.
    ~DocumentWindows() override
    {
        Menu::shared().removeClones(QStringLiteral("ItemDoc"));
        QAction* item = Menu::shared().action(QStringLiteral("ItemDoc"));
        item->setShortcut({});
        item->setChecked(false);
        DocumentMainWindow::installMenuBarHook = nullptr;
        DocumentWindowFactory::install(nullptr);
    }

    AppTestState app;
    AskingInFront asking;
    Class_Document* first = nullptr;
    Class_Document* second = nullptr;
};

// Every way of choosing a document that is behind another makes its window
// the one the keys go to.
TEST_F(DocumentWindows, ChoosingADocumentBringsItsWindowInFrontWithTheKeyboard)
{
    const std::pair<const char*, std::function<void()>> ways[] {
        { "Window > Open Documents", [] { Menu::shared().trigger(QStringLiteral("ItemDoc"), 0); } },
        { "Ctrl+0",
            [this] {
                QTest::keyClick(windowOf(second)->canvasWidget(View::Schematic), Qt::Key_0, Qt::ControlModifier);
            } },
        { "the documents palette", [] { DocumentsPaletteActions::activate(0); } },
    };
    for (const auto& [way, choose] : ways) {
        Menu::shared().trigger(QStringLiteral("ItemDoc"), 1);
        ASSERT_TRUE(QTest::qWaitFor([this] { return takesTheKeys(second); })) << way;
        choose();
        EXPECT_EQ(OpenDocuments::current(), first) << way;
        EXPECT_TRUE(QTest::qWaitFor([this] { return takesTheKeys(first); })) << way;
    }
}

// A quit asks about the first document with its window in front, not about
// a window left behind the other.
TEST_F(DocumentWindows, TheQuitAsksAboutADocumentWhoseWindowIsInFront)
{
    DocumentTestAccess::setModified(*first, true);
    asking.answers << QStringLiteral("Cancel");
    EXPECT_TRUE(App::_FichierQuitter_Action());
    EXPECT_EQ(asking.inFront, QStringList({ QStringLiteral("Untitled 0") }));
}

} // namespace
