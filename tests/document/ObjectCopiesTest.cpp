/*
 * Checks that cloning any kind of object gives an equal but independent object. A table of makers
 * builds one object per row with distinctive field values; the parameterized test writes the
 * source's record, clones the source, compares the two records byte for byte, then moves the
 * source and compares again. Equality is judged on the written bytes, so state outside the record,
 * such as the selection mark and the nets, is checked by name. A second test reads the tag at the
 * head of each record to see that the table has a row for each kind the writer writes.
 */
#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePastilleEtendue.h"
#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"
#include "document/Class_Document.h"
#include "document/file/ObjectRecords.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "schematic/ZeLogiqueBus.h"
#include "schematic/ZeLogiqueCourbe.h"
#include "schematic/ZeLogiqueIOBus.h"
#include "schematic/ZeLogiqueNoeud.h"
#include "schematic/ZeLogiquePolygone.h"
#include "schematic/ZeLogiqueRond.h"
#include "schematic/ZeLogiqueTexte.h"

#include "DocumentDoubles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>

namespace {

// Sheet and layer numbers no new object takes.
constexpr int32_t Sheet = 3;
constexpr int32_t Legend = 1;
constexpr int32_t Copper = 2;

// Two objects count as equal when these bytes are equal, so a field that Enregistrer does not
// write goes unnoticed here.
QByteArray record(ZeSuperObjet& object)
{
    ByteWriter stream;
    object.Enregistrer(stream);
    return stream.bytes();
}

// Relies on each record starting with its tag as a string; the rest of the bytes is left unread.
std::string tagOf(const QByteArray& bytes)
{
    ByteReader stream(bytes);
    return stream.readString().toStdString();
}

// Needs no more than an AjouterPoint with three arguments, so wires, buses, polygons and tracks
// share it. The points follow the one a constructor may already have placed: the wire made at
// (100, 200) with two more ends up with three.
template <class Kind> Kind& addPoints(Kind& object, std::initializer_list<std::pair<int32_t, int32_t>> points)
{
    for (const auto& [x, y] : points)
        object.AjouterPoint(x, y, -1);
    return object;
}

using Make = std::function<std::unique_ptr<ZeSuperObjet>(Class_Document&)>;

// Holds a maker instead of a finished object, because each test has its own document and the
// object must belong to that one.
struct Kind {
    // The letters and digits alone form the test's name, so two rows must differ in those.
    const char* name;
    Make make; // every field the record holds away from what a new object has
};

// Serves twice: as a row of its own and as the innermost member of the group.
std::unique_ptr<ZeSuperObjet> schematicText(Class_Document& doc)
{
    auto text = std::make_unique<ZeLogiqueTexte>(QStringLiteral("R12"), 17, 300, -400, &doc);
    text->Couche_L = Sheet;
    return text;
}

// Puts a text two levels down and a link and a pad one level down. A copy that shared one of these
// with its source would show it as soon as the source moves, whichever view the member belongs to.
std::unique_ptr<ZeSuperObjet> group(Class_Document& doc)
{
    auto group = std::make_unique<ZeEnsemble>(&doc);
    group->Couche_L = Sheet;
    group->Descri_Infos = QStringList { "Ref", "Value" };
    group->Infos = QStringList { "R1", "10k" };
    auto nested = std::make_unique<ZeEnsemble>(&doc);
    nested->Descri_Infos = QStringList { "Case" };
    nested->Infos = QStringList { "0805" };
    nested->SousObjets.push_back(schematicText(doc));
    group->SousObjets.push_back(std::move(nested));
    group->SousObjets.push_back(std::make_unique<ZeLien>(1, 2, 3, 4, &doc));
    group->SousObjets.push_back(std::make_unique<ZeRoutagePastille>(5000, 6000, &doc));
    // Comes after the last push_back so that it sees the complete list of members.
    group->CalcMinMax();
    return group;
}

const Kind kinds[] = {
    { "schematic text", schematicText },
    { "junction",
        [](Class_Document& doc) {
            auto node = std::make_unique<ZeLogiqueNoeud>(1200, -700, &doc);
            node->Couche_L = Sheet;
            node->Nom_Potentiel = QStringLiteral("GND");
            return node;
        } },
    { "wire",
        [](Class_Document& doc) {
            auto wire = std::make_unique<ZeLogiqueCourbe>(100, 200, ZeLogiqueCourbe::StyleFil, &doc);
            wire->Couche_L = Sheet;
            addPoints(*wire, { { 900, 200 }, { 900, 1700 } });
            return wire;
        } },
    { "graphic line",
        [](Class_Document& doc) {
            auto line = std::make_unique<ZeLogiqueCourbe>(-100, 0, 3, &doc);
            addPoints(*line, { { 400, 400 } });
            return line;
        } },
    { "bus",
        [](Class_Document& doc) {
            auto bus = std::make_unique<ZeLogiqueBus>(100, 200, QStringLiteral("D[0..7]"), &doc);
            bus->Couche_L = Sheet;
            // The text is an object of its own inside the bus; changing it checks that a copy
            // takes over the state of the inner object as well.
            bus->ObjTexte->Corps = 23;
            addPoints(*bus, { { 5000, 200 }, { 5000, -3000 } });
            return bus;
        } },
    { "bus entry",
        [](Class_Document& doc) {
            auto entry = std::make_unique<ZeLogiqueIOBus>(700, 800, QStringLiteral("CLK"), 2, &doc);
            entry->Couche_L = Sheet;
            entry->ObjTexte->X = 4321;
            return entry;
        } },
    { "schematic polygon",
        [](Class_Document& doc) {
            auto polygon = std::make_unique<ZeLogiquePolygone>(false, &doc);
            polygon->Couche_L = Sheet;
            polygon->Plein = true;
            polygon->Couleur = QColor(1, 2, 3);
            addPoints(*polygon, { { 0, 0 }, { 3000, 0 }, { 1500, 2000 } });
            return polygon;
        } },
    { "schematic ellipse",
        [](Class_Document& doc) {
            auto ellipse = std::make_unique<ZeLogiqueRond>(100, 200, 3100, 1200, &doc);
            ellipse->Couche_L = Sheet;
            ellipse->Plein = true;
            ellipse->Couleur = QColor(4, 5, 6);
            return ellipse;
        } },
    { "track",
        [](Class_Document& doc) {
            auto track = std::make_unique<ZeRoutageCourbe>(&doc);
            track->Couche_R = Copper;
            addPoints(*track, { { 0, 0 }, { 2000, 0 }, { 2000, 3000 } });
            // Set once the three points are in, one width for each point. The values differ, so a
            // copy that repeats one or changes their order writes another record.
            track->Epaisseur = { 300, 400, 500 };
            return track;
        } },
    { "board polygon, filled",
        [](Class_Document& doc) {
            auto polygon = std::make_unique<ZeRoutagePolygone>(-10, 20, 30, 40, &doc);
            polygon->Couche_R = Legend;
            polygon->Plein = true;
            polygon->Couleur = QColor(255, 128, 1);
            return polygon;
        } },
    { "board polygon, outlined",
        [](Class_Document& doc) {
            auto polygon = std::make_unique<ZeRoutagePolygone>(-10, 20, 30, 40, &doc);
            polygon->Couche_R = Copper;
            // The filled row sets a colour and this one a width, so both states of Plein are
            // copied with the field that goes with them.
            polygon->Plein = false;
            polygon->Epaisseur = 350;
            return polygon;
        } },
    { "board ellipse",
        [](Class_Document& doc) {
            auto ellipse = std::make_unique<ZeRoutageRond>(-500, -600, 2500, 400, &doc);
            ellipse->Couche_R = Legend;
            ellipse->Plein = true;
            ellipse->Couleur = QColor(7, 8, 9);
            return ellipse;
        } },
    { "pad",
        [](Class_Document& doc) {
            auto pad = std::make_unique<ZeRoutagePastille>(1000, -2000, &doc);
            pad->Largeur = 1700;
            pad->Hauteur = 900;
            pad->DiametreTrou = 450;
            pad->Type = 4;
            pad->Angle = 7;
            return pad;
        } },
    { "pad with a shape",
        [](Class_Document& doc) {
            auto shape = std::make_unique<ZeRoutagePolygone>(-1000, -500, 1000, 500, &doc);
            // Has to be set before the shape is moved into the pad, which leaves this pointer
            // null.
            shape->Couche_R = Copper;
            return std::make_unique<ZeRoutagePastilleEtendue>(3000, 4000, 650, std::move(shape), &doc);
        } },
    { "board text",
        [](Class_Document& doc) {
            auto text = std::make_unique<ZeRoutageNewTexte>(QStringLiteral("Ab"), 2500, -1500, &doc);
            text->Couche_R = Legend;
            text->Hauteur = 3100;
            text->Largeur = 1900;
            text->Epaisseur = 220;
            text->LAngle = 30;
            text->Inverse = true;
            return text;
        } },
    { "link",
        [](Class_Document& doc) {
            auto link = std::make_unique<ZeLien>(10, 20, 30, 40, &doc);
            link->Couche_L = Sheet;
            link->Couche_R = Copper;
            return link;
        } },
    { "group", group },
};

class ObjectCopy : public ::testing::TestWithParam<Kind> {
protected:
    // Declared before the document, so it is built first and destroyed last, and the document
    // lives entirely inside the guard.
    DocumentGlobalsGuard globals;
    Class_Document doc;
};

// A copy writes the record of its source, and moving the source afterwards
// leaves the copy, at every depth, as it was.
TEST_P(ObjectCopy, WritesTheRecordOfItsSourceAndStaysApart)
{
    std::unique_ptr<ZeSuperObjet> source = GetParam().make(doc);
    // The selection and the two nets are given to the source to prove that the copy does not take
    // them over; a fresh source could not show the difference.
    source->Selectionner();
    source->Potentiel_L = 4;
    source->Potentiel_R = 5;
    // Kept as bytes because the source itself is moved further down and can then no longer serve
    // as the reference.
    const QByteArray written = record(*source);

    const std::unique_ptr<ZeSuperObjet> copy = source->Cloner();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(record(*copy), written);
    EXPECT_EQ(copy->MonDoc, &doc);
    EXPECT_FALSE(copy->IsSelected);
    EXPECT_EQ(copy->Potentiel_L, 0) << "copyNetsTo gives the nets where wanted";
    EXPECT_EQ(copy->Potentiel_R, 0);

    // Both views are moved because the table mixes schematic and board kinds: a move in one view
    // alone would leave some sources where they were, and the last comparison would prove nothing
    // for them.
    source->Translater(7000, 8000, View::Schematic);
    source->Translater(7000, 8000, View::Board);
    EXPECT_EQ(record(*copy), written);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ObjectCopy, ::testing::ValuesIn(kinds), [](const ::testing::TestParamInfo<Kind>& info) {
        // GoogleTest takes no spaces or commas in a test name, so "board polygon, filled" becomes
        // boardpolygonfilled.
        std::string name;
        for (const char* c = info.param.name; *c != '\0'; ++c) {
            // std::isalnum is undefined for negative values, which a plain char may have; hence
            // the cast.
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        }
        return name;
    });

// A kind added to the file format needs its row above.
TEST(ObjectCopyTable, HoldsEveryKindTheWriterWrites)
{
    DocumentGlobalsGuard globals;
    Class_Document doc;
    // A set, since more than one row may write the same tag.
    std::set<std::string> covered;
    for (const Kind& kind : kinds)
        covered.insert(tagOf(record(*kind.make(doc))));
    // The check goes one way: an entry that is not marked as written needs no row. EXPECT instead
    // of ASSERT lists all the missing tags in one run.
    for (const ObjectRecords::Entry& entry : ObjectRecords::entries()) {
        if (entry.written)
            EXPECT_TRUE(covered.count(entry.tag) > 0) << entry.tag;
    }
}

} // namespace
