/*
 * Drives the export window by clicks and checks what a run leaves behind: files, clipboard text,
 * proposed names and reported errors. The hooks take the place of the save dialogs: answers queues
 * the paths they return, and offers collects the names they were given. Once answers runs out,
 * files land in the hooks' temporary folder under the offered name. The window keeps its choices
 * from one run to the next, so the order of clicks within a test matters.
 */
#include "output_windows/FenetreExport.h"
#include "../output/GerberChecker.h"
#include "OutputUiSupport.h"
#include "board/ApertureTable.h"
#include "board/Polices.h"
#include "core/Variables.h"
#include "document/file/BoardFontFile.h"
#include "document/file/NativeFileOpener.h"
#include "platform/Files.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <dirent.h>

namespace {

const QString Board = QStringLiteral(ONDES_SOURCE_DIR "/tests/data/gerber/Board.OND");

class FenetreExportTest : public ::testing::Test {
protected:
    FenetreExportTest()
    {
        // The hooks get the document before the window opens, so that it is there from the first
        // moment the window asks for it.
        hooks.document = &doc;
        window = FenetreExport::Show();
    }
    // The board fonts are held outside the fixture and would otherwise still be loaded in the next
    // test.
    ~FenetreExportTest() override { Polices::clearAll(); }

    // The board read as ond-gerber reads it, with the board font it loads.
    void readBoard()
    {
        // The data folder is set before the font is opened, since the font is given by its bare
        // name.
        Variables::DossierData = QStringLiteral(ONDES_SOURCE_DIR "/data/Ondes Datas/English/");
        BoardFontFile::OuvrirPolice(QStringLiteral("default"));
        QByteArray bytes;
        // A failed ASSERT leaves only this function; the calling test goes on with the document as
        // it stands.
        ASSERT_TRUE(Files::readAll(Board, bytes));
        doc.SetName(QFileInfo(Board).fileName());
        doc.CheminFichier = Board;
        ASSERT_EQ(NativeFileOpener::read(doc, bytes, false), NativeFileOpener::Result::Read);
    }
    static QByteArray contents(const QString& path)
    {
        QByteArray bytes;
        Files::readAll(path, bytes);
        return bytes;
    }
    void clickOn(QAbstractButton* button)
    {
        // A check box or radio button reacts on its indicator and label, not over its whole width,
        // so the click goes near the left edge, at mid-height, instead of the centre.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
    }

    CoreTestState core;
    RecordingErrorDisplay errors;
    GlobalsGuard guard;
    Class_Document doc;
    OutputHooksTest hooks;
    FenetreExport* window = nullptr;
};

TEST_F(FenetreExportTest, OpensInItsInitialStateAndFollowsTheRules)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Export"));
    EXPECT_TRUE(window->BoutonFormat[1]->isChecked());
    EXPECT_FALSE(window->BoutonFormat[2]->isEnabled());
    EXPECT_TRUE(window->BoutonDestination[1]->isChecked());
    EXPECT_FALSE(window->CaseSchema->isChecked());
    EXPECT_TRUE(window->BoutonFeuille[1]->isEnabled());
    EXPECT_TRUE(window->BoutonFeuille[1]->isChecked());
    EXPECT_TRUE(window->CaseRoutage->isChecked());
    EXPECT_TRUE(window->BoutonCouches[1]->isChecked());

    // Checked first, so that the format's own unchecking of it can be seen.
    clickOn(window->CaseSchema);
    clickOn(window->BoutonFormat[0]);
    EXPECT_FALSE(window->CaseSchema->isChecked());
    EXPECT_FALSE(window->CaseSchema->isEnabled());
    clickOn(window->BoutonFormat[1]);
    EXPECT_TRUE(window->CaseSchema->isEnabled());
    // The box comes back enabled but unchecked, so this click checks it. CaseRoutage is still
    // checked too, and the clipboard takes only one of them: the scheme gives way, with one error.
    clickOn(window->CaseSchema);
    clickOn(window->BoutonDestination[0]);
    EXPECT_FALSE(window->CaseSchema->isChecked());
    EXPECT_TRUE(window->BoutonFeuille[0]->isChecked());
    EXPECT_FALSE(window->BoutonFeuille[0]->isEnabled());
    EXPECT_EQ(errors.reported(), "2 : You can't place at the same time scheme and PCB in the clipboard.\n");

    clickOn(window->BoutonOptions);
    EXPECT_EQ(hooks.options, 1);
    EXPECT_TRUE(window->isVisible());

    // Closing ends the instance: the next one starts afresh, even before
    // the closed one is deleted.
    clickOn(window->BoutonAnnuler);
    // The closed window has not been deleted yet, so a new one cannot reuse its address and the
    // comparison of pointers means something.
    FenetreExport* closed = window;
    window = FenetreExport::Show();
    EXPECT_NE(window, closed);
    EXPECT_TRUE(window->BoutonDestination[1]->isChecked());
    EXPECT_TRUE(window->BoutonFeuille[1]->isEnabled());
}

