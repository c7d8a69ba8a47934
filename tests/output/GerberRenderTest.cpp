#include "GerberChecker.h"
#include "GerberTestSupport.h"
#include "output/ExportGerber.h"
#include "platform/Files.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The exported layer as a reader draws it: gerbv at 10 pixels a millimetre
// from the lower-left corner of the file, copper white on black.
class GerberRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        gerbv = QStandardPaths::findExecutable(QStringLiteral("gerbv"));
        if (gerbv.isEmpty())
            GTEST_SKIP() << "gerbv is not installed";
        board.doc.PageR->SizeV = 20000;
        board.padItem(5000, 15000, 2000, 2000, 800);
        board.trackItem({ { 10000, 15000, 1000 }, { 20000, 15000, 1000 } }, 2);
        board.polygonItem({ { 15000, 8000 }, { 20000, 8000 }, { 20000, 10000 }, { 15000, 10000 } }, true, -1, 2);
        board.roundItem(2000, 8000, 2000, 2000, true, 2);
        board.trackItem({ { 10000, 15000, 500 }, { 10000, 15000, 500 } }, 3);
    }

    // Exports the working layer and renders it; empty when gerbv failed.
    QImage render(int32_t layer)
    {
        TestControls controls;
        controls.mode = ExportGerberControls::CoucheDeTravail;
        board.doc.RoutageCoucheDeTravail = layer;
        DestinationTest destination;
        const QString file = dir.filePath(QStringLiteral("layer.gbr"));
        destination.answers << file;
        ExportGerber(controls, destination).Executer(&board.doc);
        QByteArray bytes;
        EXPECT_TRUE(Files::readAll(file, bytes));
        EXPECT_EQ(checkGerber(QString::fromLocal8Bit(bytes)), QString());
        const QString png = dir.filePath(QStringLiteral("layer.png"));
        QProcess process;
        process.start(gerbv,
            { "-x", "png", "-D", "254", "-B", "0", "-O", "0x0", "-W", "1.0x0.5", "-b", "#000000", "-f", "#ffffff", "-o",
                png, file });
        EXPECT_TRUE(process.waitForFinished(60000));
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        EXPECT_EQ(errors, QString());
        return QImage(png);
    }
    // Whether copper covers the file point (x, y) in millimetres.
    static bool copper(const QImage& image, double x, double y)
    {
        return qGray(image.pixel(static_cast<int>(x * 10), image.height() - 1 - static_cast<int>(y * 10))) > 128;
    }

    QString gerbv;
    GerberDocument board;
    QTemporaryDir dir;
};

TEST_F(GerberRender, CopperWhereObjectsAreAndHolesCleared)
{
    const QImage image = render(2);
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(copper(image, 5.7, 5.0)); // pad land
    EXPECT_FALSE(copper(image, 5.0, 5.0)); // pad hole
    EXPECT_FALSE(copper(image, 6.5, 5.0)); // beside the pad
    EXPECT_TRUE(copper(image, 15.0, 5.0)); // track
    EXPECT_FALSE(copper(image, 15.0, 6.0)); // beside the track
    EXPECT_TRUE(copper(image, 17.5, 11.0)); // filled polygon
    EXPECT_TRUE(copper(image, 3.0, 11.0)); // filled circle
    EXPECT_FALSE(copper(image, 8.0, 11.0));
}

TEST_F(GerberRender, OtherLayerShowsOnlyItsOwnAndLayerZeroObjects)
{
    const QImage image = render(3);
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(copper(image, 5.7, 5.0));
    EXPECT_FALSE(copper(image, 5.0, 5.0));
    EXPECT_FALSE(copper(image, 15.0, 5.0));
    EXPECT_FALSE(copper(image, 17.5, 11.0));
}

} // namespace
