/*
 * Checks the Gerber export from board to text, and the checker that the export tests lean on. An
 * export test fills the board, sets the controls, queues file names for the dialogs and calls
 * exporter, which runs the export and passes the files and any clipboard text through checkGerber;
 * the test then looks at the offered names and the text. The checker returns an empty string for a
 * text it accepts, and its own tests cover both broken and good texts. ApertureTable is one shared
 * instance, so its content can outlast an export.
 */
#include "output/ExportGerber.h"
#include "GerberChecker.h"
#include "GerberTestSupport.h"
#include "QtPrinters.h"
#include "TranslationState.h"
#include "platform/Files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ExportGerberRun : public ::testing::Test {
protected:
    // Runs the export, each dialog answered with a file of the folder
    // (an empty name cancels), and checks every file written.
    void exporter(const QStringList& names = {})
    {
        for (const QString& name : names)
            destination.answers << (name.isEmpty() ? QString() : dir.filePath(name));
        ExportGerber(controls, destination).Executer(&board.doc);
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) {
            const QString text = file(name);
            EXPECT_EQ(checkGerber(text), QString()) << name.toStdString();
        }
        // An empty clipboard is the expected result when no layer is exported, and the checker
        // would refuse it as a text without M02.
        if (destination.clipboardSet && !destination.clipboard.isEmpty()) {
            EXPECT_EQ(checkGerber(destination.clipboard), QString());
        }
    }
    QString file(const QString& name)
    {
        QByteArray bytes;
        Files::readAll(dir.filePath(name), bytes);
        return QString::fromLocal8Bit(bytes);
    }
    // One pad with an 800 hole and three tracks whose widths, 300, 500 and 250, differ, so each
    // needs its own aperture. The tracks lie on layers 3, 0 and 2, which leaves layers 4 and 1
    // without a track of their own.
    void trackList()
    {
        board.padItem(10000, 20000, 1600, 1600, 800);
        board.trackItem({ { 0, 0, 300 }, { 5000, 0, 300 } }, 3);
        board.trackItem({ { 0, 1000, 500 }, { 5000, 1000, 500 } }, 0);
        board.trackItem({ { 0, 2000, 250 }, { 5000, 2000, 250 } }, 2);
    }

    GerberDocument board;
    TestControls controls;
    DestinationTest destination;
    QTemporaryDir dir;
};

TEST_F(ExportGerberRun, OneLayerDocumentGivesTheWholeFrameHoleAperturesFirst)
{
    board.doc.Couches.erase(board.doc.Couches.begin() + 1, board.doc.Couches.end());
    board.doc.Couches[0].Nom = QStringLiteral("Edges*50%");
    board.doc.NomDocument = QStringLiteral("Demo");
    board.padItem(10000, 20000, 1600, 1600, 800);
    board.padItem(20000, 20000, 2000, 1200, 800);
    exporter({ QStringLiteral("demo.gbr") });
    EXPECT_EQ(destination.offers, QStringList { QStringLiteral("Demo (layer0).gbr") });
    // The hole comes first as D10, then the pads: equal sides give circle D11, unequal ones oblong
    // D12. The star and percent sign of the layer name become underscores, since both are
    // delimiters in Gerber. Y runs the other way, so 20000 is written as 100000 - 20000 = 080000.
    // The mask flashes both pads with the hole's aperture.
    EXPECT_EQ(file(QStringLiteral("demo.gbr")),
        QStringLiteral("G04 Exportation GERBER ONDES 3.1 -- Project Demo*\r%FSLAX43Y43*%\r%MOMM*%\rG01*\r\r"
                       "G04 Appertures*\r%ADD10C,.800*%\r%ADD11C,1.600*%\r%ADD12O,2.000X1.200*%\r"
                       "\rX0Y0D02* G04 Return to origin*\r\r%LNLayer*% %LPD*% G04layer0 : Edges_50_*"
                       "\rG04 Pin* G54D11*X010000Y080000D03*\rG04 Pin* G54D12*X020000Y080000D03*"
                       "\r%LNSOLDERMASQUE*% %LPC*% G04Mask*\rG54D10*X010000Y080000D03*X020000Y080000D03*"
                       "\rX0Y0D02* G04 Return to origin*\rM02*\r"));
    EXPECT_FALSE(destination.clipboardSet);
    EXPECT_EQ(board.errors.reported(), "");
}

