#include "board/Polices.h"
#include "BoardTestState.h"
#include "TempDataFolder.h"
#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePolygone.h"
#include "document/file/BoardFontFile.h"
#include "objects/ZeEnsemble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// A glyph group whose one square has its lower-left corner at (x, y).
std::unique_ptr<ZeEnsemble> glyphFor(Class_Document& doc, const QString& code, int32_t x, int32_t y)
{
    auto group = std::make_unique<ZeEnsemble>(&doc);
    group->SousObjets.push_back(std::make_unique<ZeRoutagePolygone>(x, y - 100, x + 100, y, &doc));
    group->Descri_Infos << QStringLiteral("ascii");
    group->Infos << code;
    group->CalcMinMax();
    return group;
}

class FontLoad : public ::testing::Test {
protected:
    FontLoad() { Variables::DossierData = state.core.data.path() + QStringLiteral("English/"); }
    ~FontLoad() override { Polices::clearAll(); }

    void writeTo(Class_Document& font) { state.core.data.write(QStringLiteral("English/Font/essai"), font.fileBytes()); }

    BoardTestState state;
};

TEST_F(FontLoad, GlyphsMoveToTheirReferencePoint)
{
    Class_Document font;
    font.Objet_Ajouter(glyphFor(font, QStringLiteral("65"), 7500, 46000), false);
    font.Objet_Ajouter(glyphFor(font, QStringLiteral("1"), 0, 0), false);
    font.Objet_Ajouter(glyphFor(font, QStringLiteral("300"), 0, 0), false);
    font.Objet_Ajouter(glyphFor(font, QStringLiteral("66"), 12500, 46000), false);
    font.Objet_Ajouter(glyphFor(font, QStringLiteral("66"), 12600, 46000), false);
    writeTo(font);

    BoardFontFile::OuvrirPolice(QStringLiteral("essai"));
    ASSERT_NE(Polices::glyphFor(65), nullptr);
    EXPECT_EQ(Polices::glyphFor(65)->XRMin, 0);
    EXPECT_EQ(Polices::glyphFor(65)->YRMax, 0);
    EXPECT_EQ(Polices::glyphFor(1), nullptr);
    ASSERT_NE(Polices::glyphFor(66), nullptr);
    EXPECT_EQ(Polices::glyphFor(66)->XRMin, 100); // the later one wins

    EXPECT_EQ(state.reported(), "");

    // A missing font leaves the table as it was, and says so.
    const QString missingGlyph = state.core.data.file(QStringLiteral("English/Font/absente"));
    BoardFontFile::OuvrirPolice(QStringLiteral("absente"));
    EXPECT_NE(Polices::glyphFor(65), nullptr);
    EXPECT_EQ(state.reported(),
        "2 : The board font cannot be read : " + missingGlyph.toStdString() + " : No such file or directory\n");
}

// Board texts show nothing without a font: the report says it is the font.
TEST_F(FontLoad, ACutFileLoadsNothingAndIsReportedAsTheFont)
{
    Class_Document font;
    font.Objet_Ajouter(glyphFor(font, QStringLiteral("65"), 7500, 46000), false);
    const QByteArray bytes = font.fileBytes();
    state.core.data.write(QStringLiteral("English/Font/essai"), bytes.left(bytes.size() - 3));
    BoardFontFile::OuvrirPolice(QStringLiteral("essai"));
    EXPECT_EQ(Polices::glyphFor(65), nullptr);
    ASSERT_EQ(state.errors.shown.size(), 1u) << state.reported();
    EXPECT_TRUE(state.errors.shown.back().first.startsWith(QStringLiteral("The board font is damaged : ")
        + state.core.data.file(QStringLiteral("English/Font/essai"))
        + QStringLiteral(" : Corrupted file. Call the Police. ")))
        << state.reported();
}

TEST_F(FontLoad, AMissingFontFolderIsReported)
{
    BoardFontFile::OuvrirPolice(QStringLiteral("default"));
    EXPECT_EQ(state.reported(),
        "2 : The folder of the board fonts is missing : "
            + state.core.data.file(QStringLiteral("English/Font")).toStdString() + "\n");
}

