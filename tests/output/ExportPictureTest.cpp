/*
 * Runs ExportPicture on a marked test document and inspects the pictures that reach the
 * destination. The fixture ties together the document, whose log records what is drawn, the
 * options, and a destination that stores pictures instead of opening a dialog or touching the real
 * clipboard. Tests set options and global variables, call exporter(), then check the number, size,
 * order and pixels of the pictures.
 */
#include "output/ExportPicture.h"
#include "OutputTestSupport.h"
#include "board/ZeRoutageCourbe.h"
#include "core/View.h"
#include "output/ExportOptions.h"
#include "output/PictureDestination.h"

#include <gtest/gtest.h>

namespace {

// Keeps every picture; the dialog of the picture numbered cancelAt cancels.
class Pictures : public PictureDestination {
public:
    // The picture is kept before the answer is given, so a cancelled one still counts in saved.
    // The count is at least 1 here, so the default cancelAt of -1 never cancels.
    bool Enregistrer(const QImage& picture, const QString& name) override
    {
        saved.push_back(picture);
        names << name;
        return static_cast<int>(saved.size()) != cancelAt;
    }
    void PressePapiers(const QImage& picture) override { clipboard.push_back(picture); }

    std::vector<QImage> saved;
    QStringList names;
    std::vector<QImage> clipboard;
    int cancelAt = -1;
};

class ExportPictureRun : public ::testing::Test {
protected:
    // Clears the log but not the stored pictures: a test that runs twice must empty saved itself.
    void exporter()
    {
        board.log.clear();
        ExportPicture(options, destination).Executer(&board.doc);
    }

    MarkedDocument board;
    ExportOptions options;
    Pictures destination;
};

TEST_F(ExportPictureRun, SheetsInIndexOrderSkippingSheetsNamedZeroUnlessCurrent)
{
    options.CaseSchema = true;
    options.Routage = false;
    // With sheet 0 current, sheet 1 is left out; once it is the current sheet, it is exported in
    // its place between 0 and 2.
    for (const auto& [current, sheets] :
        std::vector<std::pair<int32_t, std::vector<int32_t>>> { { 0, { 0, 2 } }, { 1, { 0, 1, 2 } } }) {
        board.doc.FeuilleEnCours = current;
        destination.saved.clear();
        exporter();
        ASSERT_EQ(destination.saved.size(), sheets.size());
        for (size_t i = 0; i < sheets.size(); ++i) {
            const QImage& picture = destination.saved[i];
            // 297 x 210 mm at 1 pixel per millimetre, plus one.
            EXPECT_EQ(picture.size(), QSize(298, 211));
            EXPECT_TRUE(mark(picture, sheets[i], View::Schematic)) << sheets[i];
            // The outline lies on the first and last pixels, 0 and 297 across, 0 and 210 down,
            // which is why the size has one pixel more. The white pixel at (1, 1) shows that it is
            // one pixel thick.
            for (const QPoint corner : { QPoint(0, 0), QPoint(297, 0), QPoint(0, 210), QPoint(297, 210) })
                EXPECT_EQ(picture.pixelColor(corner), QColor(0, 0, 0));
            EXPECT_EQ(picture.pixelColor(1, 1), QColor(255, 255, 255));
        }
    }
    // With the selected sheet as the choice, only the current sheet is exported, whatever the
    // others hold.
    options.Feuille = ExportOptions::FeuilleSelectionnee;
    board.doc.FeuilleEnCours = 2;
    destination.saved.clear();
    exporter();
    ASSERT_EQ(destination.saved.size(), 1u);
    EXPECT_TRUE(mark(destination.saved[0], 2, View::Schematic));
}

TEST_F(ExportPictureRun, LayersFromTheLastDownEachWithLayerZeroOverIt)
{
    board.doc.Couches[1].Visible = false;
    board.doc.Couches[3].Visible = false;
    exporter();
    // Hidden layers 1 and 3 are skipped. Each picture draws its own layer, then layer 0, so the
    // last picture, that of layer 0, draws it twice.
    EXPECT_EQ(board.log, QStringList({ "L4", "L0", "L2", "L0", "L0", "L0" }));
    ASSERT_EQ(destination.saved.size(), 3u);
    const int32_t layers[] = { 4, 2, 0 };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(destination.saved[i].size(), QSize(101, 81));
        EXPECT_TRUE(mark(destination.saved[i], layers[i], View::Board));
        EXPECT_TRUE(mark(destination.saved[i], 0, View::Board));
        EXPECT_FALSE(mark(destination.saved[i], 3, View::Board));
    }

