/*
 * Checks the conversions between lengths in micrometres and screen or printer pixels, the texts
 * those lengths are shown as and read from, and small helpers for segments, held keys, integer
 * tables and date codes. The larger sets of cases are parameter tables: a struct holds the inputs
 * with the expected result, and one test body runs for each entry. The measure and printer
 * functions take their unit system and resolution from globals in Variables, and KeyCode reads the
 * shared Keyboard state. Tests that set either one therefore create a CoreTestState first and set
 * the globals before calling.
 */
#include "core/UnitConversions.h"

#include "CoreTestState.h"
#include "platform/Dates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace MethodesGlobales;

constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();
constexpr int32_t Min32 = std::numeric_limits<int32_t>::min();

// The pixel is (coordinate - origin) * zoom / 12700, so at zoom 100 a pixel covers 127 units. For
// 25400 at zoom 200 with origin 12700 that is 12700 * 200 / 12700 = 200.
struct ToPixCase {
    int32_t coordinate, zoom, origin, expected;
};

class UnitToPix : public ::testing::TestWithParam<ToPixCase> { };

TEST_P(UnitToPix, TruncatesTowardZeroAndSaturates)
{
    const ToPixCase& c = GetParam();
    EXPECT_EQ(ConvertUnitToPix(c.coordinate, c.zoom, c.origin), c.expected);
}

// -100 at zoom 100 gives about -0.79 and must become 0, where rounding down would give -1. In the
// Max32 and Min32 rows even the difference of coordinate and origin exceeds 32 bits, and the
// result stops at the limit instead of wrapping.
INSTANTIATE_TEST_SUITE_P(Cases, UnitToPix,
    ::testing::Values(ToPixCase { 12700, 100, 0, 100 }, ToPixCase { -100, 100, 0, 0 },
        ToPixCase { 25400, 200, 12700, 200 }, ToPixCase { -12700, 100, 0, -100 },
        // Beyond a 32-bit product, still exact.
        ToPixCase { 2000000, 1600, 0, 251968 }, ToPixCase { Max32, 1024000, Min32, Max32 },
        ToPixCase { Min32, 1024000, Max32, Min32 }));

// The inverse of the pixel formula: pixel * 12700 / zoom + origin. The inputs are 64 bits wide
// while the result is limited to 32.
struct ToUnitCase {
    int64_t pixel, zoom, origin;
    int32_t expected;
};

class PixToUnit : public ::testing::TestWithParam<ToUnitCase> { };

TEST_P(PixToUnit, TruncatesTowardZeroAndSaturates)
{
    const ToUnitCase& c = GetParam();
    EXPECT_EQ(ConvertPixToUnit(c.pixel, c.zoom, c.origin), c.expected);
}

// 1 pixel at zoom 3 is 4233.33, cut to 4233, and -1 gives -4233. Zooms of 0 and -5 both give the
// 12700 of zoom 1, which keeps the division defined.
INSTANTIATE_TEST_SUITE_P(Cases, PixToUnit,
    ::testing::Values(ToUnitCase { 100, 100, 0, 12700 }, ToUnitCase { 1, 3, 0, 4233 },
        ToUnitCase { 0, 100, -500, -500 }, ToUnitCase { -1, 3, 0, -4233 }, ToUnitCase { 1, 0, 0, 12700 },
        ToUnitCase { 1, -5, 0, 12700 }, ToUnitCase { Max32, 1, 0, Max32 }, ToUnitCase { Min32, 1, Min32, Min32 }));

TEST(Grid, RoundsToTheNearestStep)
{
    EXPECT_EQ(Convert_Arrondir_um(3900, 2540), 5080);
    EXPECT_EQ(Convert_Arrondir_um(3800, 2540), 2540);
    EXPECT_EQ(Convert_Arrondir_um(1200, 2540), 0);
    EXPECT_EQ(Convert_Arrondir_um(-3900, 2540), -5080);
    // A step below 1 µm would divide by zero: it counts as 1.
    EXPECT_EQ(Convert_Arrondir_um(3.6, 0), 4);
    // A step that is not a number gets the same treatment as 0. A plain "less than 1" test would
    // let it through, since comparisons with NaN are false.
    EXPECT_EQ(Convert_Arrondir_um(3.6, std::nan("")), 4);
}

