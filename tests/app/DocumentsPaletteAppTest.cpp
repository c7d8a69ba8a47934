/*
 * Checks that the open-documents palette's rows, highlight and buttons keep in step with the list
 * of open documents. The fixture opens the palette through the application's hook and answers its
 * file chooser with a string the test sets, so a click on a button runs the real document commands
 * without a file dialog. Tests change the documents through the palette, the menu, a window or the
 * application, then compare the rows with the open documents. The helpers share one raw pointer to
 * the palette, so a test that closes the palette must fetch it again before using them.
 */
#include "AppTestState.h"

#include "DocumentTestAccess.h"
#include "palettes/BoutonAvecIcone.h"
#include "palettes/DocumentsPaletteActions.h"
#include "palettes/NavigateurDocuments.h"
#include "palettes/Palette.h"

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The open-documents palette as the application installs and opens it, over
// the application's own document operations.
class DocumentsPalette : public ::testing::Test {
protected:
    DocumentsPalette()
    {
        App::installDocumentPalettes();
        runHook(AppHooks::get().showDocumentsPalette);
        palette = NavigateurDocuments::existing();
        // The lambda reads chosenFile when the button is clicked, so a test sets the path just
        // before each click on BoutonOuvrir.
        NavigateurDocuments::chooseFileForTests = [this](QWidget*, const QString&) { return chosenFile; };
    }
    ~DocumentsPalette() override
    {
        // The palette goes first, while the members it works with are still alive. The chooser
        // holds this fixture's address and outlives it as a static, so it must be cleared here.
        delete NavigateurDocuments::existing();
        NavigateurDocuments::chooseFileForTests = nullptr;
        DocumentsPaletteActions::operations = {};
    }

    QString writeDocument(const QString& name)
    {
        app.core.data.write(name, AppTestState::emptyDocumentFile());
        return app.core.data.file(name);
    }
    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < palette->ListeDocuments->count(); ++i)
            texts << palette->ListeDocuments->item(i)->text();
        return texts;
    }
    // The selected row, -1 for none.
    int highlighted() const
    {
        const QList<QListWidgetItem*> selected = palette->ListeDocuments->selectedItems();
        // No selection and several selected rows both give -1.
        return selected.size() == 1 ? palette->ListeDocuments->row(selected.front()) : -1;
    }
    // Row i names the document at index i, and a row selected is the
    // current document's. Without windows nothing brings a document in
    // front after another has gone, so none may be selected then.
    ::testing::AssertionResult rowsNameTheDocuments() const
    {
        // The whole lists are compared, so a missing row, a leftover row or a wrong order all
        // fail.
        if (rows() != AppTestState::documentNames())
            return ::testing::AssertionFailure() << "rows " << rows().join(", ").toStdString() << " for documents "
                                                 << AppTestState::documentNames().join(", ").toStdString();
        if (highlighted() != -1 && highlighted() != OpenDocuments::indexOf(OpenDocuments::current()))
            return ::testing::AssertionFailure() << "row " << highlighted() << " is selected";
        return ::testing::AssertionSuccess();
    }
    void choose(int row) { palette->ListeDocuments->setCurrentRow(row); }
    void doubleClickRow(int row)
    {
        // The signal is emitted directly, with no mouse event to select the row, so the row is
        // chosen first.
        choose(row);
        emit palette->ListeDocuments->itemDoubleClicked(palette->ListeDocuments->item(row));
    }
    void closeEntry(int row)
    {
        // The button closes the chosen row's document, which need not be the current one.
        choose(row);
        QTest::mouseClick(palette->BoutonFermer, Qt::LeftButton);
    }

    AppTestState app;
    NavigateurDocuments* palette = nullptr;
    QString chosenFile;
};

