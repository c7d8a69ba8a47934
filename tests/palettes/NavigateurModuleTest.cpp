/*
 * Drives the numbered component browsers with mouse clicks on their list and buttons, and checks
 * what reaches the disk, the preferences, the preview and the document's window. The fixture
 * builds a library of two categories, points the settings at it, and diverts requests to open a
 * document into a list. Tests open browsers after that setup, select a part by clicking its row,
 * then press a button that acts on the selection. The preview is one shared window, so tests
 * compare its place with the browser's. Browsers and preview outlive the test body, and the
 * fixture deletes them.
 */
#include "PaletteTestSupport.h"

#include "output_windows/FenetreAppercu.h"
#include "palettes/BoutonAvecIcone.h"
#include "palettes/NavigateurModule.h"
#include "platform/Keyboard.h"
#include "schematic/ZeLogiqueRond.h"
#include "window/AskTextDialog.h"
#include "window/Window_Document.h"
#include "window/tools/ActionClass.h"

#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Answers the name question without showing a dialog: it registers itself while it lives and
// returns what the test last put in answer. The destructor clears the registration, which would
// otherwise point at a dead local object.
class AnswerAskText : public AskTextDialog {
public:
    AnswerAskText() { AskTextDialog::install(this); }
    ~AnswerAskText() override { AskTextDialog::install(nullptr); }
    QString Ouvrir(const QString&, const QString&) override { return answer; }
    QString answer;
};

// Two categories in "Lib" of the test's data folder; "Capacitors" holds a
// real component, a circle of the schematic written by the program's writer.
class BrowserWindow : public ::testing::Test {
protected:
    BrowserWindow()
    {
        state.globals.set(Variables::VoirAppercu, true);
        state.globals.set(Variables::CheminDossierModule, library);
        QDir().mkpath(library + QStringLiteral("R&C networks"));
        QDir().mkpath(library + QStringLiteral("Capacitors"));
        Class_Document part;
        part.Objets.push_back(std::make_unique<ZeLogiqueRond>(0, 0, 4000, 4000, &part));
        EXPECT_TRUE(Files::writeAtomically(component, part.fileBytes()));
        // The same bytes go under a second name, so Capacitors lists two parts, C1.OND at row 0
        // and C2.OND at row 1.
        EXPECT_TRUE(Files::writeAtomically(library + QStringLiteral("Capacitors/C2.OND"), part.fileBytes()));
        NavigateurModule::openDocumentHook = [this](const QString& path) {
            opened << path;
            return true;
        };
    }
    ~BrowserWindow() override
    {
        qDeleteAll(NavigateurModule::openNow());
        delete FenetreAppercu::Instance();
        NavigateurModule::openDocumentHook = nullptr;
    }

    static void clickRow(QListWidget* list, int row)
    {
        // The row's rectangle is in viewport coordinates, and an item view takes its mouse events
        // there, so the click goes to the viewport and not to the list itself.
        const QRect cell = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    int32_t stored(int number, const char* key) const
    {
        // Browser 2 keeps its values under Window_Devices2. The default -9999 keeps a missing
        // entry apart from a stored 0, which the first test expects for _left and Folder.
        return Variables::Preferences->Val_Read(
            QStringLiteral("Window_Devices") + QString::number(number), QLatin1String(key), -9999);
    }

    // Declaration order matters: library is built from state's data folder and component from
    // library, so state must come first.
    PaletteTestState state;
    const QString library = state.core.data.path() + QStringLiteral("Lib/");
    const QString component = library + QStringLiteral("Capacitors/C1.OND");
    QStringList opened;
};

TEST_F(BrowserWindow, TwoNumberedBrowsersKeepTheirOwnPlaceAndCategory)
{
    NavigateurModule* first = NavigateurModule::openNew();
    NavigateurModule* second = NavigateurModule::openNew();
    EXPECT_EQ(NavigateurModule::openNow(), (QList<NavigateurModule*> { first, second }));
    EXPECT_EQ(first->objectName(), QStringLiteral("NavigateurModule1"));
    EXPECT_EQ(second->objectName(), QStringLiteral("NavigateurModule2"));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("1:Lib"));
    EXPECT_EQ(second->windowTitle(), QStringLiteral("2:Lib"));
    EXPECT_EQ(first->width(), 173);
    // Taller than the 86 pixels laid out, so that the list shows a few rows.
    EXPECT_GE(first->ListModules->viewport()->height(), 4 * first->ListModules->sizeHintForRow(0));
    // The second, at the same default place, opens clear of the first.
    EXPECT_EQ(stored(1, "_top"), 515);
    EXPECT_GT(stored(2, "_top"), first->geometry().bottom());
    for (int number : { 1, 2 }) {
        EXPECT_EQ(stored(number, "_left"), 0) << number;
        EXPECT_EQ(stored(number, "_height"), first->height()) << number;
    }
    EXPECT_EQ(first->ListeDossiers->text(), QStringLiteral("Capacitors"));
    EXPECT_EQ(first->ListModules->count(), 2);