// The window drives the same run as ond-gerber: the files and the clipboard
// text are those the tool writes for the same document.
TEST_F(FenetreExportTest, GerberToFilesAndClipboardIsWhatTheToolWrites)
{
    readBoard();
    clickOn(window->BoutonFormat[0]);
    clickOn(window->BoutonCouches[0]);
    clickOn(window->BoutonExporter);
    // BoutonCouches[0] exports every layer, one dialog each, starting from the last layer.
    EXPECT_EQ(hooks.offers.size(), static_cast<qsizetype>(doc.Couches.size()));
    EXPECT_EQ(hooks.offers.first(),
        QFileInfo(Board).absolutePath() + QStringLiteral("/Board (layer%1).gbr").arg(doc.lastLayerIndex()));

    QTemporaryDir tool;
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/ond-gerber");
    runTool(program, { Board, tool.path() });
    const QStringList written = QDir(tool.path()).entryList(QDir::Files);
    // Both lists come sorted by name from entryList, so they compare directly. The export's files
    // are in the temporary folder although the names offered lie in the board's own.
    EXPECT_EQ(QDir(hooks.dir.path()).entryList(QDir::Files), written);
    for (const QString& name : written) {
        EXPECT_EQ(contents(hooks.dir.filePath(name)), contents(tool.filePath(name))) << name.toStdString();
        // An empty string means that the checker has nothing to object to.
        EXPECT_EQ(checkGerber(QString::fromLatin1(contents(hooks.dir.filePath(name)))), QString())
            << name.toStdString();
    }

    // Format and layers stay as chosen above; only the destination changes for this second run.
    clickOn(window->BoutonDestination[0]);
    clickOn(window->BoutonExporter);
    runTool(
        program, { QStringLiteral("--clipboard"), tool.filePath(QStringLiteral("Clipboard.gbr")), Board, tool.path() });
    EXPECT_EQ(
        QGuiApplication::clipboard()->text().toLocal8Bit(), contents(tool.filePath(QStringLiteral("Clipboard.gbr"))));
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();
    EXPECT_FALSE(ApertureTable::Instance().Liste_Ouverture.empty());
}

// The names in the folder, as the system holds them, sorted.
QList<QByteArray> namesIn(const QByteArray& folder)
{
    QList<QByteArray> names;
    // Read with the system's calls, because QDir would hand back decoded names and the bytes are
    // what is tested. A folder that cannot be opened gives an empty list.
    DIR* entries = ::opendir(folder.constData());
    while (const dirent* entry = entries != nullptr ? ::readdir(entries) : nullptr) {
        if (entry->d_name[0] != '.')
            names << QByteArray(entry->d_name);
    }
    if (entries != nullptr)
        ::closedir(entries);
    // readdir promises no order.
    std::sort(names.begin(), names.end());
    return names;
}

// Two documents whose names differ only in bytes that are not UTF-8
// (Latin-1 here) export their layer's Gerber file and picture under names
// that keep those bytes: one's files never replace the other's.
TEST_F(FenetreExportTest, FilesNamedAfterANameThatIsNotUtf8KeepItsBytes)
{
    guard.set(Variables::PrintR_Res, 1);
    doc.PageR->SizeH = 80000;
    doc.PageR->SizeV = 60000;
    const QByteArray folder = QFile::encodeName(hooks.dir.path()) + '/';
    // Accepts each offer unchanged, so the files take exactly the names the window proposes, in
    // the document's folder.
    OutputHooks::ChoisirFichier = [](const QString& offer, const QString&) { return offer; };
    clickOn(window->BoutonCouches[2]);
    for (const QByteArray& name : { QByteArray("caf\xe9.OND"), QByteArray("caf\xe8.OND") }) {
        // The path holds the decoded form that must turn back into the original bytes; the
        // document's name gets the form meant for showing.
        doc.CheminFichier = Files::decodeName(folder + name);
        doc.SetName(Files::shownName(Files::decodeName(name)));
        clickOn(window->BoutonFormat[0]);
        clickOn(window->BoutonExporter);
        clickOn(window->BoutonFormat[1]);
        clickOn(window->BoutonExporter);
    }
    const QByteArray layer = " (layer" + QByteArray::number(doc.RoutageCoucheDeTravail) + ").";
    // Two documents in two formats make four files; fewer would mean that one replaced another.
    // Byte e8 sorts before e9.
    EXPECT_EQ(namesIn(folder),
        (QList<QByteArray> { "caf\xe8" + layer + "gbr", "caf\xe8" + layer + "png", "caf\xe9" + layer + "gbr",
            "caf\xe9" + layer + "png" }));
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();
}

