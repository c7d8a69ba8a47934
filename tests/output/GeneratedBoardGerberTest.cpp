// The generated board exported layer by layer and read back by a plotter
// written here, apart from the writer and from the checker: every draw, move
// and flash of each aperture, and of the regions, against what the board
// holds on that layer.

#include "GerberChecker.h"
#include "GerberTestSupport.h"
#include "board/Polices.h"
#include "board/ZeRoutageNewTexte.h"
#include "board_generator/BoardGenerator.h"
#include "core/Variables.h"
#include "document/file/BoardFontFile.h"
#include "objects/ZeEnsemble.h"
#include "output/ExportGerber.h"
#include "platform/ByteReader.h"
#include "platform/Files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace {

// An aperture by its shape and sizes in micrometres; a region is "R".
using Ouverture = std::tuple<char, int64_t, int64_t>;
// D01, D02 and D03 of each aperture.
using Operations = std::map<Ouverture, std::array<int64_t, 3>>;

// Region draws need no aperture, so they share this one key with zero sizes.
const Ouverture Region { 'R', 0, 0 };

// Rounds instead of truncating, since a decimal such as 0.1 is not exact in binary; "0.100" gives
// 100. An empty text counts as 0, because std::stod would throw on it.
int64_t micrometres(const std::string& millimetres)
{
    return std::llround(std::stod(millimetres.empty() ? "0" : millimetres) * 1000.0);
}

// The plotter: dark statements count in `drawing`, clear ones in `erasure`.
struct GerberReading {
    Operations drawing;
    Operations erasure;
    // Maps aperture codes to shapes. The counts are kept by shape and size, so the comparison does
    // not depend on how the writer numbers its apertures.
    std::map<int, Ouverture> definitions;
    std::string error;

    // Reads the statements in order, carrying polarity, region state and current aperture from one
    // to the next. It does not check syntax; the tests run checkGerber on the same bytes
    // beforehand.
    explicit GerberReading(const QByteArray& bytes)
    {
        const std::string text = bytes.toStdString();
        bool clear = false, region = false;
        Ouverture current { '?', 0, 0 };
        size_t at = 0;
        while (at < text.size() && error.empty()) {
            if (text[at] == '\r' || text[at] == ' ') {
                ++at;
            } else if (text[at] == '%') {
                // For "%ADD10C,0.100*%" the body is "ADD10C,0.100", and reading resumes after the
                // closing percent sign.
                const size_t close = text.find("*%", at);
                const std::string body = text.substr(at + 1, close - at - 1);
                at = close + 2;
                if (body == "LPC")
                    clear = true;
                else if (body == "LPD")
                    clear = false;
                else if (body.rfind("ADD", 0) == 0)
                    define(body);
            } else {
                const size_t star = text.find('*', at);
                std::string word = text.substr(at, star - at);
                at = star + 1;
                if (word.rfind("G04", 0) == 0)
                    continue;
                if (word == "G36" || word == "G37") {
                    region = word == "G36";
                    continue;
                }
                // "G54D10" selects aperture 10. at() throws if no definition came before.
                if (word.rfind("G54D", 0) == 0) {
                    current = definitions.at(std::stoi(word.substr(4)));
                    continue;
                }
                // A mode may stand alone or prefix a coordinate. Alone, it leaves an empty word,
                // which the length test below drops.
                for (const char* mode : { "G01", "G03", "G75" }) {
                    if (word.rfind(mode, 0) == 0)
                        word = word.substr(3);
                }
                // The length is tested first because size() - 3 would wrap around on a shorter
                // word. "X0Y0D02" is not counted since no object of the board accounts for it.
                if (word.size() < 3 || word.compare(word.size() - 3, 2, "D0") != 0 || word.rfind("X0Y0D02", 0) == 0)
                    continue;
                // D01, D02 and D03 become indexes 0, 1 and 2. Inside a region the selected
                // aperture is ignored and the operation goes to Region.
                const int op = word.back() - '1';
                (clear ? erasure : drawing)[region ? Region : current][static_cast<size_t>(op)]++;
            }
        }
    }
    void define(const std::string& body)
    {
        const size_t comma = body.find(',');
        // In "ADD10C,0.100" the comma is at index 6: the two characters from index 3 give the code
        // 10, and the one just before the comma gives the shape C.
        const int code = std::stoi(body.substr(3, comma - 4));
        const char shape = body[comma - 1];
        const std::string sizes = body.substr(comma + 1);
        // Without an X the position is npos, and substr then takes the whole text, as a plain
        // circle needs. For "O,1.000X2.000" the sizes become 1000 and 2000.
        const size_t x = sizes.find('X');
        if (shape == 'C')
            definitions[code] = { 'C', micrometres(sizes.substr(0, x)), 0 };
        else
            definitions[code] = { 'O', micrometres(sizes.substr(0, x)), micrometres(sizes.substr(x + 1)) };
    }
};

