// The sheets-and-layers palette and the nets palette, open, while the
// application opens and closes documents: each shows the current document,
// and nothing of one that has gone.

#include "AppTestState.h"

#include "palettes/NetsListModel.h"
#include "palettes/Palette.h"
#include "palettes/PaletteLayer.h"
#include "palettes/PalettePotentiels.h"
#include "platform/ByteWriter.h"

#include <QListWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Keeps the palettes open across the opening and closing of documents, and reads their rows back
// as text. The application state is declared before the palettes, so it is built before them and
// destroyed after them.
class PalettesOfTheCurrentDocument : public ::testing::Test {
protected:
    PalettesOfTheCurrentDocument()
    {
        layers = PaletteLayer::instance();
        nets = PalettePotentiels::instance();
    }
    ~PalettesOfTheCurrentDocument() override
    {
        // Asks for the instance that exists now instead of using the stored pointers. Both
        // palettes go here, before the tools palette and the application state, which are members
        // and follow after this body.
        delete PaletteLayer::existing();
        delete PalettePotentiels::existing();
    }

    // A document of two sheets opened, and a net found in it, as its check
    // finds one.
    void openDocument()
    {
        // This document serves only to produce the bytes of the file. The one under test is the
        // copy that App::OuvrirDocument reads back.
        Class_Document document;
        document.ListeFeuilles = { QStringLiteral("Main"), QStringLiteral("Power") };
        app.core.data.write(QStringLiteral("a.OND"), document.fileBytes());
        // A fatal assertion leaves only this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(App::OuvrirDocument(app.core.data.file(QStringLiteral("a.OND")), nullptr, true));
        // The net is put straight into the document's data, so the palette has to be refreshed
        // explicitly afterwards.
        OpenDocuments::current()->Electric_Potentiels.emplace_back(1001, QStringLiteral("VCC"));
        DocumentPalettes::refreshNets();
    }
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        app.core.data.write(name, bytes);
        return app.core.data.file(name);
    }

    QStringList sheets() const
    {
        QStringList rows;
        for (int i = 0; i < layers->ListeFeuille->count(); ++i)
            rows << layers->ListeFeuille->item(i)->text();
        return rows;
    }
    int layerRows() const { return layers->ListeCouche->count(); }
    // Reads the model behind the list, while sheets() reads the items of the widget itself.
    QStringList netRows() const
    {
        QStringList rows;
        for (int i = 0; i < nets->ListeModel->rowCount(); ++i)
            rows << nets->ListeModel->text(i);
        return rows;
    }

    AppTestState app;
    const std::unique_ptr<Palette> tools { Palette::instance() };
    PaletteLayer* layers = nullptr;
    PalettePotentiels* nets = nullptr;
};

TEST_F(PalettesOfTheCurrentDocument, AClosedDocumentLeavesNothingShown)
{
    ASSERT_NO_FATAL_FAILURE(openDocument());
    // The filled state is asserted first; otherwise the empty lists after closing would prove
    // nothing.
    ASSERT_EQ(sheets(), QStringList({ "Main", "Power" }));
    ASSERT_EQ(layerRows(), 5);
    ASSERT_EQ(netRows(), QStringList { "VCC" });

    App::FermerDocument(0);
    EXPECT_EQ(OpenDocuments::count(), 0);
    EXPECT_EQ(sheets(), QStringList());
    EXPECT_EQ(layerRows(), 0);
    EXPECT_EQ(netRows(), QStringList()) << "the nets of the closed document are still shown";
}

// A file refused, with no document open and with one: the palettes show
// nothing, then the document that stays current.
TEST_F(PalettesOfTheCurrentDocument, ARefusedFileLeavesThemToTheCurrentDocument)
{
    ByteWriter head;
    head.writeString(QStringLiteral("No document"));
    // A readable string followed by 40 filler bytes: the file can be read but does not start like
    // a document. The other file starts correctly and breaks off after 60 bytes.
    const QByteArray notADocument = head.bytes() + QByteArray(40, 'x');
    for (const QString& refused : { writeFile(QStringLiteral("bad.OND"), notADocument),
             writeFile(QStringLiteral("cut.OND"), AppTestState::emptyDocumentFile().left(60)) }) {
        SCOPED_TRACE(refused.toStdString());
        App::OuvrirDocument(refused, nullptr, true);
        // A count of 0 shows that the refused file left no half-opened document behind.
        ASSERT_EQ(OpenDocuments::count(), 0);
        EXPECT_EQ(sheets(), QStringList());
        EXPECT_EQ(layerRows(), 0);
        EXPECT_TRUE(layers->ListeFeuille->selectedItems().isEmpty());
        EXPECT_EQ(netRows(), QStringList());
    }

    ASSERT_NO_FATAL_FAILURE(openDocument());
    // The files written by the first loop are tried again, now with a document open that must stay
    // current and fully shown.
    for (const QString& refused :
        { app.core.data.file(QStringLiteral("bad.OND")), app.core.data.file(QStringLiteral("cut.OND")) }) {
        SCOPED_TRACE(refused.toStdString());
        App::OuvrirDocument(refused, nullptr, true);
        ASSERT_EQ(OpenDocuments::count(), 1);
        EXPECT_EQ(sheets(), QStringList({ "Main", "Power" }));
        EXPECT_EQ(layerRows(), 5);
        EXPECT_EQ(netRows(), QStringList { "VCC" });
    }
}

} // namespace
