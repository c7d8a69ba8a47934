/*
 * Checks how a page is written to its text form, line by line with carriage returns, and how it is
 * built again from such text. The parameterised test exports a page, constructs a second one from
 * the result and compares their fields. The other tests hand text or plain values straight to the
 * constructors. They also settle what an origin of -1 means, how an unnamed page gets its name and
 * that a copy does not follow later changes to its source.
 */
#include "core/ClassPage.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

TEST(ClassPage, ExportWritesTheSixLinesOfTheTextForm)
{
    // An origin of -5 is exported as it stands; -1 is the value that the constructor replaces.
    const ClassPage page(297000, 210000, -5, 105000, false, QStringLiteral("A4 H"));
    EXPECT_EQ(page.Export(),
        QStringLiteral("New page\rname : A4 H\rsize H : 297000\rsize V : 210000\rorigin X : -5\rorigin Y : 105000\r"));
}

struct RoundTrip {
    ClassPage page;
    // Can be shorter than page.Name, because a value ends at the next " : ": "Board : 100x160 :
    // v2" comes back as "Board".
    const char* nameReadBack;
};

class PageTextForm : public ::testing::TestWithParam<RoundTrip> { };

// Orientation and margins are not part of the text form: a page read back is
// landscape with no margins.
TEST_P(PageTextForm, ReadsBackWhatItWrote)
{
    ClassPage source = GetParam().page;
    // Gives the source a margin other than 0, so that the 0 expected below can only come from the
    // page that was read.
    source.MargeUp = 7;
    const ClassPage read(source.Export());
    EXPECT_EQ(read.SizeH, source.SizeH);
    EXPECT_EQ(read.SizeV, source.SizeV);
    EXPECT_EQ(read.OrigineX, source.OrigineX);
    EXPECT_EQ(read.OrigineY, source.OrigineY);
    EXPECT_EQ(read.Name, QString::fromUtf8(GetParam().nameReadBack));
    EXPECT_TRUE(read.Orientation_Paysage);
    EXPECT_EQ(read.MargeUp, 0);
    EXPECT_EQ(read.MargeDown, 0);
    EXPECT_EQ(read.MargeRightLeft, 0);
}

INSTANTIATE_TEST_SUITE_P(ClassPage, PageTextForm,
    ::testing::Values(RoundTrip { ClassPage(297000, 210000, 148500, 105000, false, QStringLiteral("A4 H")), "A4 H" },
        RoundTrip { ClassPage(1, -2, -2147483647 - 1, 2147483647, true, QStringLiteral("Été 2")), "Été 2" },
        RoundTrip { ClassPage(100000, 160000, 0, 0, true, QStringLiteral("Board : 100x160 : v2")), "Board" }));

TEST(ClassPage, TextConstructorSkipsUnknownLinesAndTakesTheLastOfAKey)
{
    // The last "size H" line is cut at its second separator, so "20 : 30" counts as 20. "ORIGIN y"
    // sets the origin because keys are matched without regard to case.
    const ClassPage page(QStringLiteral("New page\r\rcolour : red\rsize H : 10\rsize H: 99\rsize V : 12.9 mm\r"
                                        "origin X : abc\rsize H : 20 : 30\rORIGIN y : 4"));
    EXPECT_EQ(page.Name, QString());
    EXPECT_EQ(page.SizeH, 20) << "the later line wins; a key without a space before the colon is unknown";
    EXPECT_EQ(page.SizeV, 12) << "the fraction is dropped";
    EXPECT_EQ(page.OrigineX, 0) << "a value without a leading number reads as 0";
    EXPECT_EQ(page.OrigineY, 4);
    EXPECT_TRUE(page.Orientation_Paysage);
}

TEST(ClassPage, HugeValuesSaturate)
{
    const ClassPage page(QStringLiteral("size H : 99999999999\rsize V : -99999999999"));
    EXPECT_EQ(page.SizeH, 2147483647);
    // Written as a subtraction because 2147483648 does not fit in an int, so its negated literal
    // would have a wider type.
    EXPECT_EQ(page.SizeV, -2147483647 - 1);
}

TEST(ClassPage, ValueConstructorNamesAnUnnamedPageAfterItsSize)
{
    // The name is each size divided by 1000, with decimals only where there are some: 20000 gives
    // 20 and 215900 gives 215.9.
    const ClassPage page(20000, 10000, -1, -1, true, QString());
    EXPECT_EQ(page.Name, QStringLiteral("20x10"));
    EXPECT_EQ(page.OrigineX, 0) << "-1 keeps the origin of a new page";
    EXPECT_EQ(page.OrigineY, 0);
    EXPECT_EQ(ClassPage(215900, 279400, 0, 0, true, QString()).Name, QStringLiteral("215.9x279.4"));
}

TEST(ClassPage, CopiesAreIndependentAndKeepTheMargins)
{
    ClassPage source(20000, 10000, 10000, 5000, false, QStringLiteral("None"));
    source.MargeDown = 1;
    source.MargeRightLeft = 2;
    source.MargeUp = 3;
    const auto copy = std::make_unique<ClassPage>(source);
    source.SizeH = 1;
    source.Name = QStringLiteral("changed");
    source.MargeUp = 9;
    EXPECT_EQ(copy->SizeH, 20000);
    EXPECT_EQ(copy->SizeV, 10000);
    EXPECT_EQ(copy->OrigineX, 10000);
    EXPECT_EQ(copy->OrigineY, 5000);
    EXPECT_EQ(copy->Name, QStringLiteral("None"));
    EXPECT_FALSE(copy->Orientation_Paysage);
    EXPECT_EQ(copy->MargeDown, 1);
    EXPECT_EQ(copy->MargeRightLeft, 2);
    EXPECT_EQ(copy->MargeUp, 3);

    source.OrigineX = -1;
    EXPECT_EQ(ClassPage(source).OrigineX, 0) << "a copy of a page whose origin is -1 has origin 0";
}