TEST(ShippedFont, LaysOutStrokes)
{
    BoardTestState state;
    Variables::DossierData = QStringLiteral(ONDES_SOURCE_DIR "/data/Ondes Datas/English/");
    BoardFontFile::OuvrirPolice(QStringLiteral("default"));
    for (int32_t code = 33; code <= 126; ++code)
        EXPECT_NE(Polices::glyphFor(code), nullptr) << code;
    for (int32_t code : { 0xC0, 0xC7, 0xC9, 0xD1, 0xD6, 0xDC, 0xE0, 0xE7, 0xE9, 0xF1, 0xF6, 0xFC, 0xFD })
        EXPECT_NE(Polices::glyphFor(code), nullptr) << code;

    Variables::Texte_Hauteur = 2000;
    Variables::Texte_Largeur = 1000;
    Variables::Texte_EpaisseurT = 150;
    Class_Document doc;
    doc.RoutageCoucheDeTravail = 2;
    ZeRoutageNewTexte text(QStringLiteral("Ondes 1.0"), 0, 0, &doc);
    // The space has no strokes and so no glyph; its slot stays blank.
    ASSERT_EQ(text.characters().size(), 8u);
    const auto& o = static_cast<const ZeEnsemble&>(*text.characters().front());
    ASSERT_FALSE(o.SousObjets.empty());
    EXPECT_EQ(o.SousObjets.front()->Couche_R, 2);
    // The "O" stands in slot 1 of 9, centred on x = −4000. (A track's box
    // starts its maximum at 0, so only its minimum is checked across.)
    EXPECT_GE(o.XRMin, -4500 - 100);
    EXPECT_LE(o.XRMin, -4000);
    // Down, the capital fills the scaled cell, 0.6 of the height above the
    // text's y and 0.4 below, and its box adds half the 150 µm stroke.
    EXPECT_EQ(o.YRMin, -1200 - 75);
    EXPECT_EQ(o.YRMax, 800 + 75);
    EXPECT_EQ(state.reported(), "");
    Polices::clearAll();
}

// Top and bottom of the stroke centre lines of a glyph.
std::pair<int32_t, int32_t> verticalExtent(const ZeSuperObjet& glyph)
{
    std::pair<int32_t, int32_t> extent { INT32_MAX, INT32_MIN };
    for (const auto& member : static_cast<const ZeEnsemble&>(glyph).SousObjets) {
        for (const int32_t y : static_cast<const ZeRoutageCourbe&>(*member).Y) {
            extent.first = std::min(extent.first, y);
            extent.second = std::max(extent.second, y);
        }
    }
    return extent;
}

// A capital reaches from the top edge of its cell (6 mm above the reference
// point) to the bottom edge (4 mm below), the cell that the layout scales to
// the text height; only the tail of the Q goes below.
TEST(ShippedFont, CapitalsFillTheTextHeight)
{
    BoardTestState state;
    Variables::DossierData = QStringLiteral(ONDES_SOURCE_DIR "/data/Ondes Datas/English/");
    BoardFontFile::OuvrirPolice(QStringLiteral("default"));
    for (int32_t code = 'A'; code <= 'Z'; ++code) {
        const ZeSuperObjet* glyph = Polices::glyphFor(code);
        ASSERT_NE(glyph, nullptr) << code;
        const auto [top, bottom] = verticalExtent(*glyph);
        EXPECT_EQ(top, -Polices::ReferenceY) << char(code);
        if (code != 'Q') {
            EXPECT_EQ(bottom, Polices::HauteurCellule - Polices::ReferenceY) << char(code);
        }
    }
    EXPECT_NE(Polices::glyphFor(0xFF), nullptr);

    Variables::Texte_Hauteur = 2000;
    Variables::Texte_Largeur = 1000;
    Variables::Texte_EpaisseurT = 100;
    Class_Document doc;
    ZeRoutageNewTexte text(QStringLiteral("H"), 0, 10000, &doc);
    ASSERT_EQ(text.characters().size(), 1u);
    const auto [top, bottom] = verticalExtent(*text.characters().front());
    EXPECT_EQ(top, 10000 - 1200);
    EXPECT_EQ(bottom - top, 2000);
    Polices::clearAll();
}

} // namespace
