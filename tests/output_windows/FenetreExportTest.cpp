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

namespace {

const QString Board = QStringLiteral(ONDES_SOURCE_DIR "/tests/data/gerber/Board.OND");

class FenetreExportTest : public ::testing::Test {
protected:
    FenetreExportTest()
    {
        hooks.document = &doc;
        window = FenetreExport::Show();
    }
    ~FenetreExportTest() override { Polices::vider(); }

    // The board read as ond-gerber reads it, with the board font it loads.
    void lireBoard()
    {
        Variables::DossierData = QStringLiteral(ONDES_SOURCE_DIR "/data/Ondes Datas/English/");
        BoardFontFile::OuvrirPolice(QStringLiteral("default"));
        QByteArray bytes;
        ASSERT_TRUE(Files::readAll(Board, bytes));
        doc.SetName(QFileInfo(Board).fileName());
        doc.CheminFichier = Board;
        ASSERT_EQ(NativeFileOpener::read(doc, bytes, false), NativeFileOpener::Result::Read);
    }
    static QByteArray contenu(const QString& path)
    {
        QByteArray bytes;
        Files::readAll(path, bytes);
        return bytes;
    }
    void cliquer(QAbstractButton* button)
    {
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

    cliquer(window->CaseSchema);
    cliquer(window->BoutonFormat[0]);
    EXPECT_FALSE(window->CaseSchema->isChecked());
    EXPECT_FALSE(window->CaseSchema->isEnabled());
    cliquer(window->BoutonFormat[1]);
    EXPECT_TRUE(window->CaseSchema->isEnabled());
    cliquer(window->CaseSchema);
    cliquer(window->BoutonDestination[0]);
    EXPECT_FALSE(window->CaseSchema->isChecked());
    EXPECT_TRUE(window->BoutonFeuille[0]->isChecked());
    EXPECT_FALSE(window->BoutonFeuille[0]->isEnabled());
    EXPECT_EQ(errors.reported(), "2 : You can't place at the same time scheme and PCB in the clipboard.\n");

    cliquer(window->BoutonOptions);
    EXPECT_EQ(hooks.options, 1);
    EXPECT_TRUE(window->isVisible());

    // Closing ends the instance: the next one starts afresh, even before
    // the closed one is deleted.
    cliquer(window->BoutonAnnuler);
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
    lireBoard();
    cliquer(window->BoutonFormat[0]);
    cliquer(window->BoutonCouches[0]);
    cliquer(window->BoutonExporter);
    EXPECT_EQ(hooks.propositions.size(), static_cast<qsizetype>(doc.Couches.size()));
    EXPECT_EQ(hooks.propositions.first(),
        QFileInfo(Board).absolutePath() + QStringLiteral("/Board (layer%1).gbr").arg(doc.lastLayerIndex()));

    QTemporaryDir tool;
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/ond-gerber");
    lancer(program, { Board, tool.path() });
    const QStringList written = QDir(tool.path()).entryList(QDir::Files);
    EXPECT_EQ(QDir(hooks.dir.path()).entryList(QDir::Files), written);
    for (const QString& name : written) {
        EXPECT_EQ(contenu(hooks.dir.filePath(name)), contenu(tool.filePath(name))) << name.toStdString();
        EXPECT_EQ(VerifierGerber(QString::fromLatin1(contenu(hooks.dir.filePath(name)))), QString())
            << name.toStdString();
    }

    cliquer(window->BoutonDestination[0]);
    cliquer(window->BoutonExporter);
    lancer(
        program, { QStringLiteral("--clipboard"), tool.filePath(QStringLiteral("Clipboard.gbr")), Board, tool.path() });
    EXPECT_EQ(
        QGuiApplication::clipboard()->text().toLocal8Bit(), contenu(tool.filePath(QStringLiteral("Clipboard.gbr"))));
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();
    EXPECT_FALSE(ApertureTable::Instance().Liste_Ouverture.empty());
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
    hooks.reponses = QStringList { hooks.dir.filePath(QStringLiteral("a.png")), unwritable,
        hooks.dir.filePath(QStringLiteral("layer.bmp")) };
    cliquer(window->CaseSchema);
    cliquer(window->BoutonCouches[2]);
    cliquer(window->BoutonExporter);
    EXPECT_EQ(QImage(hooks.dir.filePath(QStringLiteral("a.png"))).size(), QSize(101, 51));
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
    hooks.reponses = QStringList { other + QStringLiteral("/a.gbr"), QString(), later + QStringLiteral("/c.gbr") };
    cliquer(window->BoutonFormat[0]);
    cliquer(window->BoutonCouches[0]);
    cliquer(window->BoutonExporter);
    EXPECT_EQ(hooks.propositions,
        (QStringList { docs + "/MyBoard (layer4).gbr", other + "/MyBoard (layer3).gbr", other + "/MyBoard (layer2).gbr",
            later + "/MyBoard (layer1).gbr", hooks.dir.path() + "/MyBoard (layer0).gbr" }));
    hooks.propositions.clear();
    cliquer(window->BoutonCouches[2]);
    cliquer(window->BoutonExporter);
    EXPECT_EQ(hooks.propositions,
        QStringList { docs + QStringLiteral("/MyBoard (layer%1).gbr").arg(doc.RoutageCoucheDeTravail) });

    // Pictures are named after their sheet or layer.
    doc.ListeFeuilles = QStringList { QStringLiteral("Power"), QStringLiteral("In/Out") };
    hooks.propositions.clear();
    hooks.reponses = QStringList { other + QStringLiteral("/p.png") };
    cliquer(window->BoutonFormat[1]);
    cliquer(window->CaseSchema);
    cliquer(window->BoutonExporter);
    EXPECT_EQ(hooks.propositions,
        (QStringList { docs + "/MyBoard (Power).png", other + "/MyBoard (In_Out).png",
            hooks.dir.path() + QStringLiteral("/MyBoard (layer%1).png").arg(doc.RoutageCoucheDeTravail) }));

    // A document never saved has no folder: the dialogs open in the home folder.
    doc.CheminFichier.clear();
    doc.SetName(QStringLiteral("Untitled"));
    hooks.propositions.clear();
    cliquer(window->BoutonFormat[0]);
    cliquer(window->BoutonExporter);
    EXPECT_EQ(hooks.propositions,
        QStringList { QDir::homePath() + QStringLiteral("/Untitled (layer%1).gbr").arg(doc.RoutageCoucheDeTravail) });
}

} // namespace
