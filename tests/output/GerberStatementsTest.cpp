/*
 * Checks, character by character, the Gerber statements that board objects write for one layer at
 * a time, where layer -1 is the hole pass. Each test places objects on a board, asks for a layer's
 * statements and compares them with the expected text, with Y flipped so that 20000 in the
 * document is written as 80000. Apertures gather in one shared table that outlives a call, so the
 * D numbers expected depend on the calls made before, until the table is emptied. Two
 * parameterised suites check coordinate formatting and comment cleaning on their own.
 */
#include "GerberTestSupport.h"
#include "board/GerberWriting.h"
#include "board/ZeRoutagePastilleEtendue.h"

#include <gtest/gtest.h>

namespace {

class GerberStatements : public ::testing::Test {
protected:
    // Statements separate their lines with carriage returns; shown as bars, a whole layer fits in
    // one literal. The replacement works on a copy because it edits in place.
    QString rowList(const QString& text) { return QString(text).replace(QLatin1Char('\r'), QLatin1Char('|')); }
    // Apertures are numbered from D10 in the order they are first needed, so entry n of this list
    // is Dn+10: entry 2 is D12.
    const std::vector<Ouverture_Gerber>& table() { return ApertureTable::Instance().Liste_Ouverture; }

    GerberDocument board;
};

TEST_F(GerberStatements, PadsFlashTheirHoleInTheHolePassAndTheirLandOnEveryLayer)
{
    board.padItem(12700, 20000, 1500, 1500, 800);
    board.padItem(20000, 30000, 2000, 1000, 800);
    // Both holes are 800 wide and share D10, so the second pad flashes without selecting again.
    EXPECT_EQ(rowList(board.statements(-1)), QStringLiteral("G54D10*X012700Y080000D03*X020000Y070000D03*"));
    // The hole pass has already taken D10, so the lands start at D11. Running the two passes the
    // other way round would change every number here.
    EXPECT_EQ(rowList(board.statements(3)),
        QStringLiteral("|G04 Pin* G54D11*X012700Y080000D03*|G04 Pin* G54D12*X020000Y070000D03*"));
    ASSERT_EQ(table().size(), 3U);
    EXPECT_EQ(table()[2].GenererOuverture(), "%ADD12O,2.000X1.000*%\r");
}

TEST_F(GerberStatements, ObjectsWriteOnTheirOwnLayerAndLayerZeroEverywhereButNotInTheHolePass)
{
    board.trackItem({ { 0, 0, 300 }, { 1000, 0, 300 } }, 3);
    board.trackItem({ { 0, 0, 400 }, { 1000, 0, 400 } }, 0);
    board.padItem(0, 0, 1000, 1000, 500, 3);
    // The two layer 3 objects and the layer 0 track each write one comment, which makes three; the
    // other layers get only the track's.
    EXPECT_EQ(board.statements(3).count(QStringLiteral("G04 ")), 3);
    EXPECT_EQ(board.statements(2).count(QStringLiteral("G04 ")), 1);
    EXPECT_EQ(board.statements(0).count(QStringLiteral("G04 ")), 1);
    // The passes above have put the 300, 400 and 1000 apertures in the table; emptying it lets the
    // hole take D10 again.
    ApertureTable::Instance().Vider();
    EXPECT_EQ(board.statements(-1), QStringLiteral("G54D10*X000000Y100000D03*"));
}

TEST_F(GerberStatements, TrackChangingWidthSelectsOnANewLineAndTheNextTrackSelectsAgain)
{
    board.trackItem({ { 0, 0, 300 }, { 1000, 0, 300 }, { 2000, 0, 500 } }, 2);
    board.trackItem({ { 0, 1000, 300 }, { 0, 2000, 300 } }, 2);
    board.trackItem({ { 0, 3000, 300 }, { 0, 4000, 300 } }, 2);
    // A segment takes the width of its end point: the step to 2000 is drawn with D11, going on
    // from the current position without a new move. The second track finds its 300 aperture
    // already numbered D10 but must select it again, while the third finds it still selected and
    // writes no selection.
    EXPECT_EQ(rowList(board.statements(2)),
        QStringLiteral("|G04 Road/line* G54D10*X000000Y100000D02*X001000Y100000D01*"
                       "|G54D11*X002000Y100000D01*"
                       "|G04 Road/line* G54D10*X000000Y099000D02*X000000Y098000D01*"
                       "|G04 Road/line* X000000Y097000D02*X000000Y096000D01*"));
}

TEST_F(GerberStatements, PolygonsTraceBackToTheFirstPointAndFilledOnesAreRegions)
{
    board.polygonItem({ { 0, 0 }, { 1000, 0 }, { 1000, 1000 } }, true, -1, 2);
    board.polygonItem({ { 0, 0 }, { 1000, 0 }, { 1000, 1000 } }, false, 200, 2);
    board.polygonItem({ { 500, 500 } }, false, 200, 2);
    // After the first point the outline runs backwards through the list: (0,0), (1000,1000),
    // (1000,0), then (0,0) to close. A single point still gives a move and a draw to the same
    // place, which leaves a dot.
    EXPECT_EQ(rowList(board.statements(2)),
        QStringLiteral(
            "|G04 Fill polygon* G36*X000000Y100000D02*X001000Y099000D01*X001000Y100000D01*X000000Y100000D01* G37*"
            "|G04 Empty polygon* G54D10*X000000Y100000D02*X001000Y099000D01*X001000Y100000D01*X000000Y100000D01*"
            "|G04 Empty polygon* X000500Y099500D02*X000500Y099500D01*"));
    // The filled region needs no aperture, so the outline's 200 is the first entry.
    EXPECT_EQ(table()[0].GenererOuverture(), "%ADD10C,.200*%\r");
}

TEST_F(GerberStatements, CirclesAreOneFullArcAndRoundHalfMicrometres)
{
    board.roundItem(0, 0, 2000, 2000, true, 1);
    board.roundItem(10000, 20000, 3001, 3001, false, 1);
    // The arc starts and ends at the leftmost point, which in G75 mode means a full turn. For the
    // 3001 circle the radius is 1500.5, written as 1501, and the centre's Y is 100000 - 21500.5 =
    // 78499.5, written as 078500.
    EXPECT_EQ(rowList(board.statements(1)),
        QStringLiteral("|G04 Fill circle* G36*G75*G01X000000Y099000D02*G03X000000Y099000I001000J000000D01*G01* G37*"
                       "|G04 empty circle* G54D10*G75*G01X010000Y078500D02*G03X010000Y078500I001501J000000D01*G01*"));
    EXPECT_EQ(table()[0].GenererOuverture(), "%ADD10C,.001*%\r");
}

TEST_F(GerberStatements, EllipseIsAClosedPolylineOfThirtySevenPointsOneALine)
{
    board.roundItem(0, 0, 4000, 2000, false, 1);
    const QStringList lines = board.statements(1).split(QLatin1Char('\r'));
    // An empty piece before the first return, the line with the move, 37 points and an empty piece
    // after the last return make 40.
    ASSERT_EQ(lines.size(), 40);
    EXPECT_EQ(lines[1], QStringLiteral("G04 empty circle* G54D10*X000000Y099000D02*"));
    EXPECT_EQ(lines[2], QStringLiteral("X000000Y099000D01*"));
    // The 36 steps bring a quarter turn every nine points, from the left end over the top and back
    // to the start.
    EXPECT_EQ(lines[2 + 9], QStringLiteral("X002000Y100000D01*"));
    EXPECT_EQ(lines[2 + 18], QStringLiteral("X004000Y099000D01*"));
    EXPECT_EQ(lines[2 + 27], QStringLiteral("X002000Y098000D01*"));
    EXPECT_EQ(lines[2 + 36], QStringLiteral("X000000Y099000D01*"));
    EXPECT_EQ(lines[39], QString());
}

TEST_F(GerberStatements, CustomPadWritesItsCommentEverywhereAndItsShapeOnTheShapesLayer)
{
    auto shape = std::make_unique<ZeRoutagePolygone>(-500, -500, 500, 500, &board.doc);
    shape->Plein = true;
    shape->Couche_R = 2;
    board.add(std::make_unique<ZeRoutagePastilleEtendue>(5000, 5000, 600, std::move(shape), &board.doc));
    EXPECT_EQ(board.statements(-1), QStringLiteral("G54D10*X005000Y095000D03*"));
    // The shape is on layer 2, so here the pad leaves just its comment, with no line for the
    // shape.
    EXPECT_EQ(rowList(board.statements(3)), QStringLiteral("|G04 Pin* "));
    const QString layer2 = rowList(board.statements(2));
    // The shape's points are relative to the pad: the corner at -500 lands at 5000 - 500 = 4500,
    // and at 100000 - 4500 = 95500 in Y.
    EXPECT_TRUE(layer2.startsWith(QStringLiteral("|G04 Pin* |G04 Fill polygon* G36*X004500Y095500D02*")))
        << layer2.toStdString();
    EXPECT_TRUE(layer2.endsWith(QStringLiteral(" G37*")));
}

struct CoordonneeCas {
    int64_t value;
    const char* text;
};

class GerberCoordonnee : public ::testing::TestWithParam<CoordonneeCas> { };

TEST_P(GerberCoordonnee, SixDigitsAtLeastASignBeforeNegativesAndTheFormatsRange)
{
    GerberDocument board;
    QByteArray text;
    // The pad is only there as the object the coordinate belongs to; its own position plays no
    // part in the text.
    GerberWriting::Coordonnee(text, board.padItem(0, 0, 100, 100, 0), GetParam().value);
    EXPECT_EQ(text.toStdString(), GetParam().text);
}

// The sign is not counted in the six digits, so -5 gives -000005. Seven digits are the limit on
// both sides: 9999999 passes unchanged and 10000000 is clamped to it.
INSTANTIATE_TEST_SUITE_P(Cases, GerberCoordonnee,
    ::testing::Values(CoordonneeCas { 0, "000000" }, CoordonneeCas { 12700, "012700" },
        CoordonneeCas { 100000, "100000" }, CoordonneeCas { 1234567, "1234567" }, CoordonneeCas { -5, "-000005" },
        CoordonneeCas { 9999999, "9999999" }, CoordonneeCas { -9999999, "-9999999" },
        CoordonneeCas { 10000000, "9999999" }, CoordonneeCas { -2147483648LL, "-9999999" }));

// Ten metres do not fit "%FSLAX43Y43*%": the first such point of a run is
// reported with its object and every one is clamped.
TEST_F(GerberStatements, CoordinatesBeyondTheFormatAreClampedAndReportedOncePerRun)
{
    board.trackItem({ { 12000000, 0, 300 }, { 0, 0, 300 } }, 2);
    board.roundItem(-30000000, 0, 2000, 2000, false, 2);
    EXPECT_EQ(rowList(board.statements(2)),
        QStringLiteral(
            "|G04 Road/line* G54D10*X9999999Y100000D02*X000000Y100000D01*"
            "|G04 empty circle* G54D11*G75*G01X-9999999Y099000D02*G03X-9999999Y099000I001000J000000D01*G01*"));
    const std::string reported = board.errors.reported();
    EXPECT_NE(
        reported.find("2 : A coordinate lies outside the Gerber format and was clamped : layer 2"), std::string::npos)
        << reported;
    // Searching on from just past the first match proves that the circle's own clamped coordinates
    // added no second report.
    EXPECT_EQ(reported.find("clamped", reported.find("clamped") + 1), std::string::npos) << reported;
    // Emptying the table is what starts a new run. The reports keep accumulating, so the search
    // below begins where the earlier text ended.
    ApertureTable::Instance().Vider();
    board.statements(2);
    EXPECT_NE(board.errors.reported().find("clamped", reported.size()), std::string::npos) << "a new run reports again";
}

struct NettoyerCas {
    const char16_t* text;
    const char* clean;
};

class GerberNettoyer : public ::testing::TestWithParam<NettoyerCas> { };

TEST_P(GerberNettoyer, OnlyPrintableAsciiOtherThanStarAndPercentIsKept)
{
    EXPECT_EQ(GerberWriting::Nettoyer(QString::fromUtf16(GetParam().text)).toStdString(), GetParam().clean);
}

// A star ends a Gerber statement and a percent sign delimits a parameter block, so either would
// cut a comment short. Each replaced character gives its own underscore, and the emoji, two UTF-16
// units, counts as one.
INSTANTIATE_TEST_SUITE_P(Cases, GerberNettoyer,
    ::testing::Values(NettoyerCas { u"a*b%c", "a_b_c" }, NettoyerCas { u"a\rb\nc\td", "a_b_c_d" },
        NettoyerCas { u"\x01\x1f\x7f", "___" }, NettoyerCas { u" ~Az09!", " ~Az09!" },
        NettoyerCas { u"Fa\u00e7ade", "Fa_ade" }, NettoyerCas { u"\U0001F600!", "_!" }));

} // namespace
