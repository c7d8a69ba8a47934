/*
 * Checks that a page layout written as text reads back the same, and that unreadable text gives an
 * invalid layout.
 */
#include "output/PrintSettings.h"

#include <QPageSize>
#include <gtest/gtest.h>

namespace {

TEST(PrintSettings, TheLayoutComesBackFromItsText)
{
    const QPageLayout layout(
        QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 12.5, 10, 7), QPageLayout::Millimeter);
    const QString text = PrintSettings::Texte(layout);
    // The size stays upright, 210 by 297, even in landscape; margins run left, top, right, bottom.
    EXPECT_EQ(text, QStringLiteral("page 210.00 297.00 landscape margins 10.00 12.50 10.00 7.00"));
    const QPageLayout read = PrintSettings::Lire(text);
    ASSERT_TRUE(read.isValid());
    EXPECT_EQ(read.orientation(), QPageLayout::Landscape);
    // The text carries no size name, so A4 has to be recognised from its millimetres.
    EXPECT_EQ(read.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(read.margins(QPageLayout::Millimeter), QMarginsF(10, 12.5, 10, 7));
    EXPECT_EQ(PrintSettings::Texte(read), text);
}

TEST(PrintSettings, AnEmptyOrDamagedTextGivesNoLayout)
{
    // After the empty text, each breaks one thing: no margins, zero width, a non-numeric margin, a
    // margin far beyond the page, a wrong first word.
    for (const char* text :
        { "", "page 210 297 portrait", "page 0 297 portrait margins 1 1 1 1", "page 210 297 portrait margins 1 1 x 1",
            "page 210 297 portrait margins 1 1 1 1e9", "[Config imprimante] 210 297 portrait margins 1 1 1 1" })
        EXPECT_FALSE(PrintSettings::Lire(QString::fromUtf8(text)).isValid()) << text;
}

} // namespace