// What the board holds on one layer, by the kinds' own fields.
struct ExpectedGerber {
    int32_t layer;
    Operations drawing;
    Operations holes;

    // Adds what one object should produce on this layer. Groups and texts have no counts of their
    // own: they call back for each member or character.
    void objectItem(const ZeSuperObjet& object)
    {
        // An object on layer 0 is expected on every layer. A group's own layer is not consulted,
        // as each member is tested by itself.
        const bool here = object.Couche_R == 0 || object.Couche_R == layer;
        if (const auto* group = dynamic_cast<const ZeEnsemble*>(&object)) {
            for (const auto& member : group->SousObjets)
                objectItem(*member);
        } else if (const auto* pad = dynamic_cast<const ZeRoutagePastille*>(&object)) {
            // The hole is expected as a clear flash on every layer, even where the pad itself is
            // not drawn.
            holes[{ 'C', pad->DiametreTrou, 0 }][2]++;
            if (here)
                drawing[pad->Hauteur == pad->Largeur ? Ouverture { 'C', pad->Hauteur, 0 }
                                                     : Ouverture { 'O', pad->Largeur, pad->Hauteur }][2]++;
        } else if (const auto* track = dynamic_cast<const ZeRoutageCourbe*>(&object); track != nullptr && here) {
            // One move to the first point, then one draw for each later point with the thickness
            // stored at that point. Three points of equal thickness give one move and two draws.
            drawing[{ 'C', track->Epaisseur[0], 0 }][1]++;
            for (size_t i = 1; i < track->X.size(); ++i)
                drawing[{ 'C', track->Epaisseur[i], 0 }][0]++;
        } else if (const auto* polygon = dynamic_cast<const ZeRoutagePolygone*>(&object); polygon != nullptr && here) {
            auto& counts = drawing[polygon->Plein ? Region : Ouverture { 'C', polygon->Epaisseur, 0 }];
            counts[1]++;
            // There are as many draws as points, because the last one returns to the start: a
            // square has one move and four draws.
            counts[0] += static_cast<int64_t>(polygon->X.size());
        } else if (const auto* circle = dynamic_cast<const ZeRoutageRond*>(&object); circle != nullptr && here) {
            // An outline that is not filled is expected with an aperture of 1 micrometre.
            auto& counts = drawing[circle->Plein ? Region : Ouverture { 'C', 1, 0 }];
            counts[1]++;
            // Equal sides make a true circle, drawn as a single arc; an ellipse is expected as 37
            // draws.
            counts[0] += circle->Hauteur == circle->Largeur ? 1 : 37;
        } else if (const auto* text = dynamic_cast<const ZeRoutageNewTexte*>(&object); text != nullptr && here) {
            // The characters are ordinary board objects, so their strokes are counted by the
            // branches above.
            for (const auto& glyph : text->characters())
                objectItem(*glyph);
        }
    }
};