// One walk through the palette: each step starts from the documents the step before left open, so
// the indices below depend on the order.
TEST_F(DocumentsPalette, RowsNameTheDocumentsWhileTheyOpenAndClose)
{
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(Variables::NavDocument);
    EXPECT_TRUE(rows().isEmpty());
    App::NouveauDocument();
    EXPECT_TRUE(rowsNameTheDocuments());
    QTest::mouseClick(palette->BoutonNouveau, Qt::LeftButton);
    EXPECT_TRUE(rowsNameTheDocuments());
    chosenFile = writeDocument(QStringLiteral("amp.OND"));
    QTest::mouseClick(palette->BoutonOuvrir, Qt::LeftButton);
    EXPECT_EQ(rows(), QStringList({ "Untitled 0", "Untitled 1", "amp.OND" }));
    EXPECT_TRUE(rowsNameTheDocuments());

    // This file is never written. The whole report is compared, so a second error would fail the
    // check too.
    chosenFile = app.core.data.file(QStringLiteral("missing.OND"));
    QTest::mouseClick(palette->BoutonOuvrir, Qt::LeftButton);
    EXPECT_EQ(app.errors.reported(), "2 : This file does not exist : " + chosenFile.toStdString() + "\n")
        << "once, not fatal";
    EXPECT_TRUE(rowsNameTheDocuments()) << "the document made for it went again";

    // Without windows nothing activates another document: a double click does.
    doubleClickRow(2);
    EXPECT_EQ(OpenDocuments::current(), OpenDocuments::at(2));
    // Untitled 1 goes while amp.OND is current, and amp.OND moves from row 2 to row 1.
    closeEntry(1);
    EXPECT_EQ(rows(), QStringList({ "Untitled 0", "amp.OND" }));
    EXPECT_TRUE(rowsNameTheDocuments());
    EXPECT_EQ(OpenDocuments::current(), OpenDocuments::at(0));

    // The modified mark is what makes the close ask; Cancel then leaves both documents open.
    DocumentTestAccess::setModified(*OpenDocuments::at(1), true);
    app.dialogs.answers = QStringList({ "Cancel" });
    closeEntry(1);
    EXPECT_EQ(app.dialogs.asked, QStringList({ "amp.OND" }));
    EXPECT_EQ(rows(), AppTestState::documentNames()) << "kept open: nothing to rebuild";
    EXPECT_EQ(rows().size(), 2);

    // False means the close went through. Untitled 0 is gone, so amp.OND is now row 0.
    ASSERT_FALSE(App::FermerDocument(0)) << "closed from its window";
    EXPECT_TRUE(rowsNameTheDocuments());
    // amp.OND is still modified, so it asks again and needs an answer ready.
    app.dialogs.answers = QStringList({ "DonTSave" });
    doubleClickRow(0);
    closeEntry(0);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(OpenDocuments::current(), nullptr);
}

// However a document comes in front, its row is the one highlighted: the
// Window menu's entries (Ctrl+0, Ctrl+1 are their shortcuts) and a click
// that activates its window.
TEST_F(DocumentsPalette, TheHighlightFollowsTheDocumentInFront)
{
    DocumentWindows windows;
    Palette::instance();
    App::NouveauDocument();
    App::NouveauDocument();
    ASSERT_TRUE(rowsNameTheDocuments());
    // A disabled QAction ignores trigger(), so the items are refreshed once both documents are
    // open.
    Menu::shared().EnableMenuItems();
    // The second document was opened last, so each of 0, 1, 0 picks the one that is behind. The
    // loop ends on 0, which leaves the activation below a highlight to move.
    for (int index : { 0, 1, 0 }) {
        Menu::shared().action(QStringLiteral("ItemDoc"), index)->trigger();
        EXPECT_EQ(highlighted(), index) << "Window > Open Documents, entry " << index;
    }
    DocumentMainWindow* second = DocumentWindows::of(*OpenDocuments::at(1));
    second->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(second));
    EXPECT_EQ(highlighted(), 1) << "its window activated";
    // The fixture's destructor deletes only the documents palette, so the tool palette made here
    // is deleted here.
    delete Palette::existing();
}

TEST_F(DocumentsPalette, AClosedPaletteIsRebuiltWhenItOpensAgain)
{
    App::NouveauDocument();
    palette->close();
    EXPECT_FALSE(Variables::NavDocument);
    // No event loop runs in the test, so the deferred deletion is carried out by hand. The
    // fixture's pointer dangles from here until it is fetched again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(NavigateurDocuments::existing(), nullptr);
    // Opened while no palette exists, so the new palette has to fill its rows from the open
    // documents.
    App::NouveauDocument();
    runHook(AppHooks::get().showDocumentsPalette);
    palette = NavigateurDocuments::existing();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(rows(), QStringList({ "Untitled 0", "Untitled 1" }));
}

} // namespace