TEST_F(FenetreExportTest, PicturesGoToTheirFilesAndAFailedOneIsReported)
{
    guard.set(Variables::PrintL_Res, 1);
    guard.set(Variables::PrintR_Res, 1);
    guard.set(Variables::CopieCouleur, true);
    doc.ListeFeuilles = QStringList { QStringLiteral("A"), QStringLiteral("B") };
    doc.PageL->SizeH = 100000;
    doc.PageL->SizeV = 50000;
    doc.PageR->SizeH = 80000;
    doc.PageR->SizeV = 60000;
    const QString unwritable = hooks.dir.filePath(QStringLiteral("missing/b.png"));
    // Answered in the order of the run: sheet A, sheet B, then the layer. The folder "missing" is
    // never created, so B cannot be written.
    hooks.answers = QStringList { hooks.dir.filePath(QStringLiteral("a.png")), unwritable,
        hooks.dir.filePath(QStringLiteral("layer.bmp")) };
    clickOn(window->CaseSchema);
    clickOn(window->BoutonCouches[2]);
    clickOn(window->BoutonExporter);
    // At this resolution a pixel stands for 1000 page units, plus one for the closing edge: 100000
    // x 50000 gives 101 x 51.
    EXPECT_EQ(QImage(hooks.dir.filePath(QStringLiteral("a.png"))).size(), QSize(101, 51));
    // The layer comes after the failed sheet, so its file shows that one failure does not end the
    // run.
    EXPECT_EQ(QImage(hooks.dir.filePath(QStringLiteral("layer.bmp"))).size(), QSize(81, 61));
    EXPECT_EQ(
        errors.reported(), "2 : Error in writing file. " + unwritable.toStdString() + " : No such file or directory\n");
    EXPECT_FALSE(QFileInfo::exists(unwritable));
}

// The save dialogs of a run open in the document's folder first, then in the
// folder chosen last in the run; their names leave out the document's
// ".OND". A new run starts again from the document's folder.
TEST_F(FenetreExportTest, SaveDialogsOpenInTheDocumentsFolderThenWhereTheRunLastSaved)
{
    const QString docs = hooks.dir.filePath(QStringLiteral("docs"));
    const QString other = hooks.dir.filePath(QStringLiteral("other"));
    const QString later = hooks.dir.filePath(QStringLiteral("later"));
    for (const QString& folder : { docs, other, later })
        QDir().mkpath(folder);
    doc.SetName(QStringLiteral("MyBoard.OND"));
    doc.CheminFichier = docs + QStringLiteral("/MyBoard.OND");
    // The empty answer cancels the second dialog.
    hooks.answers = QStringList { other + QStringLiteral("/a.gbr"), QString(), later + QStringLiteral("/c.gbr") };
    clickOn(window->BoutonFormat[0]);
    clickOn(window->BoutonCouches[0]);
    clickOn(window->BoutonExporter);
    // Layer 4 is saved in other, so layer 3 is offered there; its cancelling leaves the folder
    // alone, so layer 2 is too. Layer 2 goes to later, where layer 1 is offered. The answers are
    // then used up: layer 1 lands in the temporary folder, and layer 0 follows it.
    EXPECT_EQ(hooks.offers,
        (QStringList { docs + "/MyBoard (layer4).gbr", other + "/MyBoard (layer3).gbr", other + "/MyBoard (layer2).gbr",
            later + "/MyBoard (layer1).gbr", hooks.dir.path() + "/MyBoard (layer0).gbr" }));
    // Offers pile up over runs, so they are cleared before each one that is checked.
    hooks.offers.clear();
    clickOn(window->BoutonCouches[2]);
    clickOn(window->BoutonExporter);
    EXPECT_EQ(
        hooks.offers, QStringList { docs + QStringLiteral("/MyBoard (layer%1).gbr").arg(doc.RoutageCoucheDeTravail) });

    // Pictures are named after their sheet or layer.
    doc.ListeFeuilles = QStringList { QStringLiteral("Power"), QStringLiteral("In/Out") };
    hooks.offers.clear();
    hooks.answers = QStringList { other + QStringLiteral("/p.png") };
    clickOn(window->BoutonFormat[1]);
    // Only after the format click, as the Gerber format keeps this box disabled.
    clickOn(window->CaseSchema);
    clickOn(window->BoutonExporter);
    // The slash in "In/Out" would read as a folder, so it becomes an underscore. The sheets come
    // before the layer.
    EXPECT_EQ(hooks.offers,
        (QStringList { docs + "/MyBoard (Power).png", other + "/MyBoard (In_Out).png",
            hooks.dir.path() + QStringLiteral("/MyBoard (layer%1).png").arg(doc.RoutageCoucheDeTravail) }));

    // A document never saved has no folder: the dialogs open in the home folder.
    doc.CheminFichier.clear();
    doc.SetName(QStringLiteral("Untitled"));
    hooks.offers.clear();
    // Going back to Gerber also unchecks the sheets, which leaves a single offer, for the working
    // layer.
    clickOn(window->BoutonFormat[0]);
    clickOn(window->BoutonExporter);
    EXPECT_EQ(hooks.offers,
        QStringList { QDir::homePath() + QStringLiteral("/Untitled (layer%1).gbr").arg(doc.RoutageCoucheDeTravail) });
}

} // namespace
