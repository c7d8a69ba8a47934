#include "output_windows/FenetreImprimer.h"
#include "OutputUiSupport.h"
#include "board/ZeRoutageCourbe.h"
#include "board_generator/BoardGenerator.h"
#include "core/ClassPage.h"
#include "objects/Couche.h"
#include "schematic/ZeLogiqueCourbe.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>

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
        trackItem(40000, 300);
        hooks.document = &doc;
        hooks.pdf = hooks.dir.filePath(QStringLiteral("print.pdf"));
        window = FenetreImprimer::Show();
    }
    // A 50 mm track across layer 2, from x = 20 mm.
    void trackItem(int32_t y, int32_t width)
    {
        auto track = std::make_unique<ZeRoutageCourbe>(&doc);
        track->X = { 20000, 70000 };
        track->Y = { y, y };
        track->Epaisseur = { width, width };
        track->Couche_R = 2;
        doc.Objet_Ajouter(std::move(track), false);
    }
    // Along the right edge of an A4 board, on layer 0, which prints on every layer.
    void edgeOnLayer0()
    {
        auto edge = std::make_unique<ZeRoutageCourbe>(&doc);
        edge->X = { 292000, 292000 };
        edge->Y = { 10000, 200000 };
        edge->Epaisseur = { 200, 200 };
        edge->Couche_R = 0;
        edge->CalcMinMax();
        doc.Objet_Ajouter(std::move(edge), false);
    }
    static void check(QListWidget* list, std::initializer_list<int> rows)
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
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Print and Export - Demo"));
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
    check(window->ListeFeuilles, { 0 });
    check(window->ListeCouches, { 2 });
    QTest::mouseClick(window->OK, Qt::LeftButton);
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();
    EXPECT_EQ(hooks.pageSetups, 0);
    ASSERT_EQ(pagesPdf(hooks.pdf), 7);
    EXPECT_TRUE(crossReferenceHolds(hooks.pdf));

    const int dpi = 200;
    const QString prefix = hooks.dir.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"),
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
// as 1-bit pictures, colour as indices into the page's few colours (the
// sheet's frame, wire and paper in 2 bits, the layer's ink and paper in 1),
// so that the wire and the hairline keep their ink exactly, seen at a
// resolution finer than their pictures'.
TEST_F(FenetreImprimerTest, PagesGoOutLosslessAndThinLinesKeepTheirInk)
{
    guard.set(Variables::SchemaPlusieurPages, false);
    guard.set(Variables::PrintL_Res, 5);
    guard.set(Variables::PrintR_Res, 10);
    auto wire = std::make_unique<ZeLogiqueCourbe>(50000, 100000, ZeLogiqueCourbe::StyleFil, &doc);
    wire->AjouterPoint(250000, 100000, -1);
    wire->Couche_L = 0;
    doc.Objet_Ajouter(std::move(wire), false);
    trackItem(50000, 10);
    check(window->ListeFeuilles, { 0 });
    check(window->ListeCouches, { 2 });
    QImage layerColour(1, 1, QImage::Format_RGB16);
    layerColour.fill(doc.Couches[2].Couleur);

    struct Case {
        bool colour;
        const char* space;
        std::array<int, 2> bits; // of the sheet's page and the layer's
        QRgb wire;
        QRgb hairline;
    };
    for (const Case& c : { Case { false, "gray", { 1, 1 }, qRgb(0, 0, 0), qRgb(0, 0, 0) },
             Case { true, "index", { 2, 1 }, qRgb(0, 0, 255), layerColour.pixel(0, 0) } }) {
        SCOPED_TRACE(c.colour ? "colour" : "black ink");
        Variables::ImprimeEnCouleur = c.colour;
        QFile::remove(hooks.pdf);
        QTest::mouseClick(window->OK, Qt::LeftButton);
        const std::vector<ImagePdf> images = imagesPdf(hooks.pdf);
        ASSERT_EQ(images.size(), 2u);
        for (const ImagePdf& image : images) {
            EXPECT_EQ(image.colour, c.space) << "page " << image.page;
            EXPECT_EQ(image.bits, c.bits[image.page - 1]) << "page " << image.page;
            EXPECT_EQ(image.encoding, "image") << "page " << image.page;
        }
        // The sheet is fitted to 190 mm of paper, 7.8 picture pixels a
        // millimetre; the layer lies at 1:1, 10 pixels a millimetre. At
        // 1200 dpi each picture pixel covers more than 4 rendered pixels a
        // side, where poppler does not smooth pictures.
        // Nothing pale about them either: no shade between ink and paper.
        const QImage sheet = rendered(hooks.pdf, 1, 1200, QRectF(80, 72, 20, 4));
        EXPECT_GE(listRows(sheet, c.wire), 2) << "the wire is not of its ink";
        EXPECT_EQ(colours(sheet), (std::set<QRgb> { c.wire, qRgb(255, 255, 255) }));
        const QImage layer = rendered(hooks.pdf, 2, 1200, QRectF(40, 57, 30, 6));
        EXPECT_GE(listRows(layer, c.hairline), 2) << "the hairline is not of its ink";
        EXPECT_EQ(colours(layer), (std::set<QRgb> { c.hairline, qRgb(255, 255, 255) }));
    }
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();
}

