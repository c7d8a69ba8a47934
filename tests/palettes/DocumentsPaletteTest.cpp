/*
 * Runs the open-documents palette against a small model of the application kept in the fixture.
 * Button presses, double clicks and menu choices go through the palette to the installed
 * operations, which change Variables::Documents and then ask the palette to rebuild its rows.
 * Dialogs, openings, closings and activations all write to one log, so the tests can check the
 * order of steps across documents. Apart from that, they compare the rows, the current document
 * and the reported errors.
 */
#include "PaletteTestSupport.h"
#include "core/View.h"

#include "palettes/BoutonAvecIcone.h"
#include "palettes/DocumentsPaletteActions.h"
#include "palettes/NavigateurDocuments.h"
#include "palettes/NetsListModel.h"
#include "palettes/Palette.h"
#include "palettes/PaletteLayer.h"
#include "palettes/PalettePotentiels.h"
#include "platform/Files.h"
#include "ports/DocumentWindow.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Records when its document asks to be brought to the front.
class FrontLogWindow : public DocumentWindow {
public:
    FrontLogWindow(QStringList& log, QString name)
        : log(log)
        , name(std::move(name))
    {
    }
    int32_t Get_PasGrille(View) const override { return 500; }
    void activer_Document() override { log << QStringLiteral("front ") + name; }

    // A reference to the fixture's list, so all windows write to the same log and their order can
    // be compared.
    QStringList& log;
    QString name;
};

// The open-documents palette, open, over documents that the installed
// operations create and close as the application does: each change of the
// list asks the palette to rebuild it.
class DocumentsFixture : public ::testing::Test {
protected:
    DocumentsFixture()
    {
        // Starts as closed, so that a test finding it true knows that opening the palette set it.
        state.globals.set(Variables::NavDocument, false);
        // The order is new, open, close. The close operation answers true when the document stays
        // open, false when it is gone.
        DocumentsPaletteActions::operations = { [this] { openNew(); },
            [this](const QString& path) {
                log << QStringLiteral("open ") + path;
                return openSucceeds;
            },
            [this](int32_t index) { return closeEntry(index); } };
        // Takes the place of the file dialog; an empty chosenFile stands for a cancelled one.
        NavigateurDocuments::chooseFileForTests = [this](QWidget*, const QString& title) {
            log << QStringLiteral("dialog ") + title;
            return chosenFile;
        };
        palette = NavigateurDocuments::instance();
    }
    ~DocumentsFixture() override
    {
        // Any of these may be absent, and deleting a null pointer does nothing. The palettes go
        // first, while the operations and documents they use still exist.
        delete PaletteLayer::existing();
        delete PalettePotentiels::existing();
        delete NavigateurDocuments::existing();
        DocumentsPaletteActions::operations = {};
        NavigateurDocuments::chooseFileForTests = nullptr;
        // The list is global, so it is emptied for the next test. Its documents point to windows
        // owned by this fixture and must go before those do.
        Variables::Documents.clear();
    }