TEST_F(ExportGerberRun, AllFiveLayersHighestFirstWithTheSameMaskAndAGrowingTable)
{
    trackList();
    exporter({ "l4.gbr", "l3.gbr", "l2.gbr", "l1.gbr", "l0.gbr" });
    EXPECT_EQ(destination.offers,
        (QStringList {
            "Demo (layer4).gbr", "Demo (layer3).gbr", "Demo (layer2).gbr", "Demo (layer1).gbr", "Demo (layer0).gbr" }));
    const QString mask = QStringLiteral(
        "\r%LNSOLDERMASQUE*% %LPC*% G04Mask*\rG54D10*X010000Y080000D03*\rX0Y0D02* G04 Return to origin*\rM02*\r");
    for (const char* name : { "l4.gbr", "l3.gbr", "l2.gbr", "l1.gbr", "l0.gbr" }) {
        const QString text = file(QString::fromLatin1(name));
        EXPECT_TRUE(text.endsWith(mask)) << name;
        EXPECT_EQ(text.count(QStringLiteral("%LNLayer")), 1) << name;
    }
    // Layer 0's objects go out with the other layers too, so layer 4 already has three apertures:
    // the hole, the pad and the 500 track. Layer 3 adds its 300 track as D13, layer 2 adds the 250
    // one, and layers 1 and 0 add none. The table is kept from one file to the next, so earlier
    // apertures are listed again.
    EXPECT_EQ(file("l4.gbr").count(QStringLiteral("%ADD")), 3);
    EXPECT_EQ(file("l3.gbr").count(QStringLiteral("%ADD")), 4);
    EXPECT_TRUE(file("l3.gbr").contains(QStringLiteral("\rG04 Road/line* G54D13*X000000Y100000D02*")));
    EXPECT_EQ(file("l0.gbr").count(QStringLiteral("%ADD")), 5);
    EXPECT_EQ(file("l0.gbr").count(QStringLiteral("G04 Road/line")), 1);
}

// The proposed names leave out the document file's extension, whatever its
// case, and only that.
TEST_F(ExportGerberRun, ProposedNamesLeaveOutTheDocumentsExtension)
{
    board.doc.Couches.erase(board.doc.Couches.begin() + 1, board.doc.Couches.end());
    // The extension goes in upper or lower case but has to be at the very end, as the name with
    // .OND.txt shows. A name that is nothing but the extension is kept, since removing it would
    // leave no name.
    const std::pair<const char*, const char*> names[]
        = { { "MyBoard.OND", "MyBoard (layer0).gbr" }, { "amp.ond", "amp (layer0).gbr" },
              { "Demo", "Demo (layer0).gbr" }, { "Notes.OND.txt", "Notes.OND.txt (layer0).gbr" },
              { "v1.2 board", "v1.2 board (layer0).gbr" }, { ".OND", ".OND (layer0).gbr" } };
    for (const auto& [document, proposed] : names) {
        board.doc.NomDocument = QString::fromUtf8(document);
        destination.offers.clear();
        exporter();
        EXPECT_EQ(destination.offers, QStringList { QString::fromUtf8(proposed) });
    }
}

TEST_F(ExportGerberRun, WorkingLayerExportsItsObjectsAndThoseOfLayerZero)
{
    trackList();
    controls.mode = ExportGerberControls::CoucheDeTravail;
    board.doc.RoutageCoucheDeTravail = 2;
    exporter({ "l2.gbr" });
    EXPECT_EQ(destination.offers, QStringList { "Demo (layer2).gbr" });
    const QString text = file("l2.gbr");
    // One track of layer 2 and one of layer 0; the track on layer 3 stays out.
    EXPECT_EQ(text.count(QStringLiteral("G04 Road/line")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("G04layer2 : ")));
}

