/*
 * Exports the parts list of a two-component document to each of its three destinations, numbered 0
 * for a file, 1 for the clipboard and 2 for the printer. The fixture fills the document and shows
 * the window, the tests press the window's own buttons, and the hooks stand in for the dialogs and
 * record what was proposed. Destination and column titles live in the shared preferences, so the
 * tests close and reopen the window to see what was kept.
 */
#include "output_windows/FenetreNomenclature.h"
#include "OutputUiSupport.h"
#include "core/Classe_Preference.h"
#include "objects/ZeEnsemble.h"
#include "platform/Files.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class FenetreNomenclatureTest : public ::testing::Test {
protected:
    FenetreNomenclatureTest()
    {
        // Set before Show, because the window takes its starting destination and its column titles
        // from the preferences.
        Variables::Preferences = std::make_unique<Classe_Preference>(QStringLiteral("prefs"));
        doc.NomDocument = QStringLiteral("Amp");
        component({ "Ref", "Value", "Case" }, { "C1", "100n", "0805" });
        component({ "Ref", "Value" }, { "R1", "10k" });
        hooks.document = &doc;
        window = FenetreNomenclature::Show();
    }
    void component(const QStringList& names, const QStringList& values)
    {
        // Names and values pair up by position. The second component has no "Case" entry, so its
        // cell in that column must come out empty.
        auto group = std::make_unique<ZeEnsemble>(&doc);
        group->Descri_Infos = names;
        group->Infos = values;
        doc.Objet_Ajouter(std::move(group), false);
    }
    void exporter(int destination)
    {
        // A negative destination leaves the choice as the window made it, which lets a test export
        // with the default.
        if (destination >= 0)
            window->Bout_Desti[destination]->setChecked(true);
        QTest::mouseClick(window->BoutonExporter, Qt::LeftButton);
    }

    // Titles are separated by tabs, while each cell of a row is followed by one, so R1 without a
    // case ends in two tabs. Rows are split by a carriage return, with none after the last, and R1
    // comes first although C1 was added first.
    const QString text = QStringLiteral("Ref\tValue\tCase\rR1\t10k\t\t\rC1\t100n\t0805\t");
    CoreTestState core;
    RecordingErrorDisplay errors;
    Class_Document doc;
    // Declared after doc, so it is destroyed before it: its destructor closes the windows while
    // the document still exists.
    OutputHooksTest hooks;
    FenetreNomenclature* window = nullptr;
};

TEST_F(FenetreNomenclatureTest, WritesCopiesAndPrintsThePartsList)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Part list"));
    EXPECT_EQ(window->columnTitles(), QStringList({ "Ref", "Value", "Case" }));
    exporter(-1);
    // A document never saved: beside the home folder.
    EXPECT_EQ(hooks.offers, QStringList { QDir::homePath() + QStringLiteral("/Amp.txt") });
    QByteArray bytes;
    // The hook answers with the proposed file name inside its temporary folder, so nothing is
    // written to the home folder.
    ASSERT_TRUE(Files::readAll(hooks.dir.filePath(QStringLiteral("Amp.txt")), bytes));
    EXPECT_EQ(QString::fromUtf8(bytes), text);

    exporter(1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);

    // A path here makes the printer hook accept and print to that PDF; left empty, it cancels.
    hooks.pdf = hooks.dir.filePath(QStringLiteral("list.pdf"));
    exporter(2);
    EXPECT_EQ(pagesPdf(hooks.pdf), 1);
    // The "-" sends the extracted text to standard output. Cells are looked for one by one, since
    // the spacing between them depends on the page layout.
    const QString printed = QString::fromUtf8(runTool(QStringLiteral("pdftotext"), { hooks.pdf, QStringLiteral("-") }));
    for (const char* cell : { "Ref", "Value", "Case", "R1", "10k", "C1", "100n", "0805" })
        EXPECT_TRUE(printed.contains(QLatin1String(cell))) << cell;
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();
}

