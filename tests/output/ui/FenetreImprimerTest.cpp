#include "output/ui/FenetreImprimer.h"
#include "OutputUiSupport.h"
#include "board/ZeRoutageCourbe.h"
#include "core/ClassPage.h"
#include "schematic/ZeLogiqueCourbe.h"

#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

class FenetreImprimerTest : public ::testing::Test {
protected:
    FenetreImprimerTest()
    {
        guard.set(Variables::PrintL_Res, 2);
        guard.set(Variables::PrintR_Res, 20);
        guard.set(Variables::PrintR_Scale, 1000);
        guard.set(Variables::ImprimeEnCouleur, false);
        guard.set(Variables::SchemaPlusieurPages, true);
        guard.set(Variables::IMP_PointMin, 0);
        doc.NomDocument = QStringLiteral("Demo");
        doc.ListeFeuilles = QStringList { QStringLiteral("A"), QStringLiteral("0"), QStringLiteral("B") };
        doc.PageL->SizeH = 297000;
        doc.PageL->SizeV = 210000;
        doc.PageR->SizeH = 100000;
        doc.PageR->SizeV = 80000;
        doc.SettingPrint = QStringLiteral("page 210 297 portrait margins 10 10 10 10");
        piste(40000, 300);
        hooks.document = &doc;
        hooks.pdf = hooks.dir.filePath(QStringLiteral("print.pdf"));
        window = FenetreImprimer::Show();
    }
    // A 50 mm track across layer 2, from x = 20 mm.
    void piste(int32_t y, int32_t width)
    {
        auto track = std::make_unique<ZeRoutageCourbe>(&doc);
        track->X = { 20000, 70000 };
        track->Y = { y, y };
        track->Epaisseur = { width, width };
        track->Couche_R = 2;
        doc.Objet_Ajouter(std::move(track), false);
    }
    static void cocher(QListWidget* list, std::initializer_list<int> rows)
    {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(Qt::Unchecked);
        for (int row : rows)
            list->item(row)->setCheckState(Qt::Checked);
    }

    CoreTestState core;
    RecordingErrorDisplay errors;
    GlobalsGuard guard;
    Class_Document doc;
    OutputHooksTest hooks;
    FenetreImprimer* window = nullptr;
};