TEST_F(ExportGerberRun, ClipboardHoldsOneHeaderAndEveryLayerSectionInOrder)
{
    trackList();
    controls.destination = ExportGerberControls::PressePapiers;
    exporter();
    EXPECT_TRUE(destination.offers.isEmpty());
    const QString& text = destination.clipboard;
    EXPECT_EQ(text.count(QStringLiteral("G04 Exportation")), 1);
    EXPECT_EQ(text.count(QStringLiteral("G04 Appertures")), 1);
    // The header, the aperture list and the end statement appear once for all five layers. The
    // list therefore has to be complete before the first section, including apertures that a later
    // layer is the first to use.
    EXPECT_EQ(text.count(QStringLiteral("%LNSOLDERMASQUE")), 5);
    EXPECT_EQ(text.count(QStringLiteral("M02*")), 1);
    EXPECT_EQ(text.count(QStringLiteral("%ADD")), 5);
    // Starting at -1 also catches a missing section: indexOf then returns -1, which is not
    // greater.
    qsizetype last = -1;
    for (int layer = 4; layer >= 0; --layer) {
        const qsizetype at = text.indexOf(QStringLiteral("G04layer%1 : ").arg(layer));
        EXPECT_GT(at, last) << layer;
        last = at;
    }
}

TEST_F(ExportGerberRun, NoVisibleLayerEmptiesTheClipboardAndOffersNoFile)
{
    trackList();
    for (Couche& layer : board.doc.Couches)
        layer.Visible = false;
    controls.mode = ExportGerberControls::CouchesVisibles;
    exporter();
    EXPECT_TRUE(destination.offers.isEmpty());
    EXPECT_FALSE(destination.clipboardSet);
    controls.destination = ExportGerberControls::PressePapiers;
    // Old content makes the difference visible between a clipboard set to nothing and one left
    // alone.
    destination.clipboard = QStringLiteral("before");
    exporter();
    EXPECT_TRUE(destination.clipboardSet);
    EXPECT_EQ(destination.clipboard, QString());
}

TEST_F(ExportGerberRun, CancelledLayerGetsNoFileAndTheNextHoldsOnlyItsOwnSection)
{
    trackList();
    // Answers are used from layer 4 down, so layer 4 is cancelled first. Its section must be
    // discarded, or the file for layer 3 would hold two.
    exporter({ "", "l3.gbr", "", "", "" });
    EXPECT_EQ(destination.offers.size(), 5);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "l3.gbr" });
    const QString text = file("l3.gbr");
    EXPECT_EQ(text.count(QStringLiteral("%LNLayer")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("G04layer3 : ")));
    EXPECT_EQ(board.errors.reported(), "");
}

TEST_F(ExportGerberRun, FileThatCannotBeWrittenIsReportedAndTheRunGoesOn)
{
    trackList();
    // Queued before exporter adds the others, so layer 4 gets it. The folder does not exist, so
    // the write fails, and layers 3 to 0 take the four names below.
    destination.answers << dir.filePath("missing/l4.gbr");
    exporter({ "l3.gbr", "", "", "" });
    EXPECT_NE(board.errors.reported().find("2 : Error in writing file."), std::string::npos) << board.errors.reported();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "l3.gbr" });
}

TEST_F(ExportGerberRun, UntickedPcbBoxDoesNothingAndKeepsTheTable)
{
    // One entry is put in the shared table beforehand, so a size still at 1 afterwards shows that
    // the table was neither emptied nor filled.
    ApertureTable::Instance().Ajouter_Ouverture(QStringLiteral("C"), 100, 0, 0);
    controls.onBoard = false;
    exporter({ "l4.gbr" });
    EXPECT_TRUE(destination.offers.isEmpty());
    EXPECT_EQ(ApertureTable::Instance().Liste_Ouverture.size(), 1U);
    // Reaching the end of the test is the check here: with the box unticked, a null document must
    // not be used.
    ExportGerber(controls, destination).Executer(nullptr);
}

TEST_F(ExportGerberRun, EmptyBoardStillGivesACompleteText)
{
    controls.mode = ExportGerberControls::CoucheDeTravail;
    board.doc.RoutageCoucheDeTravail = 0;
    exporter({ "l0.gbr" });
    EXPECT_TRUE(file("l0.gbr").contains(QStringLiteral("G04 Appertures*\r\rX0Y0D02*")));
}

