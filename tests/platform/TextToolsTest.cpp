/*
 * Checks the text helpers on literal inputs: reading a number from the start of a text, splitting
 * into fields, replacing and comparing without regard to case, and writing numbers out. Number
 * reading runs from a table of cases; comparison is held against Qt's own over every pair of a
 * list.
 */
#include "platform/TextTools.h"

#include <gtest/gtest.h>

using namespace TextTools;

struct LeadingNumberCase {
    const char* text;
    double value;
};

class LeadingNumber : public ::testing::TestWithParam<LeadingNumberCase> {};

TEST_P(LeadingNumber, ReadsTheNumberAtTheStart)
{
    EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(GetParam().text)), GetParam().value);
}

// Reading stops at the first character that cannot continue the number, so "1,5" gives 1 because a
// comma is no decimal point. Leading spaces and a plus sign are accepted, and a text without
// digits gives 0.
INSTANTIATE_TEST_SUITE_P(Table, LeadingNumber,
    ::testing::Values(LeadingNumberCase{"12.7", 12.7}, LeadingNumberCase{"-3x", -3},
        LeadingNumberCase{"  +5", 5}, LeadingNumberCase{"abc", 0}, LeadingNumberCase{"", 0},
        LeadingNumberCase{"2540 µm", 2540}, LeadingNumberCase{"100mil", 100},
        LeadingNumberCase{"7.", 7}, LeadingNumberCase{".5", 0.5}, LeadingNumberCase{"-", 0},
        LeadingNumberCase{"1,5", 1}));

TEST(TextTools, FieldsSplitIgnoringCase)
{
    EXPECT_EQ(countFields(QStringLiteral("aXbxc"), QStringLiteral("x")), 3);
    EXPECT_EQ(nthField(QStringLiteral("aXbxc"), QStringLiteral("x"), 2), QStringLiteral("b"));
    EXPECT_EQ(nthField(QStringLiteral("name : value : more"), QStringLiteral(" : "), 3), QStringLiteral("more"));
    // Fields count from 1, so in a text of two fields both 3 and 0 are out of range and give an
    // empty string.
    EXPECT_EQ(nthField(QStringLiteral("a;b"), QStringLiteral(";"), 3), QString());
    EXPECT_EQ(nthField(QStringLiteral("a;b"), QStringLiteral(";"), 0), QString());
    EXPECT_EQ(countFields(QString(), QStringLiteral(";")), 0);
    // A separator at the end opens one more, empty field, whereas an empty text has no fields at
    // all.
    EXPECT_EQ(countFields(QStringLiteral("a;"), QStringLiteral(";")), 2);
    EXPECT_EQ(nthField(QStringLiteral("a;"), QStringLiteral(";"), 2), QString());
}

TEST(TextTools, ReplaceIgnoresCase)
{
    EXPECT_EQ(replaceFirstIgnoreCase(QStringLiteral("R#? r#?"), QStringLiteral("r#?"), QStringLiteral("R1")),
        QStringLiteral("R1 r#?"));
    EXPECT_EQ(replaceAllIgnoreCase(QStringLiteral("#Date and #DATE"), QStringLiteral("#date"), QStringLiteral("d")),
        QStringLiteral("d and d"));
    // An empty search text matches nowhere and leaves the text as it was.
    EXPECT_EQ(replaceAllIgnoreCase(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
    EXPECT_TRUE(equalsIgnoreCase(QStringLiteral("ASCII"), QStringLiteral("ascii")));
    EXPECT_EQ(findIgnoreCase(QStringLiteral("One TWO"), QStringLiteral("two")), 4);
}

// Signs as QString::compare ignoring case gives them, for every pair of a
// list mixing cases, punctuation between the letters' cases, prefixes and
// letters beyond ASCII.
TEST(TextTools, CompareIgnoreCaseOrdersAsQtDoes)
{
    const QStringList texts = { QString(), QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("_"),
        QStringLiteral("["), QStringLiteral("gnd"), QStringLiteral("GND"), QStringLiteral("GND2"),
        QStringLiteral("Gnd_"), QStringLiteral("\u25CA 1002"), QStringLiteral("\u25CA 10000"),
        QStringLiteral("\u00C9t\u00E9"), QStringLiteral("\u00E9T\u00C9"), QStringLiteral("Ete"),
        QStringLiteral("\u00DF"), QStringLiteral("SS"), QStringLiteral("z\U0001D400"), QStringLiteral("Z\U0001D41A") };
    // Only the direction of a comparison has a meaning, so both results are reduced to -1, 0 or 1
    // first.
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    for (const QString& a : texts)
        for (const QString& b : texts)
            EXPECT_EQ(sign(compareIgnoreCase(a, b)), sign(a.compare(b, Qt::CaseInsensitive)))
                << a.toStdString() << " / " << b.toStdString();
}

TEST(TextTools, NumberToText)
{
    EXPECT_EQ(numberToText(30), QStringLiteral("30"));
    EXPECT_EQ(numberToText(-5), QStringLiteral("-5"));
    EXPECT_EQ(numberToText(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(numberToText(2.54), QStringLiteral("2.54"));
    // One third has no finite decimal form, so the text must carry enough digits to read back as
    // exactly the same double.
    EXPECT_EQ(leadingNumber(numberToText(1.0 / 3.0)), 1.0 / 3.0);
}
