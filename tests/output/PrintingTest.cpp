#include "output/Printing.h"
#include "OutputTestSupport.h"
#include "board/ZeRoutageCourbe.h"
#include "board_generator/BoardGenerator.h"
#include "core/View.h"
#include "objects/ZeEnsemble.h"
#include "output/PaperPicture.h"
#include "output/PrintChoice.h"
#include "output/PrintHost.h"
#include "output/PrintRun.h"
#include "schematic/ZeLogiqueTexte.h"

#include <gtest/gtest.h>

namespace {

TEST(Printing, SizesOfFittedSheetsAndScaledLayers)
{
    EXPECT_EQ(Printing::fittedSize(297000, 210000, 576, 734), QSize(576, 407));
    EXPECT_EQ(Printing::fittedSize(210000, 297000, 734, 576), QSize(407, 576));
    EXPECT_EQ(Printing::boardPrintSize(100000, 80000, 1000), QSize(314, 251));
    EXPECT_EQ(Printing::boardPrintSize(100000, 80000, 1500), QSize(471, 377));
    // A 2 km frame at scale 100000 does not overflow.
    EXPECT_EQ(Printing::boardPrintSize(2000000000, 1, 100000).width(), 628399247);
}

// A sheet reduced so much that its pixels would be finer than the
// printer's is drawn at the printer's: 15.04 printer pixels a page unit at
// 1200 dpi.
TEST(Printing, AReducedSheetIsDrawnNoFinerThanThePrinterPrints)
{
    GlobalsGuard guard;
    guard.set(Variables::PrintL_Res, 20);
    const double pixels = 1200 * PageGraphics::MicronsParUnite / 25400;
    EXPECT_EQ(Printing::resolutionSchema(297000, 576, pixels), 20);
    EXPECT_EQ(Printing::resolutionSchema(297000, 396, pixels), 20);
    EXPECT_EQ(Printing::resolutionSchema(297000, 395, pixels), 19);
    EXPECT_EQ(Printing::resolutionSchema(1000000, 870, pixels), 13);
    EXPECT_EQ(Printing::resolutionSchema(2000000000, 870, pixels), 1);
    EXPECT_EQ(Printing::resolutionSchema(297000, 870, 300 * PageGraphics::MicronsParUnite / 25400), 11);
}

TEST(Printing, TilesLieTheLongWayOnAWidePrintableAreaOnly)
{
    EXPECT_EQ(Printing::tileSize(734, 576), QSize(521, 401));
    EXPECT_EQ(Printing::tileSize(576, 734), QSize(401, 521));
    EXPECT_EQ(Printing::tileSize(600, 600), QSize(401, 521));
    EXPECT_EQ(Printing::tileSize(0, 0), QSize(401, 521));
}

TEST(Printing, TilesGoRowByRowInPointsOfTheSheet)
{
    // 297 x 210 mm is 841.9 x 595.3 points: 3 columns (0, 401, 802) and 2
    // rows (0, 521) of 401 x 521 points; 1 pixel per millimetre.
    const std::vector<QRectF> tiles = Printing::tileList(297000, 210000, QSize(401, 521), 1);
    ASSERT_EQ(tiles.size(), 6u);
    const double mm = 25.4 / 72;
    EXPECT_NEAR(tiles[1].x(), 401 * mm, 1e-9);
    EXPECT_EQ(tiles[1].y(), 0);
    EXPECT_NEAR(tiles[3].y(), 521 * mm, 1e-9);
    EXPECT_EQ(tiles[3].x(), 0);
    EXPECT_NEAR(tiles[5].width(), 401 * mm, 1e-9);
    EXPECT_NEAR(tiles[5].height(), 521 * mm, 1e-9);
}

// Without colour, every pixel that is not paper is ink: a pad drawn in its
// own pale colour prints black, its hole stays white. A colour print keeps
// its colours, unless it holds only black and white.
TEST(Printing, BlackInkIsEveryPixelThatIsNotPaper)
{
    QImage picture = PaperPicture::creer(9, 2);
    picture.setPixelColor(1, 0, QColor(255, 255, 160));
    picture.setPixelColor(2, 0, QColor(0, 0, 0));
    picture.setPixelColor(8, 1, QColor(250, 255, 255));
    const QImage ink = PaperPicture::forPage(picture, false);
    EXPECT_EQ(ink.format(), QImage::Format_Mono);
    EXPECT_EQ(ink.colorTable(), (QList<QRgb> { qRgb(0, 0, 0), qRgb(255, 255, 255) }));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(ink.pixel(x, y) == qRgb(0, 0, 0), picture.pixel(x, y) != qRgb(255, 255, 255)) << x << "," << y;
    }
    EXPECT_EQ(PaperPicture::forPage(picture, true), picture);
    picture.setPixelColor(1, 0, QColor(0, 0, 0));
    picture.setPixelColor(8, 1, QColor(255, 255, 255));
    EXPECT_EQ(PaperPicture::forPage(picture, true).format(), QImage::Format_Mono);
}