struct Casse {
    const char* name;
    const char* text;
};

class GerberCheckerRefuses : public ::testing::TestWithParam<Casse> { };

TEST_P(GerberCheckerRefuses, BrokenText)
{
    // The message of the refusal is not compared, so a new case should break one rule alone, or it
    // may pass for another reason.
    EXPECT_NE(checkGerber(QString::fromLatin1(GetParam().text)), QString());
}

// The golden files that ond-gerber's test compares with are checked too.
TEST(GerberChecker, AcceptsEveryGoldenFile)
{
    const QDir golden(QStringLiteral(ONDES_SOURCE_DIR "/tests/data/gerber/golden"));
    const QStringList names = golden.entryList({ QStringLiteral("*.gbr") }, QDir::Files);
    // Without this, a wrong folder would leave the loop with no file and the test would pass.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QByteArray bytes;
        ASSERT_TRUE(Files::readAll(golden.filePath(name), bytes)) << name.toStdString();
        EXPECT_EQ(checkGerber(QString::fromLatin1(bytes)), QString()) << name.toStdString();
    }
}

TEST(GerberChecker, AcceptsClosedContoursArcsAfterG75AndHoles)
{
    // Gathers forms at the edge of what is allowed: seven digits, a minus before six digits, a
    // region that returns to its start, a full circle after G75, and holes given by one size and
    // by two.
    EXPECT_EQ(
        checkGerber(QStringLiteral("%FSLAX43Y43*%\r%MOMM*%\r%ADD10C,.800X.300*%\r%ADD11O,.800X.300X.100*%\rG01*"
                                      "G54D10*X0000000Y-000001D02*X9999999Y000000D01*G36*X000000Y000000D02*"
                                      "X001000Y000000D01*X000000Y000000D01* G37*G75*G01X000000Y000000D02*"
                                      "G03X000000Y000000I001000J000000D01*G01*\rX0Y0D02*\rM02*\r")),
        QString());
}