// Export always has somewhere to go: the file at first, then the
// destination used last, in this window or a later one.
TEST_F(FenetreNomenclatureTest, OpensOnTheDestinationUsedLastElseTheFile)
{
    const auto chosen = [this] {
        // Stays at -1 if no button is checked, so a window without a destination fails the
        // comparison.
        int checked = -1;
        for (size_t i = 0; i < window->Bout_Desti.size(); ++i)
            checked = window->Bout_Desti[i]->isChecked() ? static_cast<int>(i) : checked;
        return checked;
    };
    EXPECT_EQ(chosen(), 0);
    for (const int destination : { 1, 2 }) {
        // For destination 2 no PDF path is set, so the printer dialog is cancelled; the choice
        // must be remembered all the same.
        exporter(destination);
        window->close();
        // Runs pending deferred deletions now, before the next Show, as the test is not inside an
        // event loop that would do it.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window = FenetreNomenclature::Show();
        EXPECT_EQ(chosen(), destination);
    }
    EXPECT_EQ(hooks.printerDialogs, 1);
    // 7 is outside the range 0 to 2, so the window must fall back to the file.
    Variables::Preferences->Val_Write(QStringLiteral("Nomenclature"), QStringLiteral("destination"), 7);
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = FenetreNomenclature::Show();
    EXPECT_EQ(chosen(), 0) << "a damaged setting";
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();
}

TEST_F(FenetreNomenclatureTest, EditedTitlesAreUsedAtOnceAndSavedOnClose)
{
    // No row has been chosen yet, so the button must leave all three titles.
    QTest::mouseClick(window->boutonSupprimerLigne, Qt::LeftButton);
    EXPECT_EQ(window->ListeColonne->count(), 3);
    window->ListeColonne->setCurrentRow(2);
    QTest::mouseClick(window->boutonSupprimerLigne, Qt::LeftButton);
    QTest::mouseClick(window->boutonAjouterLigne, Qt::LeftButton);
    // The lower-case title still finds the "Value" entries, so both columns show 10k and 100n,
    // while the new title matches nothing and gives empty cells.
    window->ListeColonne->item(0)->setText(QStringLiteral("value"));
    EXPECT_EQ(window->columnTitles(), QStringList({ "value", "Value", "Nouvelle colonne" }));
    exporter(1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
        QStringLiteral("value\tValue\tNouvelle colonne\r10k\t10k\t\t\r100n\t100n\t\t"));

    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The stored number is the last index, 2 for three titles. The default of -1 would show that
    // nothing was saved.
    EXPECT_EQ(Variables::Preferences->Val_Read(
                  QStringLiteral("Nomenclature"), QStringLiteral("number of nomenclature lines"), -1),
        2);
    window = FenetreNomenclature::Show();
    EXPECT_EQ(window->columnTitles(), QStringList({ "value", "Value", "Nouvelle colonne" }));
}

TEST_F(FenetreNomenclatureTest, AFileThatCannotBeWrittenIsReportedWithItsPath)
{
    const QString path = hooks.dir.filePath(QStringLiteral("missing/Amp.txt"));
    // The "missing" folder is never created, so opening the file for writing fails.
    hooks.answers = QStringList { path };
    exporter(0);
    EXPECT_EQ(errors.reported(), "2 : Error in writing file. " + path.toStdString() + " : No such file or directory\n");
}

// The file is proposed in the document's folder, named after the document
// without its ".OND".
TEST_F(FenetreNomenclatureTest, TheFileIsProposedBesideTheDocument)
{
    const QString docs = hooks.dir.filePath(QStringLiteral("docs"));
    doc.SetName(QStringLiteral("Amp.OND"));
    doc.CheminFichier = docs + QStringLiteral("/Amp.OND");
    // Only the proposal counts here: the hook still answers with a path in its own folder, so
    // "docs" need not exist.
    exporter(0);
    EXPECT_EQ(hooks.offers, QStringList { docs + QStringLiteral("/Amp.txt") });
}

} // namespace
