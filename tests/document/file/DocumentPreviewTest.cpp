/*
 * Checks the small picture that previews a document: the scale chosen for a page, what is drawn,
 * and the file it is stored in. The fixture's document shows the second of its three sheets and
 * has two square pages, which gives a picture of 112 by 112 pixels. The sheet lies in the first 56
 * columns and the layers start at column 57. Tests place objects at known coordinates, build the
 * picture and look for dark pixels where the reduced coordinates fall.
 */
#include "NativeFileSupport.h"

#include "document/file/DocumentPreview.h"
#include "document/file/NativeFileHeader.h"
#include "schematic/ZeLogiqueCourbe.h"

#include "CoreTestState.h"

#include <gtest/gtest.h>

namespace {

bool dark(const QImage& picture, int x, int y)
{
    return qGray(picture.pixel(x, y)) < 128;
}

// Counts over the full height, from left up to but not including left + width; these columns must
// lie inside the picture.
int darkPixels(const QImage& picture, int left, int width)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = left; x < left + width; ++x)
            count += dark(picture, x, y);
    }
    return count;
}

class DocumentPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.ListeFeuilles = QStringList { QStringLiteral("Common"), QStringLiteral("Shown"), QStringLiteral("Other") };
        doc.FeuilleEnCours = 1;
        doc.PageL = std::make_unique<ClassPage>(100000, 100000, 0, 0, true, QStringLiteral("square"));
        doc.PageR = std::make_unique<ClassPage>(100000, 100000, 0, 0, true, QStringLiteral("square"));
    }

    // Declared before the document, the state and the error recorder exist when it is built and
    // outlive it.
    CoreTestState state;
    RecordingErrorDisplay errors;
    Class_Document doc;
};

TEST(DocumentPreview, ResolutionFitsThePageInWholePixelsPerMillimetre)
{
    // The longer side decides. With 1000 units to the millimetre, 20 mm at 11 gives 220 pixels,
    // while 12 would give 240, more than the 224 that four times 56 columns allow. A page too
    // large, empty or negative still gets 1.
    EXPECT_EQ(DocumentPreview::resolution(100000, 100000), 2);
    EXPECT_EQ(DocumentPreview::resolution(297000, 210000), 1);
    EXPECT_EQ(DocumentPreview::resolution(20000, 10000), 11);
    EXPECT_EQ(DocumentPreview::resolution(0, 10000), 1);
    EXPECT_EQ(DocumentPreview::resolution(-5, -5), 1);
}

// A picture reduced four times: a line one pixel wide would show as dots
// where it crosses the pixels kept, or not at all.
TEST_F(DocumentPreviewTest, ThinLinesStayWholeWhenReduced)
{
    // 2 rendered pixels a millimetre: the thumbnail's pixel is 2 mm.
    auto line = std::make_unique<ZeLogiqueCourbe>(10000, 50500, 0, &doc); // between the rows kept
    line->AjouterPoint(90000, 50500, -1);
    line->Couche_L = 1;
    doc.Objets.push_back(std::move(line));
    auto slope = std::make_unique<ZeLogiqueCourbe>(10000, 20000, 0, &doc);
    slope->AjouterPoint(90000, 45500, -1);
    slope->Couche_L = 1;
    doc.Objets.push_back(std::move(slope));
    const int32_t thinnest = Variables::IMP_PointMin;

    const QImage picture = DocumentPreview::build(doc, true);
    ASSERT_EQ(picture.size(), QSize(112, 112));
    // The line runs from 10 to 90 mm, columns 5 to 45 at 2 mm each; the end columns are left out.
    // Its height of 50.5 mm falls at 25.25, so either row may carry it.
    for (int x = 6; x <= 44; ++x) {
        EXPECT_TRUE(dark(picture, x, 25) || dark(picture, x, 26)) << "the level line at column " << x;
        bool crossed = false;
        // The slope goes from 20 to 45.5 mm, rows 10 to about 23. The search stops at 24 so that
        // the level line below cannot count for it.
        for (int y = 8; y <= 24; ++y)
            crossed = crossed || dark(picture, x, y);
        EXPECT_TRUE(crossed) << "the sloping line at column " << x;
    }
    EXPECT_EQ(Variables::IMP_PointMin, thinnest);
}

