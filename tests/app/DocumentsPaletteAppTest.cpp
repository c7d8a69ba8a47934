#include "AppTestState.h"

#include "palettes/BoutonAvecIcone.h"
#include "palettes/DocumentsPaletteActions.h"
#include "palettes/NavigateurDocuments.h"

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
        palette = NavigateurDocuments::existante();
        NavigateurDocuments::choisirFichier = [this](QWidget*, const QString&) { return chosenFile; };
    }
    ~DocumentsPalette() override
    {
        delete NavigateurDocuments::existante();
        NavigateurDocuments::choisirFichier = nullptr;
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
    // Row i names the document at index i, and no row is selected.
    ::testing::AssertionResult rowsNameTheDocuments() const
    {
        if (rows() != AppTestState::documentNames())
            return ::testing::AssertionFailure() << "rows " << rows().join(", ").toStdString() << " for documents "
                                                 << AppTestState::documentNames().join(", ").toStdString();
        if (!palette->ListeDocuments->selectedItems().isEmpty())
            return ::testing::AssertionFailure() << "a row is selected";
        return ::testing::AssertionSuccess();
    }
    void choisir(int row)
    {
        palette->ListeDocuments->clearSelection();
        palette->ListeDocuments->item(row)->setSelected(true);
    }
    void doubleCliquer(int row)
    {
        choisir(row);
        emit palette->ListeDocuments->itemDoubleClicked(palette->ListeDocuments->item(row));
    }
    void fermer(int row)
    {
        choisir(row);
        QTest::mouseClick(palette->BoutonFermer, Qt::LeftButton);
    }

    AppTestState app;
    NavigateurDocuments* palette = nullptr;
    QString chosenFile;
};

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

    chosenFile = app.core.data.file(QStringLiteral("missing.OND"));
    QTest::mouseClick(palette->BoutonOuvrir, Qt::LeftButton);
    EXPECT_EQ(app.errors.reported(), "2 : This file does not exist : " + chosenFile.toStdString() + "\n")
        << "once, not fatal";
    EXPECT_TRUE(rowsNameTheDocuments()) << "the document made for it went again";

    // Without windows nothing activates another document: a double click does.
    doubleCliquer(2);
    EXPECT_EQ(OpenDocuments::current(), OpenDocuments::at(2));
    fermer(1);
    EXPECT_EQ(rows(), QStringList({ "Untitled 0", "amp.OND" }));
    EXPECT_TRUE(rowsNameTheDocuments());
    EXPECT_EQ(OpenDocuments::current(), OpenDocuments::at(0));

    OpenDocuments::at(1)->Modifie = true;
    app.dialogs.answers = QStringList({ "Cancel" });
    fermer(1);
    EXPECT_EQ(app.dialogs.asked, QStringList({ "amp.OND" }));
    EXPECT_EQ(rows(), AppTestState::documentNames()) << "kept open: nothing to rebuild";
    EXPECT_EQ(rows().size(), 2);

    ASSERT_FALSE(App::FermerDocument(0)) << "closed from its window";
    EXPECT_TRUE(rowsNameTheDocuments());
    app.dialogs.answers = QStringList({ "DonTSave" });
    doubleCliquer(0);
    fermer(0);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(OpenDocuments::current(), nullptr);
}

TEST_F(DocumentsPalette, AClosedPaletteIsRebuiltWhenItOpensAgain)
{
    App::NouveauDocument();
    palette->close();
    EXPECT_FALSE(Variables::NavDocument);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(NavigateurDocuments::existante(), nullptr);
    App::NouveauDocument();
    runHook(AppHooks::get().showDocumentsPalette);
    palette = NavigateurDocuments::existante();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(rows(), QStringList({ "Untitled 0", "Untitled 1" }));
}

} // namespace
