/*
 * Checks how board texts are exported to Gerber: each text becomes line strokes between an opening
 * and a closing comment, on the layer where it is drawn. The fixture supplies a stroke font and a
 * board, lays a text out on a chosen layer and compares the statements of one layer with the exact
 * rows expected. The last test runs a full export to files and has the checker read each of them.
 */
#include "GerberChecker.h"
#include "GerberTestSupport.h"
#include "PoliceTrait.h"
#include "board/Polices.h"
#include "board/ZeRoutageNewTexte.h"
#include "core/Variables.h"
#include "objects/ZeEnsemble.h"
#include "output/ExportGerber.h"
#include "platform/Files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class GerberTexte : public ::testing::Test {
protected:
    // Declared before the board, so the font is in place before any text exists and is removed
    // only after the document is gone.
    PoliceTrait textFont;

    ZeRoutageNewTexte& texte(const QString& s, int32_t layer, bool mirrored = false)
    {
        // The layer is not passed to the constructor, so the document's working layer has to be
        // set before the text is created.
        board.doc.RoutageCoucheDeTravail = layer;
        auto& text = board.add(std::make_unique<ZeRoutageNewTexte>(s, 10000, 20000, &board.doc));
        text.Inverse = mirrored;
        // Lays the strokes out, after Inverse is set so that the layout takes the mirroring into
        // account.
        text.Definir_Rectangle_Cara();
        return text;
    }
    std::string rowList(int32_t layer)
    {
        return board.statements(layer).replace(QLatin1Char('\r'), QLatin1Char('|')).toStdString();
    }

    GerberDocument board;
};

// Two glyphs 1000 wide are centred on x 10000, so the strokes run from 9000 to 10000 and from
// 10000 to 11000.
TEST_F(GerberTexte, StrokesStandBetweenTheOpeningAndClosingCommentsOnItsLayerOnly)
{
    texte(QStringLiteral("AA"), 2);
    EXPECT_EQ(rowList(2),
        std::string("|G04 String *G54D10*"
                    "|G04 Road/line* X009000Y080000D02*X010000Y080000D01*"
                    "|G04 Road/line* X010000Y080000D02*X011000Y080000D01*"
                    "|G04 /String *"));
    // Layer 3 must be the mirror of layer 2, or its empty section would not show that an
    // unmirrored text stays off the mirror layer.
    ASSERT_EQ(board.doc.layerAt(2)->Couche_Miroire, 3);
    EXPECT_EQ(board.statements(3), QString());
    EXPECT_EQ(board.statements(-1), QString());
    // Both strokes share one aperture, and the two empty sections added none.
    EXPECT_EQ(ApertureTable::Instance().Liste_Ouverture.size(), 1U);
    EXPECT_EQ(ApertureTable::Instance().Liste_Ouverture[0].GenererOuverture(), "%ADD10C,.150*%\r");
}

// Mirroring about x 10000 swaps the ends of the stroke: it runs from 10500 to 9500, where the
// plain text runs from 9500 to 10500.
TEST_F(GerberTexte, MirroredTextIsWrittenOnTheMirrorLayerWhereItsStrokesAreDrawn)
{
    texte(QStringLiteral("A"), 2, true);
    EXPECT_EQ(board.statements(2), QString());
    EXPECT_EQ(rowList(3),
        std::string("|G04 String *G54D10*|G04 Road/line* X010500Y080000D02*X009500Y080000D01*|G04 /String *"));
}

TEST_F(GerberTexte, TextOnLayerZeroAndTextWithoutGlyphsWriteEverywhereButTheHolePass)
{
    // The font has no glyph for this character, so only the comments and the aperture selection
    // remain. On layer 0 the mirroring makes no difference.
    texte(QStringLiteral("?"), 0, true);
    for (const int32_t layer : { 0, 2, 3 })
        EXPECT_EQ(rowList(layer), std::string("|G04 String *G54D10*|G04 /String *")) << layer;
    EXPECT_EQ(board.statements(-1), QString());
}

// The export writes the strokes of the last layout while nothing they are
// made from has changed, and lays the text out again once something has.
TEST_F(GerberTexte, StrokesStandUntilTheTextChanges)
{
    ZeRoutageNewTexte& text = texte(QStringLiteral("A"), 2);
    const std::string strokes = "|G04 Road/line* X009500Y080000D02*X010500Y080000D01*";
    EXPECT_EQ(rowList(2), "|G04 String *G54D10*" + strokes + "|G04 /String *");
    text.characters().front()->ChangerProprietes(1, 300); // a mark only a kept stroke shows
    EXPECT_EQ(
        rowList(2), "|G04 String *G54D10*|G04 Road/line* G54D11*X009500Y080000D02*X010500Y080000D01*|G04 /String *");

    // Moving the text lays it out again: the stroke shifts by 1000 and the mark is lost, so G54D11
    // no longer appears.
    text.X = 11000;
    EXPECT_EQ(rowList(2), "|G04 String *G54D10*|G04 Road/line* X010500Y080000D02*X011500Y080000D01*|G04 /String *");
    text.Texte = QStringLiteral("AA");
    EXPECT_EQ(rowList(2),
        "|G04 String *G54D10*|G04 Road/line* X010000Y080000D02*X011000Y080000D01*"
        "|G04 Road/line* X011000Y080000D02*X012000Y080000D01*|G04 /String *");
    // Only the font changes here, not the text. The new glyph's -1000 to 1000 becomes 250 either
    // side of each glyph's centre, 10500 and 11500, so the first stroke runs from 10250 to 10750.
    auto shorter = strokeGlyph();
    static_cast<ZeRoutageCourbe&>(*shorter->SousObjets.front()).X = { -1000, 1000 };
    Polices::define(65, std::move(shorter));
    EXPECT_EQ(rowList(2),
        "|G04 String *G54D10*|G04 Road/line* X010250Y080000D02*X010750Y080000D01*"
        "|G04 Road/line* X011250Y080000D02*X011750Y080000D01*|G04 /String *");
}

TEST_F(GerberTexte, ExportOfEveryLayerPassesTheChecker)
{
    texte(QStringLiteral("AA"), 2);
    texte(QStringLiteral("A"), 2, true);
    board.padItem(5000, 5000, 1600, 1600, 800);
    QTemporaryDir dir;
    TestControls controls;
    DestinationTest destination;
    // The export asks for its files from layer 4 down to layer 0 and the paths are handed out in
    // that order, so each name matches its layer.
    const QStringList names { "l4.gbr", "l3.gbr", "l2.gbr", "l1.gbr", "l0.gbr" };
    for (const QString& name : names)
        destination.answers << dir.filePath(name);
    ExportGerber(controls, destination).Executer(&board.doc);
    for (const QString& name : names) {
        QByteArray bytes;
        ASSERT_TRUE(Files::readAll(dir.filePath(name), bytes)) << name.toStdString();
        const QString text = QString::fromLatin1(bytes);
        EXPECT_EQ(checkGerber(text), QString()) << name.toStdString();
        // Layer 2 holds the plain text and layer 3 the mirrored one, one string each. The plain
        // "AA" has two strokes, hence the 2 for l2.gbr below.
        const int strings = name == "l2.gbr" || name == "l3.gbr" ? 1 : 0;
        EXPECT_EQ(text.count(QStringLiteral("G04 /String *")), strings) << name.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("G04 Road/line")), name == "l2.gbr" ? 2 : strings) << name.toStdString();
    }
    EXPECT_EQ(board.errors.reported(), "");
}

} // namespace