    Class_Document* add(const QString& name)
    {
        auto document = std::make_unique<Class_Document>();
        document->NomDocument = name;
        windows.push_back(std::make_unique<FrontLogWindow>(log, name));
        document->MyWindow = windows.back().get();
        Variables::Documents.push_back(std::move(document));
        // The list owns the document after the move and the local pointer is null, so the address
        // is taken from the list.
        Variables::setCurrentDocument(Variables::Documents.back().get());
        // Comes after the document is made current, because the rebuilt list selects the row of
        // the current document.
        refresh();
        return Variables::CurrentDocument;
    }
    // The number is the count before adding: with one document open, the new one is "Untitled 1".
    void openNew() { add(QStringLiteral("Untitled %1").arg(Variables::Documents.size())); }
    bool closeEntry(int32_t index)
    {
        // Reads the current document's name, so one must be current. The entry records whether the
        // palette activated the row's document before asking to close it.
        log << QStringLiteral("close %1 while %2 is current").arg(index).arg(Variables::CurrentDocument->NomDocument);
        if (keepOpen)
            return true;
        // Cleared before the erase destroys the document, so the current pointer never refers to a
        // deleted one.
        if (Variables::CurrentDocument == Variables::Documents[index].get())
            Variables::setCurrentDocument(nullptr);
        Variables::Documents.erase(Variables::Documents.begin() + index);
        refresh();
        return false;
    }
    void refresh()
    {
        // Rebuilds only while the palette is marked open, and does not create one just to refresh
        // it.
        if (Variables::NavDocument && NavigateurDocuments::existing() != nullptr)
            NavigateurDocuments::existing()->RefaireListe();
    }

    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < palette->ListeDocuments->count(); ++i)
            texts << palette->ListeDocuments->item(i)->text();
        return texts;
    }
    void choose(int row) { palette->ListeDocuments->setCurrentRow(row); }
    void pressButton(BoutonAvecIcone* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The rows of the recent menu as they show.
    QStringList menuRecent()
    {
        // The rows are built when the menu is about to show; sending the signal by hand fills it
        // without putting it on screen.
        emit palette->BevelButton1->ensureRowsMenu()->aboutToShow();
        QStringList texts;
        for (const QAction* action : palette->BevelButton1->ensureRowsMenu()->actions())
            texts << action->iconText();
        return texts;
    }
    void chooseRecent(int row)
    {
        // Called for its effect: the menu is rebuilt from the present list before the row is
        // looked up. The row must exist, as at() does not accept one out of range.
        menuRecent();
        palette->BevelButton1->ensureRowsMenu()->actions().at(row)->trigger();
    }

    PaletteTestState state;
    std::vector<std::unique_ptr<FrontLogWindow>> windows;
    NavigateurDocuments* palette = nullptr;
    QStringList log;
    QString chosenFile;
    // What the open operation answers; false plays a file that could not be opened.
    bool openSucceeds = true;
    // True makes the close operation leave the document in place, as when the user cancels.
    bool keepOpen = false;
};

TEST_F(DocumentsFixture, RowsFollowTheOpenDocumentsWithTheCurrentOneSelected)
{
    EXPECT_TRUE(Variables::NavDocument);
    EXPECT_TRUE(rows().isEmpty());
    add("A");
    add("B");
    // Selects the first row before the next rebuild, to show that the rebuilt list follows the
    // current document, C, and not the earlier selection.
    choose(0);
    add("C");
    EXPECT_EQ(rows(), QStringList({ "A", "B", "C" }));
    ASSERT_EQ(palette->ListeDocuments->selectedItems().size(), 1);
    EXPECT_EQ(palette->ListeDocuments->currentRow(), 2);
    Variables::setCurrentDocument(Variables::Documents[0].get());
    // Moves the selection from row 2 to row 0, after the current document.
    palette->showCurrent();
    EXPECT_EQ(palette->ListeDocuments->currentRow(), 0);
    palette->close();
    EXPECT_FALSE(Variables::NavDocument);
}

TEST_F(DocumentsFixture, WithoutACurrentDocumentNoButtonActsButTheMenuStillOpens)
{
    Variables::AnciensDocs = { QStringLiteral("/gone/a.OND") };
    // If a button did ask for a file, it would get one and the log would show both the dialog and
    // the opening.
    chosenFile = QStringLiteral("/x.OND");
    for (BoutonAvecIcone* button : { palette->BoutonNouveau, palette->BoutonOuvrir, palette->BoutonFermer })
        pressButton(button);
    EXPECT_EQ(menuRecent(), QStringList({ "a.OND" }));
    // The file is gone, but without a current document the choice stops before looking for it, so
    // the entry is neither reported nor removed.
    chooseRecent(0);
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
    EXPECT_TRUE(Variables::Documents.empty());
    EXPECT_EQ(Variables::AnciensDocs.size(), 1) << "the gone entry is kept: nothing was tried";
}