// Coordinates take six or seven digits, so five and eight are refused. In the open first contour
// case the second contour ends where it began, so the first has to be checked when the next D02
// arrives and not just at G37.
INSTANTIATE_TEST_SUITE_P(Cases, GerberCheckerRefuses,
    ::testing::Values(Casse { "no format", "G04 a*\r%MOMM*%\rM02*\r" },
        Casse { "unit first", "%MOMM*%\r%FSLAX43Y43*%\rM02*\r" },
        Casse { "undefined aperture", "%FSLAX43Y43*%\r%MOMM*%\rG54D10*\rM02*\r" },
        Casse { "open region", "%FSLAX43Y43*%\r%MOMM*%\rG36*X000000Y000000D02*\rM02*\r" },
        Casse { "star in comment", "%FSLAX43Y43*%\r%MOMM*%\rG04 a*b*\rM02*\r" },
        Casse { "percent in comment", "%FSLAX43Y43*%\r%MOMM*%\rG04 a%b*\rM02*\r" },
        Casse { "not last", "%FSLAX43Y43*%\r%MOMM*%\rM02*\rG01*\rM02*\r" },
        Casse { "no M02", "%FSLAX43Y43*%\r%MOMM*%\rG01*\r" },
        Casse { "flash without aperture", "%FSLAX43Y43*%\r%MOMM*%\rX000000Y000000D03*\rM02*\r" },
        Casse { "zero hole", "%FSLAX43Y43*%\r%MOMM*%\r%ADD10C,.800X.000*%\rM02*\r" },
        Casse { "zero rectangular hole", "%FSLAX43Y43*%\r%MOMM*%\r%ADD10C,.800X.000X.300*%\rM02*\r" },
        Casse { "zero oblong hole", "%FSLAX43Y43*%\r%MOMM*%\r%ADD10O,.800X.300X0.000*%\rM02*\r" },
        Casse { "eight digits", "%FSLAX43Y43*%\r%MOMM*%\r%ADD10C,.800*%\rG01*G54D10*X10000000Y000000D02*\rM02*\r" },
        Casse { "five digits", "%FSLAX43Y43*%\r%MOMM*%\r%ADD10C,.800*%\rG01*G54D10*X000000Y00000D02*\rM02*\r" },
        Casse { "draw before a mode", "%FSLAX43Y43*%\r%MOMM*%\r%ADD10C,.800*%\rG54D10*X000000Y000000D01*\rM02*\r" },
        Casse { "arc before G75",
            "%FSLAX43Y43*%\r%MOMM*%\r%ADD10C,.800*%\rG54D10*G01X000000Y000000D02*G03X000000Y000000I001000J000000D01*"
            "\rM02*\r" },
        Casse { "open contour",
            "%FSLAX43Y43*%\r%MOMM*%\rG01*G36*X000000Y000000D02*X001000Y000000D01*X001000Y001000D01* G37*\rM02*\r" },
        Casse { "open first contour",
            "%FSLAX43Y43*%\r%MOMM*%\rG01*G36*X000000Y000000D02*X001000Y000000D01*X005000Y000000D02*X005000Y000000D01* "
            "G37*\rM02*\r" },
        Casse { "draw without contour start", "%FSLAX43Y43*%\r%MOMM*%\rG01*G36*X001000Y000000D01* G37*\rM02*\r" },
        Casse { "tab", "%FSLAX43Y43*%\r%MOMM*%\rG04 a\tb*\rM02*\r" },
        Casse { "line feed", "%FSLAX43Y43*%\r%MOMM*%\rG04 a\nb*\rM02*\r" },
        Casse { "latin letter", "%FSLAX43Y43*%\r%MOMM*%\rG04 \xe9*\rM02*\r" }),
    [](const auto& info) {
        // GoogleTest allows letters, digits and underscores in these names, so the spaces are
        // replaced.
        QString name = QString::fromLatin1(info.param.name);
        return name.replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

} // namespace

namespace {

TEST_F(ExportGerberRun, TranslatedWordsAreWrittenWhileTheStatementsStay)
{
    TranslationState lang;
    board.core.data.write(QStringLiteral("English/Ondes_Lang.txt"),
        languageFile({ "Pin" },
            { "Mask", "Exportation GERBER ONDES 3.1 -- Project ", "layer", "Appertures", "Return to origin" }));
    // Words are paired with the English ones by their place, so both lists need the same order.
    // Reserved characters are replaced after translation: Masque% is written as Masque_ and
    // Retour*origine as Retour_origine. The names in the %LN statements stay, whereas the layer
    // word in the proposed file name follows the language.
    board.core.data.write(QStringLiteral("Francais/Ondes_Lang.txt"),
        languageFile({ "Pastille" },
            { "Masque%", "Exportation GERBER ONDES 3.1 -- Projet ", "couche", "Ouvertures", "Retour*origine" }));
    ASSERT_TRUE(lang.load(QStringLiteral("Francais")));
    board.padItem(10000, 20000, 1600, 1600, 800);
    controls.mode = ExportGerberControls::CoucheDeTravail;
    board.doc.RoutageCoucheDeTravail = 3;
    exporter({ "l3.gbr" });
    EXPECT_EQ(destination.offers, QStringList { "Demo (couche3).gbr" });
    const QString text = file("l3.gbr");
    for (const char* piece : { "G04 Exportation GERBER ONDES 3.1 -- Projet Demo*", "G04 Ouvertures*",
             "%LNLayer*% %LPD*% G04couche3 : ", "\rG04 Pastille* G54D11*", "%LNSOLDERMASQUE*% %LPC*% G04Masque_*",
             "X0Y0D02* G04 Retour_origine*" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece;
}

TEST_F(ExportGerberRun, MaskSelectsItsApertureEvenWhenTheLayerEndedWithIt)
{
    // Hole and pad are both 800, so they share D10. The layer section ends with D10 selected, and
    // the mask must still select it again rather than rely on that.
    board.padItem(10000, 20000, 800, 800, 800);
    controls.mode = ExportGerberControls::CoucheDeTravail;
    exporter({ "l0.gbr" });
    EXPECT_TRUE(file("l0.gbr").contains(QStringLiteral(
        "\rG04 Pin* G54D10*X010000Y080000D03*\r%LNSOLDERMASQUE*% %LPC*% G04Mask*\rG54D10*X010000Y080000D03*")));
}

} // namespace
