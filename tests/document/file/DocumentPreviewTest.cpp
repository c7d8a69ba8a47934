#include "NativeFileSupport.h"

#include "document/file/DocumentPreview.h"
#include "document/file/NativeFileHeader.h"

#include "CoreTestState.h"

#include <gtest/gtest.h>

namespace {

bool dark(const QImage& picture, int x, int y)
{
    return qGray(picture.pixel(x, y)) < 128;
}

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

    CoreTestState state;
    RecordingErrorDisplay errors;
    Class_Document doc;
};

TEST(DocumentPreview, ResolutionFitsThePageInWholePixelsPerMillimetre)
{
    EXPECT_EQ(DocumentPreview::resolution(100000, 100000), 2);
    EXPECT_EQ(DocumentPreview::resolution(297000, 210000), 1);
    EXPECT_EQ(DocumentPreview::resolution(20000, 10000), 11);
    EXPECT_EQ(DocumentPreview::resolution(0, 10000), 1);
    EXPECT_EQ(DocumentPreview::resolution(-5, -5), 1);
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
    Variables::ImprimeEnCouleur = true;
    Variables::CopieCouleur = false;
    Variables::PrintL_Res = 7;
    Variables::PrintR_Res = 8;

    doc.CreerAppercu(false);
    const QImage& picture = doc.Appercu;
    ASSERT_EQ(picture.size(), QSize(112, 112));
    EXPECT_TRUE(dark(picture, 6, 6));
    EXPECT_FALSE(dark(picture, 26, 26));
    EXPECT_EQ(darkPixels(picture, 0, 56), darkPixels(picture, 0, 10));
    EXPECT_TRUE(dark(picture, 57 + 16, 31));
    EXPECT_EQ(darkPixels(picture, 57, 55), darkPixels(picture, 57 + 14, 4));
    EXPECT_TRUE(Variables::ImprimeEnCouleur);
    EXPECT_EQ(Variables::PrintL_Res, 7);
    EXPECT_EQ(Variables::PrintR_Res, 8);
    EXPECT_EQ(Variables::IMP_PointMin, 1);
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
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(DocumentPreview::load(state.data.path() + QStringLiteral("none.OND")).isNull());
    state.data.write(QStringLiteral(".bad.OND.preview.png"), "not a picture");
    EXPECT_TRUE(DocumentPreview::load(state.data.path() + QStringLiteral("bad.OND")).isNull());
}

} // namespace