TEST_F(DocumentsFixture, DoubleClickMakesTheSelectedRowsDocumentCurrentAndBringsItForward)
{
    Class_Document* a = add("A");
    add("B");
    log.clear();
    palette->ListeDocuments->clearSelection();
    // The signal carries the first item although no row is selected. B stays current, so the
    // palette goes by the selection and not by the item it is handed.
    emit palette->ListeDocuments->itemDoubleClicked(palette->ListeDocuments->item(0));
    EXPECT_EQ(Variables::CurrentDocument, Variables::Documents[1].get()) << "no row selected: nothing";
    choose(0);
    emit palette->ListeDocuments->itemDoubleClicked(palette->ListeDocuments->item(0));
    EXPECT_EQ(Variables::CurrentDocument, a);
    EXPECT_EQ(log, QStringList({ "front A" }));
}

TEST_F(DocumentsFixture, NewAddsARowAndActivatesTheNewDocument)
{
    // The buttons act only with a current document, so one is added first; its log entries are
    // cleared to leave just those of the press.
    add("A");
    log.clear();
    pressButton(palette->BoutonNouveau);
    EXPECT_EQ(rows(), QStringList({ "A", "Untitled 1" }));
    EXPECT_EQ(Variables::CurrentDocument, Variables::Documents[1].get());
    EXPECT_EQ(log, QStringList({ "front Untitled 1" }));
}

TEST_F(DocumentsFixture, OpenAsksForAFileAndOpensWhatWasChosen)
{
    add("A");
    log.clear();
    // chosenFile is still empty, so this press plays a cancelled dialog.
    pressButton(palette->BoutonOuvrir);
    EXPECT_EQ(log, QStringList({ "dialog Select ONDES file." })) << "cancelled: nothing opened";
    log.clear();
    chosenFile = QStringLiteral("/docs/b.OND");
    openSucceeds = false;
    pressButton(palette->BoutonOuvrir);
    EXPECT_EQ(log, QStringList({ "dialog Select ONDES file.", "open /docs/b.OND" }));
    // A failed opening must not add a message from the palette, or the user would be told twice.
    EXPECT_EQ(state.errors.reported(), "") << "the application reports its own failure, once";
}

TEST_F(DocumentsFixture, CloseWithoutASelectedRowDoesNothing)
{
    add("A");
    log.clear();
    palette->ListeDocuments->clearSelection();
    pressButton(palette->BoutonFermer);
    // The log would also show an activation, so an empty one proves that the press stopped before
    // any step.
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(rows(), QStringList({ "A" }));
}

TEST_F(DocumentsFixture, CloseMakesTheRowsDocumentCurrentFirstThenTheFirstDocument)
{
    add("A");
    add("B");
    add("C");
    log.clear();
    choose(0);
    pressButton(palette->BoutonFermer);
    // C was current before the press. A is activated, closed at index 0 while current, and then B,
    // now first in the list, comes forward.
    EXPECT_EQ(log, QStringList({ "front A", "close 0 while A is current", "front B" }));
    EXPECT_EQ(rows(), QStringList({ "B", "C" }));
    EXPECT_EQ(Variables::CurrentDocument, Variables::Documents[0].get());
    EXPECT_EQ(state.errors.reported(), "");
}

TEST_F(DocumentsFixture, ACloseThatIsCancelledIsReportedAndTheFirstDocumentBecomesCurrent)
{
    add("A");
    add("B");
    keepOpen = true;
    choose(1);
    log.clear();
    pressButton(palette->BoutonFermer);
    // The palette goes on after the refusal: B stays open, yet A, the first document, becomes
    // current, although B was current before.
    EXPECT_EQ(log, QStringList({ "close 1 while B is current", "front A" }));
    EXPECT_EQ(state.errors.reported(), "3 : Error in closing document.\n");
    EXPECT_EQ(rows(), QStringList({ "A", "B" }));
    EXPECT_EQ(Variables::CurrentDocument, Variables::Documents[0].get());
}