class SheetPrinting : public ::testing::Test {
protected:
    MarkedDocument board;
    PageEnregistree page;
};

TEST_F(SheetPrinting, ASheetIsFramedAndFittedKeepingTheFrameProportions)
{
    board.guard.set(Variables::PrintL_Res, 20);
    Printing::ImprimeSchema(board.doc, 2, page);
    EXPECT_EQ(page.ops, QStringList { "picture 5940x4200 from 0,0 5940x4200 to 0,0 576x407" });
    const QImage& picture = page.pictures[0];
    for (const QPoint corner : { QPoint(0, 0), QPoint(5939, 0), QPoint(0, 4199), QPoint(5939, 4199) })
        EXPECT_EQ(picture.pixelColor(corner), QColor(0, 0, 0));
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(255, 255, 255));
    EXPECT_TRUE(mark(picture, 2, View::Schematic));
}

TEST_F(SheetPrinting, ATiledSheetStartsANewPageBeforeEveryTileButTheFirst)
{
    board.guard.set(Variables::SchemaPlusieurPages, true);
    board.doc.ImpressionMaxX = 734;
    board.doc.ImpressionMaxY = 576;
    Printing::ImprimeSchema(board.doc, 0, page);
    // Landscape tiles of 521 x 401 points: 2 columns and 2 rows.
    EXPECT_EQ(page.only("page").size(), 3);
    EXPECT_EQ(page.only("picture").size(), 4);
    EXPECT_EQ(page.ops.first(), page.only("picture").first());
    EXPECT_TRUE(page.ops[0].endsWith(" to 0,0 576x734"));
}

TEST_F(SheetPrinting, ALayerPrintsAtItsScaleWithLayerZeroOverIt)
{
    board.guard.set(Variables::PrintR_Res, 20);
    Printing::ImprimeRoutage(board.doc, 2, page);
    EXPECT_EQ(page.ops, QStringList { "picture 2001x1601 from 0,0 2001x1601 to 0,0 314x251" });
    EXPECT_EQ(board.log, QStringList({ "L2", "L0" }));
    board.log.clear();
    Printing::ImprimeRoutage(board.doc, -1, page);
    EXPECT_TRUE(board.log.isEmpty());
    EXPECT_EQ(page.ops.size(), 1);
}

TEST_F(SheetPrinting, AFrameWithoutSizeOrAPictureTooLargeIsReportedAndLeavesThePage)
{
    board.doc.PageL->SizeH = 0;
    board.doc.PageL->Name = QStringLiteral("Flat");
    Printing::ImprimeSchema(board.doc, 0, page);
    board.guard.set(Variables::PrintR_Res, 1000000);
    Printing::ImprimeRoutage(board.doc, 3, page);
    EXPECT_TRUE(page.ops.isEmpty());
    EXPECT_EQ(board.errors.reported(),
        "2 : This page size cannot be printed : Flat\n2 : Not enought memory to print the sheet 3\n");
}