TEST(GeneratedBoardGerber, EveryLayerReadBackHoldsTheBoardsDrawsMovesAndFlashes)
{
    CoreTestState core;
    RecordingErrorDisplay errors;
    Variables::DossierData = QStringLiteral(ONDES_SOURCE_DIR "/data/Ondes Datas/English/");
    BoardFontFile::OuvrirPolice(QStringLiteral("default"));
    // Stops here if the font did not load, as the texts' strokes could not be checked without its
    // glyphs.
    ASSERT_NE(Polices::glyphFor('R'), nullptr);
    const BoardGenerator::Board board = BoardGenerator().build();
    Class_Document& doc = *board.document;

    QTemporaryDir dir;
    TestControls controls;
    DestinationTest destination;
    // The export asks for its files from the last layer down to 0, so the answers are queued in
    // that order. Otherwise each file would be compared with the wrong layer.
    for (int32_t layer = doc.lastLayerIndex(); layer >= 0; --layer)
        destination.answers << dir.filePath(QStringLiteral("%1.gbr").arg(layer));
    ExportGerber(controls, destination).Executer(&doc);

    int64_t strokes = 0;
    for (int32_t layer = 0; layer <= doc.lastLayerIndex(); ++layer) {
        QByteArray bytes;
        ASSERT_TRUE(Files::readAll(dir.filePath(QStringLiteral("%1.gbr").arg(layer)), bytes)) << layer;
        EXPECT_EQ(checkGerber(QString::fromLatin1(bytes)), QString()) << layer;
        const GerberReading reading(bytes);
        ExpectedGerber expected { layer, {}, {} };
        for (const auto& object : doc.Objets)
            expected.objectItem(*object);
        // Map equality also fails when an aperture appears on one side only, so a stray or missing
        // one is caught.
        EXPECT_EQ(reading.drawing, expected.drawing) << "layer " << layer;
        EXPECT_EQ(reading.erasure, expected.holes) << "layer " << layer;
        // Tested with count first, since at() would throw on a layer without any stroke of 100
        // micrometres.
        strokes += reading.drawing.count({ 'C', 100, 0 }) != 0 ? reading.drawing.at({ 'C', 100, 0 })[0] : 0;
    }
    // The legend texts are written with their strokes, at the default stroke width.
    EXPECT_GT(strokes, board.counts.boardTexts * 3);
    EXPECT_EQ(errors.reported(), "");
    // The glyphs are reached through static calls and would otherwise stay loaded for the tests
    // that follow.
    Polices::clearAll();
}

// The texts of a board read from its file have their boxes alone until
// their strokes are needed: its export writes what the board's own does.
TEST(GeneratedBoardGerber, ABoardReadFromItsFileExportsTheSameFiles)
{
    CoreTestState core;
    RecordingErrorDisplay errors;
    Variables::DossierData = QStringLiteral(ONDES_SOURCE_DIR "/data/Ondes Datas/English/");
    BoardFontFile::OuvrirPolice(QStringLiteral("default"));
    const BoardGenerator::Board board = BoardGenerator().build();
    const QByteArray file = board.document->fileBytes();
    Class_Document back;
    ByteReader stream(file);
    // The file begins with a string that Fichier_LireComplet does not read itself; it has to be
    // consumed first.
    stream.readString();
    ASSERT_TRUE(back.Fichier_LireComplet(stream, false));
    back.NomDocument = board.document->NomDocument; // the file's name, which a read gives the document

    QTemporaryDir dir;
    for (Class_Document* doc : { board.document.get(), &back }) {
        TestControls controls;
        DestinationTest destination;
        // Both documents write into the same directory: the comparison gives 0 for the original
        // and 1 for the copy, so layer 2 goes to "0-2.gbr" and "1-2.gbr".
        for (int32_t layer = doc->lastLayerIndex(); layer >= 0; --layer)
            destination.answers << dir.filePath(QStringLiteral("%1-%2.gbr").arg(doc == &back).arg(layer));
        ExportGerber(controls, destination).Executer(doc);
    }
    for (int32_t layer = 0; layer <= back.lastLayerIndex(); ++layer) {
        QByteArray made, read;
        ASSERT_TRUE(Files::readAll(dir.filePath(QStringLiteral("0-%1.gbr").arg(layer)), made)) << layer;
        ASSERT_TRUE(Files::readAll(dir.filePath(QStringLiteral("1-%1.gbr").arg(layer)), read)) << layer;
        EXPECT_EQ(read, made) << "layer " << layer;
    }
    EXPECT_EQ(errors.reported(), "");
    Polices::clearAll();
}

} // namespace