TEST_F(DocumentsFixture, ClosingTheLastDocumentLeavesNoneCurrentAndEmptiesTheOpenPalettesLists)
{
    // The tool palette tells the others which document is current, as it
    // does in the program.
    const std::unique_ptr<Palette> tools { Palette::instance() };
    add("A");
    PaletteLayer* layers = PaletteLayer::instance();
    // The layer and net lists are given rows first, so that finding them empty later shows that
    // the close cleared them.
    layers->RefaireListe({ "Sheet" }, 0, Variables::CurrentDocument->Couches, 1);
    PalettePotentiels* nets = PalettePotentiels::instance();
    nets->ListeModel->setRows({ NetRow { QStringLiteral("GND") } });
    choose(0);
    pressButton(palette->BoutonFermer);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(Variables::CurrentDocument, nullptr);
    EXPECT_EQ(layers->ListeFeuille->count(), 0);
    EXPECT_EQ(layers->ListeCouche->count(), 0);
    EXPECT_EQ(nets->ListeModel->rowCount(), 0);
}

TEST_F(DocumentsFixture, RecentMenuShowsFileNamesOldestFirst)
{
    EXPECT_TRUE(menuRecent().isEmpty());
    // Opening the menu with no recent documents gives this message and no rows.
    EXPECT_EQ(state.errors.reported(), "3 : Empty menu\u00A0!\n");
    // Two files share a name in different folders: both keep their row, since entries are not
    // merged by the name shown.
    Variables::AnciensDocs
        = { QStringLiteral("/one/board.OND"), QStringLiteral("/two/board.OND"), QStringLiteral("/two/R&D amp.OND") };
    EXPECT_EQ(menuRecent(), QStringList({ "board.OND", "board.OND", "R&D amp.OND" }));
    // A menu that kept its old rows would give 6 here.
    EXPECT_EQ(menuRecent().size(), 3) << "each opening starts from an empty menu";
}

TEST_F(DocumentsFixture, ARecentDocumentWhoseFileIsGoneIsReportedAndDropped)
{
    QTemporaryDir folder;
    const QString kept = folder.filePath(QStringLiteral("kept.OND"));
    // Only this file is really written; the other path leads to nothing, which is what the palette
    // has to notice.
    ASSERT_TRUE(Files::writeAtomically(kept, QByteArray("x")));
    const QString gone = folder.filePath(QStringLiteral("gone.OND"));
    Variables::AnciensDocs = { gone, kept };
    add("A");
    log.clear();
    chooseRecent(0);
    EXPECT_EQ(state.errors.reported(), "2 : This document cannot be open\u00A0!\r" + gone.toStdString() + "\n");
    // Only the entry that failed is removed, so "kept.OND" moves up to row 0 and the second choice
    // below opens it.
    EXPECT_EQ(Variables::AnciensDocs, QStringList({ kept }));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(menuRecent(), QStringList({ "kept.OND" }));
    chooseRecent(0);
    EXPECT_EQ(log, QStringList({ "open " + kept }));
}

TEST_F(DocumentsFixture, RowsOutsideTheListDoNothing)
{
    add("A");
    log.clear();
    // With one document only row 0 is valid: -1 is what a list gives for no current row, 1 is the
    // first past the end, and 7 is far beyond it.
    for (const int32_t row : { -1, 1, 7 }) {
        DocumentsPaletteActions::activate(row);
        DocumentsPaletteActions::closeEntry(row);
        DocumentsPaletteActions::openRecent(row);
    }
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(rows(), QStringList({ "A" }));
    // Such rows are ignored in silence, without a message to the user.
    EXPECT_EQ(state.errors.reported(), "");
}

} // namespace