    // A menu or a button takes '&' for the mark of a shortcut key: "R&C"
    // showed as "RC" and answered Alt+C.
    QAction* category = second->ListeDossiers->menu()->actions().at(1);
    // iconText() strips shortcut marks, so it gives back the folder's real name; text() keeps the
    // doubled '&' and is what the button must show.
    EXPECT_EQ(category->iconText(), QStringLiteral("R&C networks"));
    category->trigger();
    EXPECT_EQ(second->ListeDossiers->text(), category->text());
    EXPECT_TRUE(QKeySequence::mnemonic(second->ListeDossiers->text()).isEmpty());
    EXPECT_EQ(second->ListModules->count(), 0);
    EXPECT_EQ(stored(2, "Folder"), 1);
    EXPECT_EQ(stored(1, "Folder"), 0);
    EXPECT_EQ(first->ListeDossiers->text(), QStringLiteral("Capacitors"));
    EXPECT_EQ(state.errors.reported(), "");

    first->close();
    EXPECT_EQ(NavigateurModule::openNow(), QList<NavigateurModule*> { second }) << "a closed browser is not counted";
    // One browser is still open and 1 is free, yet the next is 3: the number comes neither from
    // the count of open browsers nor from the lowest free one.
    EXPECT_EQ(NavigateurModule::openNew()->objectName(), QStringLiteral("NavigateurModule3"))
        << "numbers never come back";
}

TEST_F(BrowserWindow, ClickPreviewsAndPlaceArmsTheToolOrOpensWithAlt)
{
    Class_Document document;
    Window_Document window(document);
    // The pointer is set by hand and put back to null at the end, because window is destroyed
    // before document and would leave it dangling.
    document.MyWindow = &window;
    state.showDocument(&document);
    NavigateurModule* browser = NavigateurModule::openNew();
    browser->move(0, 200);

    QTest::mouseClick(browser->OuvrirModule, Qt::LeftButton);
    EXPECT_EQ(window.tools().CurrentAction, nullptr) << "nothing selected, nothing placed";

    clickRow(browser->ListModules, 0);
    EXPECT_EQ(browser->viewModel.Selection, 0);
    FenetreAppercu* preview = FenetreAppercu::Instance();
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->backdrop().isNull()) << "C1 has no preview side file";
    EXPECT_FALSE(preview->frameGeometry().intersects(browser->frameGeometry()));

    QTest::mouseClick(browser->OuvrirModule, Qt::LeftButton);
    ASSERT_NE(window.tools().CurrentAction, nullptr);
    EXPECT_EQ(window.tools().CurrentAction->ObjetsEnAttente.size(), 1U);
    EXPECT_EQ(window.lastComponentPath(), component);

    // With Option down the click opens the part instead of placing it. The list then holds exactly
    // one path, so the plain clicks before it opened nothing.
    Keyboard::setKeyDown(Keyboard::Option, true);
    QTest::mouseClick(browser->OuvrirModule, Qt::LeftButton);
    Keyboard::reset();
    EXPECT_EQ(opened, QStringList { component });
    EXPECT_EQ(state.errors.reported(), "");
    document.MyWindow = nullptr;
}