// Cancelling the page setup and then the printer dialog is the user's
// choice: nothing is printed and nothing is said.
TEST_F(FenetreImprimerTest, AnEmptySetupAsksForThePageSetupAndACancelledPrinterSaysNothing)
{
    doc.SettingPrint.clear();
    hooks.pdf.clear();
    QTest::mouseClick(window->OK, Qt::LeftButton);
    EXPECT_EQ(hooks.pageSetups, 1);
    EXPECT_EQ(hooks.printerDialogs, 1);
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();
    EXPECT_TRUE(window->isVisible());
}

// The title names the document Print prints, under its current name.
TEST_F(FenetreImprimerTest, TheTitleFollowsTheDocumentsName)
{
    doc.SetName(QStringLiteral("Saved as.OND"));
    QTRY_COMPARE_WITH_TIMEOUT(
        window->windowTitle(), QStringLiteral("Print and Export - Saved as.OND"), 4 * FenetreImprimer::TitreIntervalle);
    hooks.document = nullptr;
    QTRY_COMPARE_WITH_TIMEOUT(
        window->windowTitle(), QStringLiteral("Print and Export"), 4 * FenetreImprimer::TitreIntervalle);
}

// Printing to a file proposes the document's name with ".pdf" in its
// folder, while the printer chosen by default stays chosen.
TEST_F(FenetreImprimerTest, PrintingToAFileProposesTheDocumentsNameInItsFolder)
{
    const QString folder = hooks.dir.filePath(QStringLiteral("boards"));
    doc.SetName(QStringLiteral("Test.OND"));
    doc.CheminFichier = folder + QStringLiteral("/Test.OND");
    check(window->ListeFeuilles, { 0 });
    check(window->ListeCouches, { 2 });
    QTest::mouseClick(window->OK, Qt::LeftButton);
    EXPECT_EQ(hooks.printFiles, QStringList { folder + QStringLiteral("/Test.pdf") });
    EXPECT_EQ(
        hooks.printerFormats, QList<QPrinter::OutputFormat> { QPrinter(QPrinter::HighResolution).outputFormat() });
    EXPECT_EQ(pagesPdf(hooks.pdf), 7) << "the dialog's answer is where it prints";

    // The system's dialog shows it.
    QString shown;
    OutputHooks::DialogueImprimante = [&shown](QPrinter& printer) {
        QPrintDialog dialog(&printer);
        QTimer::singleShot(0, &dialog, [&dialog, &shown] {
            for (const QLineEdit* field : dialog.findChildren<QLineEdit*>(QStringLiteral("filename")))
                shown = field->text();
            dialog.reject();
        });
        return dialog.exec() == QDialog::Accepted;
    };
    QTest::mouseClick(window->OK, Qt::LeftButton);
    EXPECT_EQ(shown, folder + QStringLiteral("/Test.pdf"));
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();
}

