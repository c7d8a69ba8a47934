#include "output/RuledTable.h"
#include "OutputTestSupport.h"

#include <gtest/gtest.h>

namespace {

QStringList print(const QString& text, int32_t width, int32_t height)
{
    PageEnregistree page(width, height);
    RuledTable::Imprimer(text, page);
    return page.ops;
}

TEST(RuledTable, OneLineGivesTheHeaderAndItsRule)
{
    EXPECT_EQ(print(QStringLiteral("Ref\tValue"), 600, 800),
        QStringList({ "size 12", "text 0,20 Ref", "text 300,20 Value", "line 0,22 600,22" }));
}

TEST(RuledTable, ColumnsShareTheWidthAndRowsKeepTheHeaderColumns)
{
    EXPECT_EQ(print(QStringLiteral("A\tB\tC\tD\r1\t2\r\t\t\t\tfive\tsix\r7\t8\t9\t10\t"), 612, 800),
        QStringList({ "size 12", "text 0,20 A", "text 153,20 B", "text 306,20 C", "text 459,20 D", "line 0,22 612,22",
            "text 0,40 1", "text 153,40 2", "text 0,80 7", "text 153,80 8", "text 306,80 9", "text 459,80 10" }));
}

TEST(RuledTable, PagesBreakBelowThePageHeightAndRepeatTheHeader)
{
    // Rows at 40, 60, 80 fit a page 90 high; four rows fill it and the
    // empty row after the last line opens a page with the header alone.
    const QStringList ops = print(QStringLiteral("H\r1\r2\r3"), 100, 90);
    EXPECT_EQ(ops,
        QStringList({ "size 12", "text 0,20 H", "line 0,22 100,22", "text 0,40 1", "text 0,60 2", "text 0,80 3", "page",
            "text 0,20 H", "line 0,22 100,22" }));
    EXPECT_EQ(print(QString(), 100, 90), QStringList({ "size 12", "line 0,22 100,22" }));
}

} // namespace
