// A text read from a file writes the strokes of its glyphs from the sizes
// kept for the font, without laying itself out: it writes what the same
// text laid out writes, at any angle, on every layer, and where it cannot
// (mirrored, showing a formula, reaching past the file format) it is laid
// out as before.

#include "GerberTestSupport.h"
#include "board/Polices.h"
#include "board/ZeRoutageNewTexte.h"
#include "core/Variables.h"
#include "document/file/BoardFontFile.h"
#include "platform/ByteReader.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* name;
    QString text;
    int32_t layer = 2;
    int32_t angle = 0;
    bool mirrored = false;
    int32_t x = 30000;
    bool keptGlyphs = true; // its strokes are written without a layout
};

void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.name;
}

class GerberKeptGlyphs : public ::testing::TestWithParam<TextCase> {
protected:
    void SetUp() override
    {
        Variables::DossierData = QStringLiteral(ONDES_SOURCE_DIR "/data/Ondes Datas/English/");
        BoardFontFile::OuvrirPolice(QStringLiteral("default"));
    }
    void TearDown() override { Polices::clearAll(); }

    // The statements of every layer and of the hole pass.
    static QStringList everyLayer(GerberDocument& board)
    {
        QStringList layers;
        for (int32_t layer = -1; layer <= board.doc.lastLayerIndex(); ++layer)
            layers << board.statements(layer);
        return layers;
    }
};

TEST_P(GerberKeptGlyphs, WritesWhatTheLaidOutTextWrites)
{
    const TextCase& c = GetParam();
    ASSERT_NE(Polices::glyphFor('A'), nullptr);
    GerberDocument made;
    made.doc.RoutageCoucheDeTravail = c.layer;
    auto& placed = made.add(std::make_unique<ZeRoutageNewTexte>(c.text, c.x, 40000, &made.doc));
    placed.Tourner(c.x, 40000, c.angle, View::Board);
    if (c.mirrored)
        placed.Miroir(c.x, 40000, true, View::Board);

    GerberDocument read;
    ByteReader stream(made.doc.fileBytes());
    stream.readString();
    ASSERT_TRUE(read.doc.Fichier_LireComplet(stream, false));
    auto* text = dynamic_cast<ZeRoutageNewTexte*>(read.doc.Objets.back().get());
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->strokesPending());

    const QStringList fromKept = everyLayer(read);
    EXPECT_EQ(text->strokesPending(), c.keptGlyphs);
    text->layOutIfChanged();
    ASSERT_FALSE(text->characters().empty());
    EXPECT_EQ(fromKept, everyLayer(read));
}

INSTANTIATE_TEST_SUITE_P(Texts, GerberKeptGlyphs,
    ::testing::Values(TextCase { "Plain", QStringLiteral("R12 Ab") },
        TextCase { "QuarterTurn", QStringLiteral("C7"), 2, 90 },
        TextCase { "TurnedByThirtyDegrees", QStringLiteral("Q-3"), 2, 30 },
        TextCase { "TurnedBackwards", QStringLiteral("W&g"), 3, -135 },
        TextCase { "OnEveryLayer", QStringLiteral("U1"), 0, 0 },
        TextCase { "CharactersWithoutGlyphs", QStringLiteral("A\u00e9\u4e2dB"), 2, 45 },
        TextCase { "Mirrored", QStringLiteral("Z8"), 2, 0, true, 30000, false },
        TextCase { "ShowingAFormula", QStringLiteral("#DATE"), 2, 0, false, 30000, false },
        TextCase { "PastTheFileFormat", QStringLiteral("XX"), 2, 0, false, 9999990, false }),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

} // namespace