// A document printed for the first time: its page setup, and the printer
// dialog after a cancelled setup, propose the paper that holds the first
// frame printed, lying as the frame does.
TEST_F(FenetreImprimerTest, TheFirstPageSetupProposesThePaperThatHoldsTheFirstFrame)
{
    struct Proposal {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        bool operator==(const Proposal&) const = default;
    };
    std::vector<Proposal> offered;
    const auto record = [&offered](QPrinter& printer) {
        offered.push_back({ printer.pageLayout().pageSize().id(), printer.pageLayout().orientation() });
        return false;
    };
    OutputHooks::DialogueMiseEnPage = record;
    OutputHooks::DialogueImprimante = record;
    struct Case {
        bool sheets;
        QSize sheet; // mm
        QSize board;
        Proposal proposal;
    };
    const Case cases[] = {
        { true, { 420, 297 }, { 100, 80 }, { QPageSize::A3, QPageLayout::Landscape } },
        { true, { 297, 420 }, { 100, 80 }, { QPageSize::A3, QPageLayout::Portrait } },
        { false, { 210, 297 }, { 420, 297 }, { QPageSize::A3, QPageLayout::Landscape } },
        { false, { 210, 297 }, { 297, 210 }, { QPageSize::A4, QPageLayout::Landscape } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sheet.width() << " " << c.board.width());
        doc.SettingPrint.clear();
        doc.PageL->SizeH = c.sheet.width() * 1000;
        doc.PageL->SizeV = c.sheet.height() * 1000;
        doc.PageR->SizeH = c.board.width() * 1000;
        doc.PageR->SizeV = c.board.height() * 1000;
        window->ImpSchema->setChecked(c.sheets);
        offered.clear();
        QTest::mouseClick(window->OK, Qt::LeftButton);
        EXPECT_EQ(offered, (std::vector<Proposal> { c.proposal, c.proposal }));
    }
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();
}

// A board frame as large as A4, printed 1:1 on A4 with 10 mm margins: what
// lies past the printable area is cut off, and each layer cut is named.
TEST_F(FenetreImprimerTest, ABoardAsLargeAsThePaperNamesEveryLayerCutByTheMargins)
{
    doc.PageR->SizeH = 297000;
    doc.PageR->SizeV = 210000;
    doc.SettingPrint = QStringLiteral("page 210 297 landscape margins 10 10 10 10");
    QTest::mouseClick(window->ImpSchema, Qt::LeftButton, {}, QPoint(5, 10));
    check(window->ListeCouches, { 0, 1, 2, 3, 4 });
    QTest::mouseClick(window->OK, Qt::LeftButton);
    EXPECT_TRUE(errors.shown.empty()) << "only the empty frame overhangs: " << errors.reported();

    edgeOnLayer0();
    QTest::mouseClick(window->OK, Qt::LeftButton);
    QStringList names;
    for (const Couche& layer : doc.Couches)
        names << layer.Nom;
    ASSERT_EQ(names.size(), 5);
    EXPECT_EQ(errors.reported(),
        "3 : This layer is larger than the paper and is cut off : " + names.join(QStringLiteral(", ")).toStdString()
            + " (297 x 210 mm > 277 x 190 mm)\n");
    EXPECT_EQ(pagesPdf(hooks.pdf), 5);
}

// Before anything is printed, the window says which layers checked the
// paper would cut off, so that the scale can be changed first. At a scale
// that fits, it says nothing, and neither does the print.
TEST_F(FenetreImprimerTest, SaysBeforePrintingWhichLayersThePaperWouldCutOff)
{
    const int height = window->height();
    EXPECT_FALSE(window->cutOffNotice->isVisible());
    doc.PageR->SizeH = 297000;
    doc.PageR->SizeV = 210000;
    doc.SettingPrint = QStringLiteral("page 210 297 landscape margins 10 10 10 10");
    edgeOnLayer0();
    QTest::mouseClick(window->ImpSchema, Qt::LeftButton, {}, QPoint(5, 10));
    check(window->ListeCouches, { 1, 2 });
    EXPECT_TRUE(window->cutOffNotice->isVisible());
    EXPECT_EQ(window->cutOffNotice->text(),
        QStringLiteral("This layer is larger than the paper and is cut off : ") + doc.Couches[1].Nom
            + QStringLiteral(", ") + doc.Couches[2].Nom + QStringLiteral(" (297 x 210 mm > 277 x 190 mm)"));
    EXPECT_EQ(window->cutOffNotice->textFormat(), Qt::PlainText);
    EXPECT_GE(window->height(), height + window->cutOffNotice->height());
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();
    // What the print then reports, once the pages are drawn.
    QTest::mouseClick(window->OK, Qt::LeftButton);
    EXPECT_EQ(errors.reported(), "3 : " + window->cutOffNotice->text().toStdString() + "\n");
    errors.shown.clear();

    // The scale changed in the preferences, File > Print again.
    guard.set(Variables::PrintR_Scale, 900);
    EXPECT_EQ(FenetreImprimer::Show(), window);
    EXPECT_FALSE(window->cutOffNotice->isVisible());
    EXPECT_EQ(window->height(), height);
    QTest::mouseClick(window->OK, Qt::LeftButton);
    EXPECT_EQ(pagesPdf(hooks.pdf), 2);
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();
}