// Printer pixels are length * resolution / 1000, cut toward zero: 2540 * 20 / 1000 = 50.8 gives
// 50, and 49 gives 0.98 and so 0.
TEST(PrinterPixels, FollowTheirResolution)
{
    CoreTestState state;
    Variables::PrintL_Res = 20;
    Variables::PrintR_Res = 20;
    EXPECT_EQ(ConvertR_UTP(2540), 50);
    EXPECT_EQ(ConvertL_UTP(49), 0);
    EXPECT_EQ(ConvertL_UTP(-2540), -50);
    EXPECT_EQ(ConvertL_UTP(Max32), 42949672);
    // At 2000 the factor is 2, so both ends of the 32-bit range would overflow and have to
    // saturate.
    Variables::PrintR_Res = 2000;
    EXPECT_EQ(ConvertR_UTP(Max32), Max32);
    EXPECT_EQ(ConvertR_UTP(Min32), Min32);
}

// withUnit appends the unit to the number. smallUnit asks for µm or mil in place of mm or inches.
struct ShowCase {
    bool imperial;
    int32_t length;
    bool withUnit, smallUnit;
    const char* expected;
};

class ShowMeasure : public ::testing::TestWithParam<ShowCase> { };

TEST_P(ShowMeasure, PicksUnitAndNumber)
{
    CoreTestState state;
    Variables::MesuresEnPouces = GetParam().imperial;
    EXPECT_EQ(Afficher_Mesure(GetParam().length, GetParam().withUnit, GetParam().smallUnit),
        QString::fromUtf8(GetParam().expected));
}

// Without smallUnit, metric lengths use mm only when they are whole millimetres: 2000 is "2 mm",
// but 2500 stays "2500 µm". This holds without the unit text too, so -3000 shows as "-3" and 12500
// as "12500".
INSTANTIATE_TEST_SUITE_P(Cases, ShowMeasure,
    ::testing::Values(ShowCase { false, 2000, true, false, "2 mm" }, ShowCase { false, 2500, true, false, "2500 µm" },
        ShowCase { false, 2000, true, true, "2000 µm" }, ShowCase { false, 0, true, false, "0 mm" },
        ShowCase { false, -3000, false, false, "-3" }, ShowCase { false, 12500, false, false, "12500" },
        ShowCase { false, 1500, false, true, "1500" }, ShowCase { true, 25400, true, false, "1\"" },
        ShowCase { true, 254, true, true, "10mil" }, ShowCase { true, 2540, false, false, "0.1" },
        ShowCase { true, -254, false, true, "-10" }, ShowCase { true, 0, true, true, "0mil" },
        // A fraction shows the fewest decimals that still name the same
        // micrometre, not every digit of the quotient.
        ShowCase { true, -148500, false, false, "-5.84646" }, ShowCase { true, 1000, true, true, "39.37mil" },
        ShowCase { true, 1, true, false, "0.00004\"" }, ShowCase { true, 1, true, true, "0.04mil" }));

struct ReadCase {
    bool imperial;
    const char* text;
    int32_t expected;
};

class ReadMeasure : public ::testing::TestWithParam<ReadCase> { };