TEST_F(DocumentPreviewTest, EmptyDocumentGivesTwoBlankHalves)
{
    const QImage picture = DocumentPreview::build(doc, true);
    ASSERT_EQ(picture.size(), QSize(112, 112));
    EXPECT_EQ(darkPixels(picture, 0, 112), 0);
    EXPECT_EQ(errors.reported(), "");
}

TEST_F(DocumentPreviewTest, ShownSheetLeftAndEveryLayerRight)
{
    doc.Objets.push_back(std::make_unique<PointKind>(&doc, true, 10000, 10000, 1)); // (20, 20) rendered
    doc.Objets.push_back(std::make_unique<PointKind>(&doc, true, 50000, 50000, 2)); // another sheet
    doc.Objets.push_back(std::make_unique<PointKind>(&doc, false, 30000, 60000, 4)); // hidden layer
    doc.Couches[4].Visible = false;
    // Building the preview must put these globals back. The two resolutions differ, so exchanging
    // them would show as well.
    Variables::ImprimeEnCouleur = true;
    Variables::CopieCouleur = false;
    Variables::PrintL_Res = 7;
    Variables::PrintR_Res = 8;
    Variables::IMP_PointMin = 3;

    doc.CreerAppercu(false);
    const QImage& picture = doc.Appercu;
    ASSERT_EQ(picture.size(), QSize(112, 112));
    EXPECT_TRUE(dark(picture, 6, 6));
    EXPECT_FALSE(dark(picture, 26, 26));
    // Equal counts mean that nothing dark lies in the left half beyond its first ten columns, so
    // the other sheet's point left no trace.
    EXPECT_EQ(darkPixels(picture, 0, 56), darkPixels(picture, 0, 10));
    // 30 mm is 15 columns into the right half and 60 mm is row 30; the pixel tested is one further
    // each way, as for the left point. The layer is hidden, yet its point must be there.
    EXPECT_TRUE(dark(picture, 57 + 16, 31));
    EXPECT_EQ(darkPixels(picture, 57, 55), darkPixels(picture, 57 + 14, 4));
    EXPECT_TRUE(Variables::ImprimeEnCouleur);
    EXPECT_EQ(Variables::PrintL_Res, 7);
    EXPECT_EQ(Variables::PrintR_Res, 8);
    EXPECT_EQ(Variables::IMP_PointMin, 3) << "the printer's thinnest pen put back";
}

TEST_F(DocumentPreviewTest, StoredBesideTheDocumentAndReadBack)
{
    doc.Objets.push_back(std::make_unique<PointKind>(&doc, true, 10000, 10000, 1));
    const QString path = state.data.path() + QStringLiteral("amp.OND");
    const QImage picture = DocumentPreview::build(doc, false);
    ASSERT_TRUE(DocumentPreview::store(picture, path));
    EXPECT_TRUE(Files::exists(state.data.path() + QStringLiteral(".amp.OND.preview.png")));
    const QImage back = DocumentPreview::load(path);
    ASSERT_EQ(back.size(), picture.size());
    // A PNG may come back in another pixel format than the one it was written from, so both
    // pictures are brought to one format first.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(DocumentPreview::load(state.data.path() + QStringLiteral("none.OND")).isNull());
    // This is the name under which the preview of bad.OND is looked for: a file that is no picture
    // must give a null image, just as an absent one does.
    state.data.write(QStringLiteral(".bad.OND.preview.png"), "not a picture");
    EXPECT_TRUE(DocumentPreview::load(state.data.path() + QStringLiteral("bad.OND")).isNull());
}

} // namespace