// A sheet printed on one page much smaller than itself: its picture is no
// finer than the printer (1200 dpi here), so that each wire, one pixel
// wide, stays whole and black on paper; a picture finer than the printer
// loses it to grey. The page is kept at 300 dpi for a person to look at.
TEST_F(FenetreImprimerTest, ASheetReducedToFitKeepsItsLinesBlack)
{
    guard.set(Variables::SchemaPlusieurPages, false);
    guard.set(Variables::PrintL_Res, 20);
    doc.SettingPrint = QStringLiteral("page 42 60 landscape margins 0 0 0 0");
    const std::vector<int32_t> rows { 40, 80, 120, 160 }; // mm
    for (const int32_t y : rows) {
        auto wire = std::make_unique<ZeLogiqueCourbe>(30000, y * 1000, ZeLogiqueCourbe::StyleFil, &doc);
        wire->AjouterPoint(260000, y * 1000, -1);
        wire->Couche_L = 0;
        doc.Objet_Ajouter(std::move(wire), false);
    }
    check(window->ListeFeuilles, { 0 });
    QTest::mouseClick(window->ImpTypon, Qt::LeftButton, {}, QPoint(5, 10));
    QTest::mouseClick(window->OK, Qt::LeftButton);
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();
    ASSERT_EQ(pagesPdf(hooks.pdf), 1);
    rendered(hooks.pdf, 1, 300, QRectF(0, 0, 60, 42)).save(QStringLiteral("reduced-sheet.png"));

    const std::vector<ImagePdf> images = imagesPdf(hooks.pdf);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_LE(images[0].ppi, 1200) << "finer than the printer";
    const QString prefix = hooks.dir.filePath(QStringLiteral("sheet"));
    runTool(QStringLiteral("pdfimages"), { QStringLiteral("-png"), hooks.pdf, prefix });
    const QImage picture(prefix + QStringLiteral("-000.png"));
    ASSERT_FALSE(picture.isNull());
    // The A4 sheet is fitted to 42 mm of paper: a fifth. Across each wire
    // at its middle, there is ink.
    const double pixelsPerMillimetre = picture.width() / 297.0;
    for (const int32_t y : rows) {
        int ink = 0;
        for (int row = qRound((y - 1) * pixelsPerMillimetre); row <= qRound((y + 1) * pixelsPerMillimetre); ++row)
            ink += qGray(picture.pixel(qRound(145 * pixelsPerMillimetre), row)) == 0 ? 1 : 0;
        EXPECT_GE(ink, 1) << "no wire at " << y << " mm";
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

// Cancel pressed in the progress window while a board is printed over a
// PDF file: the job stops, the file stays as it was, nothing of the job is
// left beside it, and nothing is said.
TEST_F(FenetreImprimerTest, CancelInTheProgressWindowLeavesTheFileThatWasThere)
{
    guard.set(Variables::ImprimeEnCouleur, true);
    const BoardGenerator::Board board = BoardGenerator().build();
    hooks.document = board.document.get();
    board.document->SettingPrint = doc.SettingPrint;
    QFile before(hooks.pdf);
    ASSERT_TRUE(before.open(QIODevice::WriteOnly));
    before.write("%PDF printed before");
    before.close();
    bool clicked = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&clicked] {
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(shown);
            if (clicked || progress == nullptr || !progress->isVisible())
                continue;
            const QList<QPushButton*> buttons = progress->findChildren<QPushButton*>();
            ASSERT_EQ(buttons.size(), 1);
            EXPECT_EQ(buttons.front()->text(), QStringLiteral("Cancel"));
            EXPECT_EQ(progress->windowModality(), Qt::ApplicationModal);
            QTest::mouseClick(buttons.front(), Qt::LeftButton);
            clicked = true;
        }
    });
    watch.start(5);
    QTest::mouseClick(window->OK, Qt::LeftButton);
    EXPECT_TRUE(clicked);
    QFile after(hooks.pdf);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), QByteArray("%PDF printed before"));
    EXPECT_EQ(QDir(hooks.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "print.pdf" });
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();
}

} // namespace