TEST_P(ReadMeasure, TakesTheLeadingNumber)
{
    CoreTestState state;
    Variables::MesuresEnPouces = GetParam().imperial;
    EXPECT_EQ(Lire_Mesure(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

// Metric text is read as micrometres and cut toward zero, while imperial text is read as mils and
// rounded: 0.5 * 25.4 = 12.7 becomes 13. Text with no leading number gives 0, and too large a
// number stops at Max32.
INSTANTIATE_TEST_SUITE_P(Cases, ReadMeasure,
    ::testing::Values(ReadCase { false, "12.7", 12 }, ReadCase { false, "-12.7", -12 },
        ReadCase { false, "250 µm", 250 }, ReadCase { false, "letters", 0 }, ReadCase { false, "", 0 },
        ReadCase { false, "99999999999", Max32 }, ReadCase { true, "10", 254 }, ReadCase { true, "10mil", 254 },
        ReadCase { true, "0.5", 13 }, ReadCase { true, "-0.5", -13 }, ReadCase { true, "mil", 0 },
        ReadCase { true, "99999999999", Max32 }));

TEST(Measures, WhatIsShownReadsBackToTheSameLength)
{
    CoreTestState state;
    const int32_t lengths[] = { 0, 1, 13, 254, 999, 1000, 2500, 12345, -777, 25400, 1234567, Max32, Min32 + 1 };
    for (const bool imperial : { false, true }) {
        Variables::MesuresEnPouces = imperial;
        // Only the small unit reads back unchanged, because a bare number or one with its unit is
        // taken as µm or mils, not as mm or inches.
        for (const int32_t length : lengths)
            EXPECT_EQ(Lire_Mesure(Afficher_Mesure(length, true, true)), length) << length << " imperial " << imperial;
    }
}

// In inches and mils a shown length names the micrometre it stands for, with
// at most the decimals that takes: 5 for inches, 2 for mils.
TEST(Measures, ImperialTextsNameTheirMicrometreWithFewDecimals)
{
    CoreTestState state;
    Variables::MesuresEnPouces = true;
    // 7 shares no factor with 25400, so the lengths run through many different remainders rather
    // than favouring round fractions of an inch.
    for (int32_t length = -3000; length <= 300000; length += 7) {
        for (const bool small : { false, true }) {
            const QString text = Afficher_Mesure(length, false, small);
            const qsizetype point = text.indexOf(u'.');
            // With no decimal point indexOf gives -1, which counts as no decimals.
            EXPECT_LE(point < 0 ? 0 : text.size() - point - 1, small ? 2 : 5) << text.toStdString();
            EXPECT_EQ(std::lround(text.toDouble() * (small ? 25.4 : 25400.0)), length) << text.toStdString();
        }
    }
}

TEST(SegmentLength, IsTheDistanceInSinglePrecision)
{
    EXPECT_EQ(LongueurSegment(0, 0, 3, 4), 5.0f);
    EXPECT_EQ(LongueurSegment(10, 10, 10, 10), 0.0f);
    EXPECT_EQ(LongueurSegment(-2000, 0, 2000, 3000), 5000.0f);
    // The difference of the two x values does not fit 32 bits, so it has to be taken in a wider
    // type. The expected literal itself rounds to the nearest float.
    EXPECT_EQ(LongueurSegment(Min32, 0, Max32, 0), 4294967295.0f);
}

// Neither the first nor the last key pressed decides: 3 wins although pressed after 12, yet
// Control still wins after UpArrow goes down. Shift, the codes in the loop and caps lock give 0 on
// their own, while Control is reported as a key.
TEST(KeyHeld, ModifiersNeverHideTheKey)
{
    CoreTestState state;
    Keyboard::setKeyDown(Keyboard::Shift, true);
    EXPECT_EQ(KeyCode(), 0);
    Keyboard::setKeyDown(12, true);
    EXPECT_EQ(KeyCode(), 12);
    Keyboard::setKeyDown(3, true);
    EXPECT_EQ(KeyCode(), 3);
    Keyboard::reset();
    for (const int modifier : { 54, 55, 56, 58 })
        Keyboard::setKeyDown(modifier, true);
    Keyboard::setCapsLock(true);
    EXPECT_EQ(KeyCode(), 0);
    Keyboard::setKeyDown(Keyboard::Control, true);
    EXPECT_EQ(KeyCode(), Keyboard::Control);
    Keyboard::setKeyDown(Keyboard::UpArrow, true);
    EXPECT_EQ(KeyCode(), Keyboard::Control);
}

TEST(IntegerTable, KeepsEachValueOnceInOrderOfArrival)
{
    std::vector<int32_t> table;
    Table_Ajoute_Entree(table, 7);
    EXPECT_EQ(table, std::vector<int32_t> { 7 });
    Table_Ajoute_Entree(table, 3);
    Table_Ajoute_Entree(table, 7);
    // Zero is stored like other values, not taken as an empty entry.
    Table_Ajoute_Entree(table, 0);
    EXPECT_EQ(table, (std::vector<int32_t> { 7, 3, 0 }));
}

// "#DATE" begins the longer codes, so replacing it first would turn "#DATE2" into the short date
// followed by a 2. Codes match in any letter case, and 5 March 2024 falls in week 10. The expected
// dates come from Dates, so the test does not depend on one date format.
TEST(DateCodes, LongerCodesAreReplacedBeforeTheShortDate)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7));
    const QString shortDate = Dates::shortDate(when);
    const QString longDate = Dates::longDate(when);
    const QString time = Dates::shortTime(when);
    EXPECT_EQ(FormulesAffichage(QStringLiteral("Made #DATE2"), when), QStringLiteral("Made ") + longDate);
    EXPECT_EQ(FormulesAffichage(QStringLiteral("#date_week/#Date_Time"), when), QStringLiteral("10/") + time);
    EXPECT_EQ(
        FormulesAffichage(QStringLiteral("#DATE #DATE2 #DATE"), when), shortDate + u' ' + longDate + u' ' + shortDate);
    // Only the code is replaced, so the S after it stays.
    EXPECT_EQ(FormulesAffichage(QStringLiteral("#DATE_WEEKS"), when), QStringLiteral("10S"));
    EXPECT_EQ(FormulesAffichage(QStringLiteral("no code # here"), when), QStringLiteral("no code # here"));
    EXPECT_EQ(FormulesAffichage(QStringLiteral("R1")), QStringLiteral("R1"));
}

} // namespace