TEST_F(FenetreImprimerTest, ListsTheSheetsAndLayersOfTheDocument)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Print and ExportDemo"));
    ASSERT_EQ(window->ListeFeuilles->count(), 3);
    EXPECT_EQ(window->ListeFeuilles->item(1)->text(), QStringLiteral("0"));
    EXPECT_EQ(window->ListeFeuilles->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(window->ListeFeuilles->item(1)->checkState(), Qt::Unchecked);
    ASSERT_EQ(window->ListeCouches->count(), static_cast<int>(doc.Couches.size()));
    EXPECT_EQ(window->ListeCouches->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(window->ListeCouches->item(1)->checkState(), Qt::Checked);
    QTest::mouseClick(window->ImpTypon, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_FALSE(window->ListeCouches->isEnabled());
    QTest::mouseClick(window->BoutonOptions, Qt::LeftButton);
    EXPECT_EQ(hooks.options, 1);
}

// A tiled sheet on 6 pages (3 x 2 tiles of 401 x 521 points over 842 x 595),
// then layer 2 on one page, with its 50 mm track 50 mm long on paper.
TEST_F(FenetreImprimerTest, PrintsTheCheckedSheetsAndLayersToAPdfAtTrueSize)
{
    cocher(window->ListeFeuilles, { 0 });
    cocher(window->ListeCouches, { 2 });
    QTest::mouseClick(window->OK, Qt::LeftButton);
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();
    EXPECT_EQ(hooks.pageSetups, 0);
    ASSERT_EQ(pagesPdf(hooks.pdf), 7);

    const int dpi = 200;
    const QString prefix = hooks.dir.filePath(QStringLiteral("page"));
    lancer(QStringLiteral("pdftoppm"),
        { QStringLiteral("-f"), QStringLiteral("7"), QStringLiteral("-l"), QStringLiteral("7"), QStringLiteral("-r"),
            QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-singlefile"), hooks.pdf, prefix });
    const QImage page(prefix + QStringLiteral(".pgm"));
    ASSERT_FALSE(page.isNull());
    // The darkest row holds the track; its dark run is the track's length.
    int best = 0;
    for (int y = 0; y < page.height(); ++y) {
        int run = 0;
        for (int x = 0; x < page.width(); ++x)
            run += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        best = std::max(best, run);
    }
    const double millimetres = best * 25.4 / dpi;
    // The track's round ends add its width, 0.3 mm.
    EXPECT_NEAR(millimetres, 50.3, 0.3) << best << " pixels at " << dpi << " dpi";
}

// A fitted sheet with a wire one pixel wide, and layer 2 with a hairline
// track, printed without and with colour. Pages go out lossless: black ink
// as 1-bit pictures, colour without lossy compression, so that the wire and
// the hairline keep their ink exactly, seen at a resolution finer than
// their pictures'.
TEST_F(FenetreImprimerTest, PagesGoOutLosslessAndThinLinesKeepTheirInk)
{
    guard.set(Variables::SchemaPlusieurPages, false);
    guard.set(Variables::PrintL_Res, 5);
    guard.set(Variables::PrintR_Res, 10);
    auto wire = std::make_unique<ZeLogiqueCourbe>(50000, 100000, ZeLogiqueCourbe::StyleFil, &doc);
    wire->AjouterPoint(250000, 100000, -1);
    wire->Couche_L = 0;
    doc.Objet_Ajouter(std::move(wire), false);
    piste(50000, 10);
    cocher(window->ListeFeuilles, { 0 });
    cocher(window->ListeCouches, { 2 });
    QImage layerColour(1, 1, QImage::Format_RGB16);
    layerColour.fill(doc.Couches[2].Couleur);

    struct Case {
        bool colour;
        const char* space;
        int bits;
        QRgb wire;
        QRgb hairline;
    };
    for (const Case& c : { Case { false, "gray", 1, qRgb(0, 0, 0), qRgb(0, 0, 0) },
             Case { true, "rgb", 8, qRgb(0, 0, 255), layerColour.pixel(0, 0) } }) {
        SCOPED_TRACE(c.colour ? "colour" : "black ink");
        Variables::ImprimeEnCouleur = c.colour;
        QFile::remove(hooks.pdf);
        QTest::mouseClick(window->OK, Qt::LeftButton);
        const std::vector<ImagePdf> images = imagesPdf(hooks.pdf);
        ASSERT_EQ(images.size(), 2u);
        for (const ImagePdf& image : images) {
            EXPECT_EQ(image.colour, c.space) << "page " << image.page;
            EXPECT_EQ(image.bits, c.bits) << "page " << image.page;
            EXPECT_EQ(image.encoding, "image") << "page " << image.page;
        }
        // The sheet is fitted to 190 mm of paper, 7.8 picture pixels a
        // millimetre; the layer lies at 1:1, 10 pixels a millimetre. At
        // 1200 dpi each picture pixel covers more than 4 rendered pixels a
        // side, where poppler does not smooth pictures.
        // Nothing pale about them either: no shade between ink and paper.
        const QImage sheet = rendu(hooks.pdf, 1, 1200, QRectF(80, 72, 20, 4));
        EXPECT_GE(rangees(sheet, c.wire), 2) << "the wire is not of its ink";
        EXPECT_EQ(couleurs(sheet), (std::set<QRgb> { c.wire, qRgb(255, 255, 255) }));
        const QImage layer = rendu(hooks.pdf, 2, 1200, QRectF(40, 57, 30, 6));
        EXPECT_GE(rangees(layer, c.hairline), 2) << "the hairline is not of its ink";
        EXPECT_EQ(couleurs(layer), (std::set<QRgb> { c.hairline, qRgb(255, 255, 255) }));
    }
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();
}

TEST_F(FenetreImprimerTest, AnEmptySetupAsksForThePageSetupAndACancelledPrinterIsReported)
{
    doc.SettingPrint.clear();
    hooks.pdf.clear();
    QTest::mouseClick(window->OK, Qt::LeftButton);
    EXPECT_EQ(hooks.pageSetups, 1);
    EXPECT_EQ(hooks.printerDialogs, 1);
    EXPECT_EQ(errors.reported(), "2 : Print-out problem. Maybe there is not enough memory.\n");
    EXPECT_TRUE(window->isVisible());
}

// A document printed for the first time: the page setup offers the paper
// the way the board lies, and a board larger than the paper is reported,
// not cut off without a word.
TEST_F(FenetreImprimerTest, TheFirstPrintLiesAsTheBoardAndWhatDoesNotFitIsReported)
{
    doc.PageR->SizeH = 420000;
    doc.PageR->SizeV = 297000;
    std::vector<QPageLayout::Orientation> offered;
    OutputHooks::DialogueMiseEnPage = [&offered](QPrinter& printer) {
        offered.push_back(printer.pageLayout().orientation());
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    };
    QTest::mouseClick(window->ImpSchema, Qt::LeftButton, {}, QPoint(5, 10));
    cocher(window->ListeCouches, { 2 });
    for (const bool a3 : { false, true }) {
        SCOPED_TRACE(a3 ? "A3" : "A4");
        doc.SettingPrint.clear();
        doc.PageR->SizeH = a3 ? 420000 : 297000;
        doc.PageR->SizeV = a3 ? 297000 : 210000;
        offered.clear();
        errors.shown.clear();
        QTest::mouseClick(window->OK, Qt::LeftButton);
        EXPECT_EQ(offered, std::vector<QPageLayout::Orientation> { QPageLayout::Landscape });
        EXPECT_TRUE(doc.SettingPrint.contains(QStringLiteral("landscape"))) << doc.SettingPrint.toStdString();
        const QSizeF paper = pagePdf(hooks.pdf);
        EXPECT_GT(paper.width(), paper.height()) << "the PDF's page is upright";
        if (!a3) {
            EXPECT_TRUE(errors.shown.empty()) << errors.reported();
            continue;
        }
        ASSERT_EQ(errors.shown.size(), 1u) << errors.reported();
        EXPECT_EQ(errors.shown[0].second, 3);
        EXPECT_EQ(errors.shown[0].first,
            QStringLiteral("This layer is larger than the paper and is cut off : ") + doc.Couches[2].Nom
                + QStringLiteral(", 420 x 297 mm > 297 x 210 mm"));
    }
}

TEST_F(FenetreImprimerTest, ThePageSetupStoresItsTextAndThePrintableSizeInPageUnits)
{
    hooks.pageSetups = 0;
    OutputHooks::DialogueMiseEnPage = [](QPrinter& printer) {
        printer.setPageLayout(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        return true;
    };
    guard.set(Variables::LargeurDocumentMax, 0);
    guard.set(Variables::HauteurDocumentMax, 0);
    QtPrintHost::OuvrirPrefImpression(doc);
    EXPECT_EQ(doc.SettingPrint, QStringLiteral("page 210.00 297.00 landscape margins 10.00 10.00 10.00 10.00"));
    // 277 x 190 mm of 318.269 µm.
    EXPECT_EQ(doc.ImpressionMaxX, 870);
    EXPECT_EQ(doc.ImpressionMaxY, 596);
    EXPECT_EQ(Variables::LargeurDocumentMax, 870);
    EXPECT_EQ(QtPrintHost::imprimante(doc.SettingPrint)->pageLayout().orientation(), QPageLayout::Landscape);
}

} // namespace
