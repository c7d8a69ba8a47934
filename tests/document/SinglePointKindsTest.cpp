/*
 * Checks, for kinds of object that stand on one point, that commands aimed at the other view leave
 * them alone and that only some offer a snap point. Each row of pointKinds holds a function that
 * builds the object, the view it belongs to and whether it snaps; the fixture builds a fresh one
 * at X, Y for each test. Changes are found by comparing the saved record, sheet, layer and boxes
 * before and after.
 */
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "document/Class_Document.h"
#include "platform/ByteWriter.h"
#include "schematic/ZeLogiqueIOBus.h"
#include "schematic/ZeLogiqueNoeud.h"
#include "schematic/ZeLogiqueTexte.h"

#include "DocumentDoubles.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

constexpr int32_t OwnSheet = 2;
constexpr int32_t OwnLayer = 3;

using MakePoint = std::function<std::unique_ptr<ZeSuperObjet>(Class_Document&, int32_t x, int32_t y)>;

// A kind that stands on one point, made at a point on a sheet or layer of its
// own.
struct OnePointKind {
    const char* name; // the test's name
    MakePoint make;
    View own;
    bool snaps; // offers its point to the snap
};

const OnePointKind pointKinds[] = {
    { "Junction",
        [](Class_Document& doc, int32_t x, int32_t y) {
            auto node = std::make_unique<ZeLogiqueNoeud>(x, y, &doc);
            node->Couche_L = OwnSheet;
            return node;
        },
        View::Schematic, true },
    { "SchematicText",
        [](Class_Document& doc, int32_t x, int32_t y) {
            auto text = std::make_unique<ZeLogiqueTexte>(QStringLiteral("R12"), 17, x, y, &doc);
            text->Couche_L = OwnSheet;
            return text;
        },
        View::Schematic, false },
    { "BusEntry",
        [](Class_Document& doc, int32_t x, int32_t y) {
            auto entry = std::make_unique<ZeLogiqueIOBus>(x, y, QStringLiteral("CLK"), 1, &doc);
            entry->Couche_L = OwnSheet;
            // The entry carries a text object with a sheet number of its own, so both are set to
            // put them on the same sheet.
            entry->ObjTexte->Couche_L = OwnSheet;
            return entry;
        },
        View::Schematic, false },
    { "Pad",
        [](Class_Document& doc, int32_t x, int32_t y) {
            auto pad = std::make_unique<ZeRoutagePastille>(x, y, &doc);
            pad->Largeur = 1700;
            pad->Hauteur = 900;
            pad->DiametreTrou = 450;
            // The sizes above are written straight to the fields, so the box is worked out again
            // before a test takes its snapshot.
            pad->CalcMinMax();
            return pad;
        },
        View::Board, true },
    { "BoardText",
        [](Class_Document& doc, int32_t x, int32_t y) {
            auto text = std::make_unique<ZeRoutageNewTexte>(QStringLiteral("Ab"), x, y, &doc);
            text->Couche_R = OwnLayer;
            text->LAngle = 30;
            text->Definir_Rectangle_Cara();
            return text;
        },
        View::Board, false },
};

void PrintTo(const OnePointKind& kind, std::ostream* out)
{
    *out << kind.name;
}

// Besides the record, what a command can change: the sheet, the layer and
// both boxes.
using PointState = std::array<int32_t, 10>;

// Two sheet and layer numbers and eight bounds fill the ten places of PointState; a value added
// here needs a larger array.
PointState stateOf(const ZeSuperObjet& object)
{
    return { object.Couche_L, object.Couche_R, object.XLMin, object.XLMax, object.YLMin, object.YLMax, object.XRMin,
        object.XRMax, object.YRMin, object.YRMax };
}

QByteArray recordOf(ZeSuperObjet& object)
{
    ByteWriter stream;
    object.Enregistrer(stream);
    return stream.bytes();
}

class SinglePointKind : public ::testing::TestWithParam<OnePointKind> {
protected:
    static constexpr int32_t X = 1200;
    static constexpr int32_t Y = -700;

    DocumentGlobalsGuard globals;
    Class_Document doc;
    // Built from doc, so it must be declared after it, and is then destroyed before it. The test
    // keeps ownership; the object is not added to the document's list here.
    const std::unique_ptr<ZeSuperObjet> object = GetParam().make(doc, X, Y);
};

TEST_P(SinglePointKind, CommandsOfTheOtherViewLeaveItAsItWas)
{
    const View other = GetParam().own == View::Schematic ? View::Board : View::Schematic;
    const QByteArray written = recordOf(*object);
    const PointState before = stateOf(*object);

    // The centre (100, 200) is away from the object's point (1200, -700), so a turn or mirror
    // applied by mistake would move it.
    object->Translater(700, -300, other);
    object->Tourner(100, 200, 90, other);
    object->Miroir(100, 200, true, other);
    object->Miroir(100, 200, false, other);
    object->Zoomer(2000, 500, 100, 200, other);

    EXPECT_EQ(recordOf(*object), written);
    EXPECT_EQ(stateOf(*object), before);
}

// Texts of either view and bus entries offer no snap point, even at their
// own point on the shown sheet or the working layer; junctions and pads offer
// theirs.
TEST_P(SinglePointKind, SnapsOnlyWhereItsKindOffersItsPoint)
{
    // Read back from the object, so the pad, whose make function sets no layer, is also tried on
    // the layer it really has.
    doc.FeuilleEnCours = object->Couche_L;
    doc.RoutageCoucheDeTravail = object->Couche_R;
    // Offsets of 3 and 4 give a distance of sqrt(9 + 16) = 5, so a kind that snaps must measure to
    // its exact point.
    const int32_t distance = object->Attirance_Proximite(X + 3, Y + 4, GetParam().own);
    EXPECT_EQ(distance, GetParam().snaps ? 5 : ZeSuperObjet::NoTarget);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SinglePointKind, ::testing::ValuesIn(pointKinds),
    [](const ::testing::TestParamInfo<OnePointKind>& info) { return std::string(info.param.name); });

} // namespace
