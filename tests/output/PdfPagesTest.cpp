#include "output/PdfPages.h"
#include "CoreTestState.h"
#include "PdfTools.h"
#include "output/PackedPicture.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr double UnitsPerMillimetre = 1000.0 / PageGraphics::MicronsParUnite;

// A4 across with 10 mm margins.
QPageLayout a4()
{
    return QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

QRectF millimetres(double x, double y, double width, double height)
{
    return QRectF(
        x * UnitsPerMillimetre, y * UnitsPerMillimetre, width * UnitsPerMillimetre, height * UnitsPerMillimetre);
}

// The box of the dark pixels of a page rendered at 10 pixels a millimetre,
// in pixels from the paper's corner.
QRect inkBox(const QString& pdf, int page)
{
    const QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"),
        { QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
            QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"), QStringLiteral("-singlefile"), pdf,
            prefix });
    const QImage picture(prefix + QStringLiteral(".pgm"));
    QRect box;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

class PdfPagesTest : public ::testing::Test {
protected:
    PdfPagesTest()
    {
        // 100 x 50 pixels, black from (40, 20) to (60, 30), a red dot so
        // that it packs in colour.
        picture.fill(Qt::white);
        for (int y = 20; y < 30; ++y) {
            for (int x = 40; x < 60; ++x)
                picture.setPixel(x, y, qRgb(0, 0, 0));
        }
        picture.setPixel(0, 0, qRgb(255, 0, 0));
    }

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    QImage picture { 100, 50, QImage::Format_RGB16 };
    RecordingErrorDisplay errors;
};

// Each picture lands where its target lies in the printable area, at the
// target's size, on paper of the layout's size; a part of a picture shows
// that part alone. Lines and texts go where they are drawn, a text with a
// parenthesis it does not close as it is.
TEST_F(PdfPagesTest, PicturesLandAtTheirPlaceAndSize)
{
    {
        PdfPages pages(pdf, a4(), 1200);
        // As Qt's printer at 1200 dpi gives it: 842 x 595 points of paper,
        // 10 mm margins in whole points (28) and then in whole pixels (467),
        // so that the printable area starts 9.885 mm in and is 277.3 x
        // 190.1 mm.
        EXPECT_EQ(pages.Width(), 871);
        EXPECT_EQ(pages.Height(), 597);
        EXPECT_NEAR(pages.PixelsParUnite(), 15.04, 0.01);
        // 0.2 mm a pixel: the black lies 8 to 12 mm across, 4 to 6 mm down.
        const PackedPicture packed = PackedPicture::pack(picture);
        pages.DrawPacked(packed, QRectF(picture.rect()), millimetres(30, 15, 20, 10));
        pages.NextPage();
        // The right half, 0.2 mm a pixel: its black is 0 to 2 mm across.
        pages.DrawPacked(packed, QRectF(50, 0, 50, 50), millimetres(100, 50, 10, 10));
        pages.NextPage();
        pages.SetTextSize(10);
        pages.DrawString(QStringLiteral("Top (copper 100%"), 0, 100);
        pages.DrawLine(0, 300, static_cast<int32_t>(50 * UnitsPerMillimetre), 300);
    }
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();
    ASSERT_EQ(pagesPdf(pdf), 3);
    const QSizeF paper = pagePdf(pdf);
    EXPECT_EQ(paper, QSizeF(842, 595));
    // Rendered at 10 pixels a millimetre, the margins included.
    const auto near = [](const QRect& box, const QRect& expected) {
        return std::abs(box.left() - expected.left()) <= 1 && std::abs(box.top() - expected.top()) <= 1
            && std::abs(box.right() - expected.right()) <= 1 && std::abs(box.bottom() - expected.bottom()) <= 1;
    };
    const QRect whole = inkBox(pdf, 1);
    EXPECT_TRUE(near(whole, QRect(479, 289, 40, 20)))
        << whole.x() << "," << whole.y() << " " << whole.width() << "x" << whole.height();
    const QRect half = inkBox(pdf, 2);
    EXPECT_TRUE(near(half, QRect(1099, 639, 20, 20)))
        << half.x() << "," << half.y() << " " << half.width() << "x" << half.height();
    const QRect line = inkBox(pdf, 3);
    EXPECT_NEAR(line.width(), 500, 2);
    EXPECT_TRUE(runTool(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") }).contains("Top (copper 100%"));
    // The part is of the same picture, stored once: one object on both pages.
    const QList<QByteArray> listed = runTool(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf }).split('\n');
    ASSERT_GE(listed.size(), 4);
    const auto object = [&listed](int row) { return listed[row].simplified().split(' ').value(10); };
    EXPECT_EQ(object(2), object(3));
    EXPECT_EQ(listed[4].simplified(), QByteArray());
}

// A job given up leaves no file beside the one that was there, which stays
// as it was; a file that cannot be written is reported with its path.
TEST_F(PdfPagesTest, AJobGivenUpOrUnwritableLeavesTheFileThatWasThere)
{
    QFile before(pdf);
    ASSERT_TRUE(before.open(QIODevice::WriteOnly));
    before.write("%PDF printed before");
    before.close();
    {
        PdfPages pages(pdf, a4(), 1200);
        pages.DrawPicture(picture, QRectF(picture.rect()), millimetres(0, 0, 20, 10));
        pages.Abandonner();
    }
    QFile after(pdf);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), QByteArray("%PDF printed before"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "print.pdf" });
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();

    const QString nowhere = dir.filePath(QStringLiteral("gone/print.pdf"));
    {
        PdfPages pages(nowhere, a4(), 1200);
        pages.DrawPicture(picture, QRectF(picture.rect()), millimetres(0, 0, 20, 10));
    }
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].first.contains(nowhere)) << errors.reported();
    EXPECT_EQ(errors.shown[0].second, 2);
}

} // namespace