// A placed component: its "Ref" and "Value" texts show its fields. Printed
// far from the sheet's left edge, each text must come out once, where it
// stands, and nowhere else.
TEST(TextPrinting, AComponentsFieldsPrintOnceAtTheirPlace)
{
    CoreTestState core;
    GlobalsGuard guard;
    constexpr int32_t Resolution = 8;
    guard.set(Variables::PrintL_Res, Resolution);
    guard.set(Variables::ImprimeEnCouleur, false);
    guard.set(Variables::SchemaPlusieurPages, false);
    guard.set(Variables::PoliceLogique, QStringLiteral("DejaVu Sans"));
    Class_Document doc;
    doc.PageL->SizeH = 297000;
    doc.PageL->SizeV = 210000;
    auto component = std::make_unique<ZeEnsemble>(&doc);
    component->Descri_Infos = QStringList { QStringLiteral("Ref"), QStringLiteral("Value") };
    component->Infos = QStringList { QStringLiteral("R12"), QStringLiteral("4k7") };
    const QPoint places[] = { { 230000, 100000 }, { 230000, 120000 } };
    component->SousObjets.push_back(
        std::make_unique<ZeLogiqueTexte>(QStringLiteral("Ref"), 10, places[0].x(), places[0].y(), &doc));
    component->SousObjets.push_back(
        std::make_unique<ZeLogiqueTexte>(QStringLiteral("Value"), 10, places[1].x(), places[1].y(), &doc));
    component->Set_Info(QString(), QString());
    component->CalcMinMax();
    doc.Objet_Ajouter(std::move(component), false);

    PageEnregistree page;
    Printing::ImprimeSchema(doc, 0, page);
    ASSERT_EQ(page.pictures.size(), 1u);
    const QImage& picture = page.pictures[0];
    // Around each place, a 12 mm x 5 mm box.
    std::vector<QRect> boxes;
    for (const QPoint& place : places)
        boxes.emplace_back(place.x() * Resolution / 1000 - 6 * Resolution,
            place.y() * Resolution / 1000 - 5 * Resolution / 2, 12 * Resolution, 5 * Resolution);
    std::vector<int> inside(boxes.size(), 0);
    int elsewhere = 0;
    for (int y = 1; y < picture.height() - 1; ++y) {
        for (int x = 1; x < picture.width() - 1; ++x) {
            if (qGray(picture.pixel(x, y)) >= 128)
                continue;
            const auto box = std::find_if(boxes.begin(), boxes.end(), [&](const QRect& b) { return b.contains(x, y); });
            if (box == boxes.end())
                ++elsewhere;
            else
                ++inside[static_cast<size_t>(box - boxes.begin())];
        }
    }
    EXPECT_GT(inside[0], 20) << "no reference printed";
    EXPECT_GT(inside[1], 20) << "no value printed";
    EXPECT_EQ(elsewhere, 0) << "ink away from the texts";
}

// A job's page that draws on a page that outlives the job.
class Relais : public PageGraphics {
public:
    explicit Relais(PageEnregistree& page)
        : page(page)
    {
    }
    int32_t Width() const override { return page.Width(); }
    int32_t Height() const override { return page.Height(); }
    double PixelsParUnite() const override { return page.PixelsParUnite(); }
    void NextPage() override { page.NextPage(); }
    void Abandonner() override { page.Abandonner(); }
    void DrawPicture(const QImage& picture, const QRectF& source, const QRectF& target) override
    {
        page.DrawPicture(picture, source, target);
    }
    void SetTextSize(int32_t size) override { page.SetTextSize(size); }
    void DrawString(const QString& text, int32_t x, int32_t baseline) override { page.DrawString(text, x, baseline); }
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override { page.DrawLine(x1, y1, x2, y2); }

private:
    PageEnregistree& page;
};

// The page setup and the printer dialog: the job's page, or none.
class TestHost : public PrintHost {
public:
    enum class Reponse { Annule, Refuse, Imprime };

