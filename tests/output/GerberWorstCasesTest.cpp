// Boards that once took the square of their size to export: every aperture
// of its own, and pads stacked on one point.

#include "GerberChecker.h"
#include "GerberTestSupport.h"
#include "output/ExportGerber.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

constexpr int32_t ObjectCount = 20000;

// The clipboard text of an export of every layer, and its time.
QString exporter(Class_Document& doc, qint64& milliseconds)
{
    TestControls controls;
    controls.destination = ExportGerberControls::PressePapiers;
    DestinationTest destination;
    QElapsedTimer clock;
    clock.start();
    ExportGerber(controls, destination).Executer(&doc);
    milliseconds = clock.elapsed();
    return destination.clipboard;
}

// Seconds under the sanitizers where the square of 20,000 took minutes: the
// bound only catches a return of the quadratic table, the benchmarks measure.
constexpr qint64 Terminal = 20000;

TEST(GerberWorstCases, TwentyThousandApertureSizesEachGetTheirOwnCode)
{
    GerberDocument board;
    for (int32_t i = 0; i < ObjectCount; ++i)
        board.padItem((i % 200) * 2540, (i / 200) * 2540, 1000 + i, 1000 + i, 800);
    qint64 milliseconds = 0;
    const QString text = exporter(board.doc, milliseconds);
    EXPECT_LT(milliseconds, Terminal);
    EXPECT_EQ(ApertureTable::Instance().Liste_Ouverture.size(), size_t { ObjectCount + 1 });
    EXPECT_TRUE(text.contains(QStringLiteral("%ADD20010C,20.999*%")));
    EXPECT_EQ(checkGerber(text), QString());
}

TEST(GerberWorstCases, TwentyThousandStackedPadsShareTheirApertures)
{
    GerberDocument board;
    for (int32_t i = 0; i < ObjectCount; ++i)
        board.padItem(5000, 5000, 1600, 1600, 800);
    qint64 milliseconds = 0;
    const QString text = exporter(board.doc, milliseconds);
    EXPECT_LT(milliseconds, Terminal);
    EXPECT_EQ(ApertureTable::Instance().Liste_Ouverture.size(), 2U);
    // Each pad flashes its land on each of the five layers and its hole once per mask.
    EXPECT_EQ(text.count(QStringLiteral("X005000Y095000D03*")), 10 * ObjectCount);
    EXPECT_EQ(checkGerber(text), QString());
}

} // namespace
