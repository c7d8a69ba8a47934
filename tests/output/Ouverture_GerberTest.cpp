/*
 * Checks how apertures are numbered, written and selected in Gerber text. ApertureTable gives each
 * distinct shape and size a position, and the code written is that position plus 10, both in the
 * definition line and in the selection. Sizes are in thousandths of the unit written. Apart from
 * the one that calls Taille directly, each test uses a table of its own, so positions start from
 * 0.
 */
#include "board/Ouverture_Gerber.h"
#include "board/ApertureTable.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct ApertureCase {
    const char* shape;
    // For "C" the first number is the size, and the other two are written only when both are above
    // 0. For "O" the first two are the sizes and the third is a hole, written only when above 0.
    int32_t a, b, c;
    int32_t index;
    const char* line;
};

class ApertureLine : public ::testing::TestWithParam<ApertureCase> { };

// A size below 1000 has no leading zero, so 800 gives .800, and a negative size is written as
// .000.
TEST_P(ApertureLine, DefinitionLine)
{
    const ApertureCase& caseRow = GetParam();
    ApertureTable table;
    // Fills the positions before the one wanted. The sizes differ because equal apertures would
    // share a position: three fillers put the "O" case at 3, hence D13.
    for (int32_t i = 0; i < caseRow.index; ++i)
        table.Ajouter_Ouverture(QStringLiteral("C"), 100 + i, 0, 0);
    const int32_t n = table.Ajouter_Ouverture(QString::fromLatin1(caseRow.shape), caseRow.a, caseRow.b, caseRow.c);
    ASSERT_EQ(n, caseRow.index);
    EXPECT_EQ(table.Liste_Ouverture[static_cast<size_t>(n)].GenererOuverture().toStdString(), caseRow.line);
}

// A hole of 0 writes no hole modifier: readers take "X.000" for a holed
// aperture, which may not stroke.
INSTANTIATE_TEST_SUITE_P(Cases, ApertureLine,
    ::testing::Values(ApertureCase { "C", 1600, 0, 0, 0, "%ADD10C,1.600*%\r" },
        ApertureCase { "O", 2000, 1200, 0, 3, "%ADD13O,2.000X1.200*%\r" },
        ApertureCase { "C", 800, 0, 0, 0, "%ADD10C,.800*%\r" }, ApertureCase { "C", 999, 0, 0, 0, "%ADD10C,.999*%\r" },
        ApertureCase { "C", 1000, 0, 0, 0, "%ADD10C,1.000*%\r" }, ApertureCase { "C", 25400, 0, 0, 0, "%ADD10C,25.400*%\r" },
        ApertureCase { "C", 123456, 0, 0, 0, "%ADD10C,123.456*%\r" }, ApertureCase { "C", 1, 0, 0, 0, "%ADD10C,.001*%\r" },
        ApertureCase { "C", 0, 0, 0, 0, "%ADD10C,.000*%\r" }, ApertureCase { "C", -500, 0, 0, 0, "%ADD10C,.000*%\r" },
        ApertureCase { "O", -2000, -1, 0, 0, "%ADD10O,.000X.000*%\r" },
        ApertureCase { "C", 1600, 800, 800, 0, "%ADD10C,1.600X.800X.800*%\r" },
        ApertureCase { "C", 1600, 800, 0, 0, "%ADD10C,1.600*%\r" },
        ApertureCase { "C", 1600, -800, 800, 0, "%ADD10C,1.600*%\r" },
        ApertureCase { "O", 2000, 1000, 300, 0, "%ADD10O,2.000X1.000X.300*%\r" },
        ApertureCase { "O", 2000, 1000, -300, 0, "%ADD10O,2.000X1.000*%\r" }));

TEST(OuvertureGerber, DecimalCommaSettingsStillWriteAPoint)
{
    // The default locale belongs to the whole process, so it is put back for later tests.
    // EXPECT_EQ does not leave the test on failure, so the restoring line is still reached.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(Ouverture_Gerber::Taille(1600), "1.600");
    QLocale::setDefault(saved);
}

// A circle of 1600 and an "O" of 1600 by 1600 stay apart, as do 2000 by 1000 and 1000 by 2000.
// Asking again for an aperture already listed returns its first position and adds nothing.
TEST(ApertureTable, EqualAperturesShareOnePositionAndShapesSizesTellThemApart)
{
    ApertureTable table;
    EXPECT_EQ(table.Ajouter_Ouverture(QStringLiteral("C"), 1600, 0, 0), 0);
    EXPECT_EQ(table.Ajouter_Ouverture(QStringLiteral("C"), 1600, 0, 0), 0);
    EXPECT_EQ(table.Ajouter_Ouverture(QStringLiteral("O"), 1600, 1600, 0), 1);
    EXPECT_EQ(table.Ajouter_Ouverture(QStringLiteral("O"), 2000, 1000, 0), 2);
    EXPECT_EQ(table.Ajouter_Ouverture(QStringLiteral("O"), 1000, 2000, 0), 3);
    EXPECT_EQ(table.Ajouter_Ouverture(QStringLiteral("C"), 1600, 800, 800), 4);
    EXPECT_EQ(table.Ajouter_Ouverture(QStringLiteral("O"), 2000, 1000, 0), 2);
    EXPECT_EQ(table.Liste_Ouverture.size(), 5U);
    for (size_t i = 0; i < table.Liste_Ouverture.size(); ++i)
        EXPECT_EQ(table.Liste_Ouverture[i].Index, static_cast<int32_t>(i));
}

TEST(ApertureTable, SelectionIsWrittenOnlyWhenTheApertureChanges)
{
    ApertureTable table;
    QByteArray text;
    // The table has no apertures here: selecting writes the code from the position alone.
    table.Selectionner(text, 0);
    table.Selectionner(text, 0);
    table.Selectionner(text, 2);
    EXPECT_EQ(text, "G54D10*G54D12*");
    // Emptying the table also forgets the current selection, so position 2 is written again
    // although it was the last one selected.
    table.Vider();
    EXPECT_TRUE(table.Liste_Ouverture.empty());
    table.Selectionner(text, 2);
    EXPECT_EQ(text, "G54D10*G54D12*G54D12*");
}

} // namespace