    void MiseEnPage(Class_Document& document, QSize frameRect) override
    {
        setups << document.SettingPrint;
        setupFrames << frameRect;
        if (!cancelSetup)
            document.SettingPrint = QStringLiteral("page 210 297 portrait margins 5 5 5 5");
    }
    // One thread by default: the marks log in order.
    bool Executer(::PrintRun& run) override
    {
        if (cancelRun)
            run.cancel();
        run.run(threads);
        return !run.cancelled();
    }
    QSize printableArea(const Class_Document&, QSize) override { return printable; }
    Travail OuvrirTravail(const Class_Document& document, QSize frameRect) override
    {
        jobs << document.SettingPrint;
        jobFrames << frameRect;
        Travail job;
        job.cancelled = answer == Reponse::Annule;
        if (answer == Reponse::Imprime) {
            page = std::make_unique<PageEnregistree>(printable.width(), printable.height());
            job.page = std::make_unique<Relais>(*page);
        }
        return job;
    }

    QStringList setups;
    QList<QSize> setupFrames; // proposed to the page setups, µm
    QStringList jobs;
    QList<QSize> jobFrames; // used when the setup string is empty
    Reponse answer = Reponse::Imprime;
    bool cancelSetup = false;
    bool cancelRun = false; // Cancel pressed as the pages are drawn
    size_t threads = 1;
    QSize printable { 576, 734 }; // A4 upright, in page units
    std::unique_ptr<PageEnregistree> page;
};

class PrintRun : public SheetPrinting {
protected:
    PrintRun() { rows.Remplir(board.doc); }

    PrintChoice rows;
    TestHost host;
};

TEST_F(PrintRun, ListsStartWithSheetsNamedZeroAndLayerZeroUnchecked)
{
    ASSERT_EQ(rows.Feuilles.size(), 3u);
    EXPECT_TRUE(rows.Feuilles[0].checkedState);
    EXPECT_FALSE(rows.Feuilles[1].checkedState);
    EXPECT_EQ(rows.Feuilles[2].texte, QStringLiteral("B"));
    ASSERT_EQ(rows.Couches.size(), 5u);
    EXPECT_FALSE(rows.Couches[0].checkedState);
    for (size_t i = 1; i < 5; ++i)
        EXPECT_TRUE(rows.Couches[i].checkedState);
}

TEST_F(PrintRun, CheckedSheetsThenLayersEachOnAPageOfItsOwn)
{
    for (auto& layer : rows.Couches)
        layer.checkedState = false;
    rows.Couches[3].checkedState = true;
    rows.Imprimer(&board.doc, host);
    EXPECT_EQ(host.setups, QStringList { QString() });
    EXPECT_EQ(host.jobs, QStringList { "page 210 297 portrait margins 5 5 5 5" });
    ASSERT_NE(host.page, nullptr);
    EXPECT_EQ(board.log, QStringList({ "S0", "S2", "L3", "L0" }));
    QStringList kinds;
    for (const QString& op : host.page->ops)
        kinds << op.section(u' ', 0, 0);
    EXPECT_EQ(kinds, QStringList({ "picture", "page", "picture", "page", "picture" }));
    EXPECT_EQ(Variables::IMP_PointMin, 1);

    // A second run prints again, without a page setup now.
    rows.ImpSchema = false;
    rows.Imprimer(&board.doc, host);
    EXPECT_EQ(host.setups.size(), 1);
    EXPECT_EQ(host.page->ops.size(), 1);
}

TEST_F(PrintRun, NothingCheckedStillAsksThePrinterAndDrawsNothing)
{
    rows.ImpSchema = false;
    rows.ImpTypon = false;
    rows.Imprimer(&board.doc, host);
    EXPECT_EQ(host.jobs.size(), 1);
    EXPECT_TRUE(host.page->ops.isEmpty());
    EXPECT_TRUE(board.errors.shown.empty());
}

// The printer dialog's answers: a cancel is the user's choice and says
// nothing; a printer that refuses the job is reported and logged.
struct Reponse {
    const char* name;
    TestHost::Reponse answer;
    std::string shown;
    int logged; // lines in the error log
    bool printed;
};