TEST_F(BrowserWindow, TrashAndNewCategoryButtons)
{
    Class_Document document;
    state.showDocument(&document);
    AnswerAskText ask;
    NavigateurModule* browser = NavigateurModule::openNew();

    QTest::mouseClick(browser->Poubelle, Qt::LeftButton);
    EXPECT_EQ(browser->ListModules->count(), 2) << "nothing selected, nothing trashed";
    clickRow(browser->ListModules, 0);
    QTest::mouseClick(browser->Poubelle, Qt::LeftButton);
    EXPECT_EQ(browser->ListModules->count(), 1);
    EXPECT_EQ(browser->ListModules->item(0)->text(), QStringLiteral("C2.OND"));
    EXPECT_TRUE(QFileInfo::exists(state.core.data.trashed(QStringLiteral("C1.OND"))));

    // Joined to the library folder, this name would climb out of Lib and make x beside it, which
    // is why the test looks for x in the data folder.
    ask.answer = QStringLiteral("../x");
    QTest::mouseClick(browser->NouveauModule, Qt::LeftButton);
    EXPECT_EQ(state.errors.reported(), "2 : This folder name is not allowed.\n");
    EXPECT_FALSE(QFileInfo::exists(state.core.data.path() + QStringLiteral("x")));
    ask.answer = QStringLiteral("Diodes");
    QTest::mouseClick(browser->NouveauModule, Qt::LeftButton);
    // Capacitors, R&C networks and Diodes make three entries; adding one does not move the browser
    // off its current category.
    EXPECT_EQ(browser->ListeDossiers->menu()->actions().size(), 3);
    EXPECT_EQ(browser->ListeDossiers->text(), QStringLiteral("Capacitors"));
}

// The preview opens clear of a document window beside the browser, not
// over it, and clear of the browser.
TEST_F(BrowserWindow, ThePreviewOpensClearOfTheDocumentWindow)
{
    QWidget documentWindow;
    // The browser is 173 pixels wide at x 0 and the window starts at 190, so only some 17 pixels
    // lie between them.
    documentWindow.setGeometry(190, 0, 300, PaletteOndes::availableArea().height());
    documentWindow.show();
    NavigateurModule* browser = NavigateurModule::openNew();
    browser->move(0, 200);
    clickRow(browser->ListModules, 0);
    FenetreAppercu* preview = FenetreAppercu::Instance();
    ASSERT_TRUE(preview->isVisible());
    const QRect frame = preview->frameGeometry();
    EXPECT_FALSE(frame.intersects(documentWindow.frameGeometry())) << frame.x() << "," << frame.y();
    EXPECT_FALSE(frame.intersects(browser->frameGeometry())) << frame.x() << "," << frame.y();
    EXPECT_TRUE(PaletteOndes::availableArea().contains(frame)) << frame.x() << "," << frame.y();
}

// The user moved the preview: choosing another part shows that part there.
// Closed, it comes up beside the browser again.
TEST_F(BrowserWindow, ThePreviewStaysWhereTheUserPutIt)
{
    NavigateurModule* browser = NavigateurModule::openNew();
    browser->move(0, 200);
    clickRow(browser->ListModules, 0);
    FenetreAppercu* preview = FenetreAppercu::Instance();
    ASSERT_TRUE(preview->isVisible());
    const QPoint placed = preview->pos();
    const QPoint put = placed + QPoint(150, 120);
    preview->move(put);
    clickRow(browser->ListModules, 1);
    EXPECT_EQ(FenetreAppercu::Instance(), preview);
    EXPECT_EQ(preview->pos(), put) << "the preview went back where it was first placed";

    preview->close();
    clickRow(browser->ListModules, 0);
    ASSERT_TRUE(FenetreAppercu::Instance()->isVisible());
    EXPECT_EQ(FenetreAppercu::Instance()->pos(), placed);
}

} // namespace