    // Layer 3 is still hidden from the first half of the test: the working layer is exported
    // regardless of its visibility.
    options.Couches = ExportOptions::CoucheDeTravail;
    board.doc.RoutageCoucheDeTravail = 3;
    destination.saved.clear();
    exporter();
    EXPECT_EQ(board.log, QStringList({ "L3", "L0" }));
    EXPECT_EQ(destination.saved.size(), 1u);
}

TEST_F(ExportPictureRun, LayersShareOnePictureOnTheClipboard)
{
    options.Couches = ExportOptions::ToutesCouches;
    options.Destination = ExportOptions::PressePapiers;
    exporter();
    // The clipboard holds a single picture, so the layers are gathered in one and Enregistrer is
    // never called.
    EXPECT_TRUE(destination.saved.empty());
    ASSERT_EQ(destination.clipboard.size(), 1u);
    for (int32_t layer = 0; layer <= 4; ++layer)
        EXPECT_TRUE(mark(destination.clipboard[0], layer, View::Board)) << layer;
}

TEST_F(ExportPictureRun, CancellingEndsTheRunAndPutsTheColourSettingBack)
{
    // The board is ticked by default, so both parts are due; the log holding S0 alone shows that a
    // cancel on the first sheet also stops the board.
    options.CaseSchema = true;
    destination.cancelAt = 1;
    // The two settings get opposite values, so a run that left its own colour choice in
    // ImprimeEnCouleur would be noticed.
    board.guard.set(Variables::ImprimeEnCouleur, true);
    board.guard.set(Variables::CopieCouleur, false);
    exporter();
    EXPECT_EQ(destination.saved.size(), 1u);
    EXPECT_EQ(board.log, QStringList({ "S0" }));
    EXPECT_TRUE(Variables::ImprimeEnCouleur);
}

TEST_F(ExportPictureRun, WithoutColourExportThePicturesAreOneBitAndTheTracksBlack)
{
    board.guard.set(Variables::CopieCouleur, false);
    board.guard.set(Variables::PrintR_Res, 10);
    board.doc.Couches[2].Couleur = QColor(255, 0, 0);
    auto track = std::make_unique<ZeRoutageCourbe>(&board.doc);
    // From 10 mm to 60 mm at a height of 20 mm, 1 mm thick. At 10 pixels per millimetre this
    // covers about x 100 to 600 around y 200: (350, 200) is on the track, (350, 230) is 3 mm
    // beside it and (650, 200) is 5 mm past its end.
    track->X = { 10000, 60000 };
    track->Y = { 20000, 20000 };
    track->Epaisseur = { 1000, 1000 };
    track->Couche_R = 2;
    board.doc.Objet_Ajouter(std::move(track), false);
    options.Couches = ExportOptions::CoucheDeTravail;
    board.doc.RoutageCoucheDeTravail = 2;
    exporter();
    ASSERT_EQ(destination.saved.size(), 1u);
    const QImage& picture = destination.saved[0];
    EXPECT_EQ(picture.depth(), 1);
    EXPECT_EQ(picture.size(), QSize(1001, 801));
    EXPECT_EQ(picture.pixelColor(350, 200), QColor(0, 0, 0));
    EXPECT_EQ(picture.pixelColor(350, 230), QColor(255, 255, 255));
    EXPECT_EQ(picture.pixelColor(650, 200), QColor(255, 255, 255));
}

TEST_F(ExportPictureRun, APictureTooLargeIsReportedAndTheRunGoesOn)
{
    options.CaseSchema = true;
    options.Couches = ExportOptions::CoucheDeTravail;
    // This resolution applies to the schematic only. Sheets 0 and 2 each fail with their own
    // message, and the board's working layer is still saved.
    board.guard.set(Variables::PrintL_Res, 1000000);
    exporter();
    EXPECT_EQ(board.errors.reported(),
        "2 : Not enough memory to copy the scheme\u00A0!\n"
        "2 : Not enough memory to copy the scheme\u00A0!\n");
    EXPECT_EQ(destination.saved.size(), 1u);
}

TEST_F(ExportPictureRun, NothingTickedExportsNothing)
{
    options.Routage = false;
    exporter();
    // A null document is accepted and gives neither a picture nor a message.
    ExportPicture(options, destination).Executer(nullptr);
    EXPECT_TRUE(destination.saved.empty());
    EXPECT_TRUE(board.log.isEmpty());
    EXPECT_TRUE(board.errors.shown.empty());
}

} // namespace