class PrintAnswer : public PrintRun, public ::testing::WithParamInterface<Reponse> { };

TEST_P(PrintAnswer, IsShownAndLoggedOnlyWhenThePrinterFails)
{
    Variables::OuvrirFichierErreur();
    const QStringList before = board.core.logLines();
    host.answer = GetParam().answer;
    rows.Imprimer(&board.doc, host);
    EXPECT_EQ(board.errors.reported(), GetParam().shown);
    EXPECT_EQ(board.core.logLines().size() - before.size(), GetParam().logged)
        << board.core.logLines().join(u'\n').toStdString();
    EXPECT_EQ(!board.log.isEmpty(), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(Printer, PrintAnswer,
    ::testing::Values(Reponse { "Cancelled", TestHost::Reponse::Annule, "", 0, false },
        Reponse { "Refused", TestHost::Reponse::Refuse, "2 : Print-out problem. Maybe there is not enough memory.\n", 1,
            false },
        Reponse { "Printed", TestHost::Reponse::Imprime, "", 0, true }),
    [](const ::testing::TestParamInfo<Reponse>& info) { return std::string(info.param.name); });

TEST_F(PrintRun, RowsOfAnotherDocumentAreReadOnlyWhereTheyExist)
{
    rows.Feuilles.resize(1);
    rows.Couches.clear();
    board.doc.ListeFeuilles << QStringLiteral("C");
    rows.Imprimer(&board.doc, host);
    EXPECT_EQ(board.log, QStringList { "S0" });
    rows.Imprimer(nullptr, host);
    EXPECT_EQ(host.jobs.size(), 1);
}

// A document without a page setup: its first page setup, and the printer
// of a job whose setup was cancelled, are given the first frame printed.
TEST_F(PrintRun, TheFirstPageSetupIsGivenTheFirstFramePrinted)
{
    struct Case {
        bool sheets; // print the sheets
        bool sheetChecked;
        QSize sheetFrame; // millimetres
        QSize boardFrame;
        QSize first;
    };
    const Case cases[] = {
        { true, true, { 297, 210 }, { 80, 100 }, { 297, 210 } },
        { true, true, { 210, 297 }, { 100, 80 }, { 210, 297 } },
        { false, true, { 210, 297 }, { 420, 297 }, { 420, 297 } },
        { true, false, { 297, 210 }, { 210, 297 }, { 210, 297 } },
    };
    host.cancelSetup = true;
    for (const Case& c : cases) {
        board.doc.PageL->SizeH = c.sheetFrame.width() * 1000;
        board.doc.PageL->SizeV = c.sheetFrame.height() * 1000;
        board.doc.PageR->SizeH = c.boardFrame.width() * 1000;
        board.doc.PageR->SizeV = c.boardFrame.height() * 1000;
        rows.ImpSchema = c.sheets;
        for (auto& sheet : rows.Feuilles)
            sheet.checkedState = c.sheetChecked;
        host.setupFrames.clear();
        host.jobFrames.clear();
        rows.Imprimer(&board.doc, host);
        EXPECT_EQ(host.setupFrames, QList<QSize> { c.first * 1000 })
            << c.sheetFrame.width() << " " << c.boardFrame.width();
        EXPECT_EQ(host.jobFrames, QList<QSize> { c.first * 1000 });
    }
}

// A board frame as large as A4 printed 1:1 on A4 with margins: the frame
// overhangs the printable area, which loses only what is drawn there. One
// report names every layer whose print is cut; layer 0 prints on each.
TEST_F(PrintRun, OnlyWhatIsDrawnOutsideThePrintableAreaIsReportedNamingEveryLayerCut)
{
    board.guard.set(Variables::PrintR_Res, 4);
    board.doc.PageR->SizeH = 297000;
    board.doc.PageR->SizeV = 210000;
    board.doc.SettingPrint = QStringLiteral("page 210 297 landscape margins 10 10 10 10");
    host.printable = QSize(870, 596); // 277 x 190 mm
    struct Piste {
        int32_t layer;
        QPoint from; // mm
        QPoint to;
    };
    struct Case {
        const char* name;
        std::vector<Piste> tracks;
        std::vector<int32_t> cut;
    };
    const Case cases[] = {
        { "within the printable area", { { 2, { 20, 20 }, { 270, 180 } } }, {} },
        { "past the right edge", { { 2, { 200, 50 }, { 280, 50 } }, { 3, { 20, 20 }, { 100, 20 } } }, { 2 } },
        { "past the bottom", { { 1, { 50, 100 }, { 50, 195 } }, { 3, { 150, 100 }, { 150, 200 } } }, { 1, 3 } },
        { "layer 0 past the corner", { { 0, { 285, 200 }, { 290, 205 } } }, { 1, 2, 3, 4 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board.doc.Objets.clear();
        for (const Piste& trackItem : c.tracks) {
            auto track = std::make_unique<ZeRoutageCourbe>(&board.doc);
            track->X = { trackItem.from.x() * 1000, trackItem.to.x() * 1000 };
            track->Y = { trackItem.from.y() * 1000, trackItem.to.y() * 1000 };
            track->Epaisseur = { 500, 500 };
            track->Couche_R = trackItem.layer;
            track->CalcMinMax();
            board.doc.Objet_Ajouter(std::move(track), false);
        }
        EXPECT_EQ(Printing::layersCutOff(board.doc, { 1, 2, 3, 4 }, host.printable), c.cut) << "before printing";
        board.errors.shown.clear();
        rows.ImpSchema = false;
        rows.Imprimer(&board.doc, host);
        ASSERT_EQ(host.page->only("picture").size(), 4) << "what fits is still printed";
        QStringList names;
        for (const int32_t layer : c.cut)
            names << board.doc.Couches[static_cast<size_t>(layer)].Nom;
        EXPECT_EQ(board.errors.reported(),
            c.cut.empty() ? std::string()
                          : "3 : This layer is larger than the paper and is cut off : "
                    + names.join(QStringLiteral(", ")).toStdString() + " (297 x 210 mm > 277 x 190 mm)\n");
    }
}

// On a generated board and papers of several sizes, the layers found cut
// off before printing are those the print finds cut off once it has drawn
// them.
TEST(LayersCutOff, AreThoseThePrintCuts)
{
    CoreTestState core;
    GlobalsGuard guard;
    guard.set(Variables::PrintR_Res, 6);
    guard.set(Variables::PrintR_Scale, 1000);
    BoardGenerator::Options options;
    options.columns = 6;
    options.rowGroups = 1;
    const BoardGenerator::Board board = BoardGenerator(options).build();
    Class_Document& doc = *board.document;
    std::vector<int32_t> layers;
    std::vector<::PrintRun::Page> pages;
    for (int32_t layer = 0; layer <= doc.lastLayerIndex(); ++layer) {
        layers.push_back(layer);
        pages.push_back({ false, layer });
    }
    for (const QSize printable : { QSize(870, 596), QSize(300, 200), QSize(120, 400), QSize(3000, 3000) }) {
        SCOPED_TRACE(printable.width());
        PageEnregistree page(printable.width(), printable.height());
        ::PrintRun run(doc, pages, page);
        run.run(1);
        EXPECT_EQ(Printing::layersCutOff(doc, layers, printable), run.layersCut());
    }
}

// Cancel pressed while the pages are drawn: the job is given up, nothing
// reaches the paper and nothing is said, not even of the layers cut.
TEST_F(PrintRun, ACancelledRunGivesTheJobUpAndSaysNothing)
{
    board.doc.PageR->SizeH = 900000;
    host.cancelRun = true;
    rows.Imprimer(&board.doc, host);
    EXPECT_EQ(host.page->ops, QStringList { "abandoned" });
    EXPECT_TRUE(board.log.isEmpty());
    EXPECT_TRUE(board.errors.shown.empty()) << board.errors.reported();
}

// A board larger than the paper, printed 1:1: only the pixels that land on
// the paper are drawn, each where the whole picture puts it, and the cut is
// still seen.
TEST_F(SheetPrinting, ALayerLargerThanThePaperIsDrawnAsFarAsThePaperReaches)
{
    board.guard.set(Variables::PrintR_Res, 4);
    board.guard.set(Variables::ImprimeEnCouleur, false);
    board.doc.PageR->SizeH = 400000; // 1257 x 700 page units, on 870 x 596
    board.doc.PageR->SizeV = 223000;
    auto track = std::make_unique<ZeRoutageCourbe>(&board.doc);
    track->X = { 20000, 390000 };
    track->Y = { 20000, 200000 };
    track->Epaisseur = { 500, 500 };
    track->Couche_R = 2;
    board.doc.Objet_Ajouter(std::move(track), false);
    PageEnregistree paper(870, 596);
    EXPECT_TRUE(Printing::ImprimeRoutage(board.doc, 2, paper));
    ASSERT_EQ(paper.pictures.size(), 1u);
    const QImage& drawn = paper.pictures[0];
    // 1601 x 893 pixels in all, printed 1256 x 700 page units.
    EXPECT_EQ(drawn.size(), QSize(1109, 761));
    EXPECT_TRUE(paper.ops[0].endsWith(QStringLiteral("to 0,0 %1x%2").arg(1256.0 * 1109 / 1601).arg(700.0 * 761 / 893)))
        << paper.ops[0].toStdString();

    QImage whole = PaperPicture::creer(1601, 893);
    PaperPicture::printLayer(board.doc, 2, whole);
    EXPECT_EQ(drawn, PaperPicture::forPage(whole.copy(drawn.rect()), false));
}

// The pages of a generated board, drawn on threads at once, reach the paper
// in their order, with the pictures drawing them one after another gives.
TEST(PrintThreads, PagesDrawnAtOnceComeOutAsOneAfterAnother)
{
    CoreTestState core;
    RecordingErrorDisplay errors;
    GlobalsGuard guard;
    guard.set(Variables::PrintL_Res, 3);
    guard.set(Variables::PrintR_Res, 6);
    guard.set(Variables::PrintR_Scale, 1000);
    guard.set(Variables::ImprimeEnCouleur, true);
    guard.set(Variables::SchemaPlusieurPages, false);
    BoardGenerator::Options options;
    options.columns = 6;
    options.rowGroups = 1;
    const BoardGenerator::Board board = BoardGenerator(options).build();
    Class_Document& doc = *board.document;
    doc.SettingPrint = QStringLiteral("page 210 297 landscape margins 10 10 10 10");
    PrintChoice rows;
    rows.Remplir(doc);

    guard.set(Variables::IMP_PointMin, 1);
    PageEnregistree expected(870, 596);
    bool first = true;
    const auto next = [&] {
        if (!first)
            expected.NextPage();
        first = false;
    };
    for (size_t sheet = 0; sheet < rows.Feuilles.size(); ++sheet) {
        if (rows.Feuilles[sheet].checkedState) {
            next();
            Printing::ImprimeSchema(doc, static_cast<int32_t>(sheet), expected);
        }
    }
    for (size_t layer = 0; layer < rows.Couches.size(); ++layer) {
        if (rows.Couches[layer].checkedState) {
            next();
            Printing::ImprimeRoutage(doc, static_cast<int32_t>(layer), expected);
        }
    }
    ASSERT_EQ(expected.only("picture").size(), 5);

    TestHost host;
    host.printable = QSize(870, 596);
    host.threads = 4;
    rows.Imprimer(&doc, host);
    ASSERT_NE(host.page, nullptr);
    EXPECT_EQ(host.page->ops, expected.ops);
    ASSERT_EQ(host.page->pictures.size(), expected.pictures.size());
    for (size_t i = 0; i < expected.pictures.size(); ++i)
        EXPECT_EQ(host.page->pictures[i], expected.pictures[i]) << "page " << i;
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();
}

} // namespace
