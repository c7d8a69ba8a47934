/*
 * Tests a board pad whose outline is another board object, held in SousObjet, while the pad itself
 * adds a centre and a hole diameter. fromFile reads a shape out of a small native document, fits
 * it to the default pad size and puts it at (0, 0); the tests then check that moves, turns,
 * scaling, selection and layer changes pass from the pad to its shape. Further tests nest the
 * shape's record in the pad's and check that bad or too deep nesting fails the read. A refused
 * file must give a null pad and exactly one report.
 */
#include "BoardBox.h"
#include "BoardTestState.h"

#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePastilleEtendue.h"
#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"
#include "core/ClassPage.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <vector>

namespace {

// The bytes of a native document as the writer lays it out: header, pages,
// layers and the object records.
QByteArray shapeDocument(
    const Class_Document& source, const std::vector<ZeSuperObjet*>& objects, int32_t originX, int32_t originY)
{
    // Each section opens with its name as a string. The refusal cases further down go straight
    // from the header to NombreObjets or Couches, so the reader copes without the sections in
    // between.
    ByteWriter w;
    w.writeString(QStringLiteral("Document ONDES format 4.0 ONDS - ONDS"));
    w.writeString(QStringLiteral("WindowConfig"));
    for (int32_t i = 0; i < 13; ++i)
        w.writeInt32(100 + i);
    w.writeString(QStringLiteral("Config imprimante"));
    w.writeString(QStringLiteral("A4"));
    w.writeString(QStringLiteral("Feuilles"));
    // Counts are stored as the last index, so 1 announces two sheets. Layers and objects follow
    // the same rule, and an empty object list is written as -1.
    w.writeInt32(1);
    w.writeString(QStringLiteral("Sheet 1"));
    w.writeString(QStringLiteral("Sheet 2"));
    w.writeString(QStringLiteral("XYNextComp"));
    for (int32_t v : { 1, 2, 3, 4 })
        w.writeInt32(v);
    w.writeString(QStringLiteral("TailleL"));
    w.writeString(ClassPage(297000, 210000, 3000, 4000, true, QString()).Export());
    w.writeString(QStringLiteral("TailleR"));
    // Only this page gets the caller's origin; the TailleL page keeps a fixed 3000, 4000.
    w.writeString(ClassPage(100000, 160000, originX, originY, true, QString()).Export());
    w.writeString(QStringLiteral("Couches"));
    w.writeInt32(static_cast<int32_t>(source.Couches.size()) - 1);
    for (const Couche& layer : source.Couches)
        layer.Enregistrer(w);
    w.writeString(QStringLiteral("NombreObjets"));
    w.writeInt32(static_cast<int32_t>(objects.size()) - 1);
    for (ZeSuperObjet* object : objects)
        object->Enregistrer(w);
    return w.bytes();
}

// Fixture with two documents: source owns the shapes that are written to a file, doc receives the
// pads made from it. Keeping them apart lets a test prove that a loaded shape belongs to the
// receiving document.
class PastilleEtendue : public ::testing::Test {
protected:
    PastilleEtendue()
    {
        // Shapes take their fill from this global when they are built, so it is set before a test
        // body makes one. The contact test needs a filled shape, since a point inside a mere
        // outline does not touch it.
        Variables::FormePleine = true;
        // New shapes go to the working layer of their document, which puts those of source on
        // copper.
        source.RoutageCoucheDeTravail = CopperLayerNo;
        // An identity map: each of the five layer numbers stands for itself.
        doc.Correspondance_Couche = { 0, 1, 2, 3, 4 };
    }

    QString writeTo(const QString& name, const QByteArray& bytes)
    {
        state.core.data.write(QStringLiteral("Pads/") + name, bytes);
        return state.core.data.file(QStringLiteral("Pads/") + name);
    }

    // A 4000 x 1000 filled copper rectangle centred on the board page's
    // origin (10000, 20000).
    QString rectangle()
    {
        ZeRoutagePolygone shape(8000, 19500, 12000, 20500, &source);
        return writeTo(QStringLiteral("Oblong.OND"), shapeDocument(source, { &shape }, 10000, 20000));
    }

    std::unique_ptr<ZeRoutagePastilleEtendue> pad()
    {
        auto p = ZeRoutagePastilleEtendue::fromFile(rectangle(), &doc);
        // ASSERT macros need a void function, so a failed load is only recorded here and the null
        // pointer still goes back to the test.
        EXPECT_NE(p, nullptr);
        return p;
    }

    BoardTestState state;
    Class_Document source;
    Class_Document doc;
};

TEST_F(PastilleEtendue, ShapeIsFittedToTheDefaultPadSizeAboutTheCentre)
{
    auto p = pad();
    ASSERT_NE(p, nullptr);
    auto* shape = dynamic_cast<ZeRoutagePolygone*>(p->SousObjet.get());
    ASSERT_NE(shape, nullptr);
    // The 4000 x 1000 rectangle becomes 2000 x 2000: x is scaled by 0.5 and y by 2, so the
    // proportions of the drawing are not kept.
    EXPECT_EQ(box(*shape), (Box { -1000, 1000, -1000, 1000 }));
    EXPECT_EQ(box(*p), box(*shape));
    EXPECT_EQ(p->X, 0);
    EXPECT_EQ(p->Y, 0);
    EXPECT_EQ(p->DiametreTrou, 700);
    EXPECT_EQ(shape->MonDoc, &doc);
    EXPECT_EQ(shape->Couche_R, CopperLayerNo);
    EXPECT_TRUE(p->Routage);
    EXPECT_FALSE(p->Schema);
    EXPECT_EQ(state.reported(), "");

    p->Translater(5000, 3000, View::Board);
    EXPECT_EQ(std::pair(p->X, p->Y), std::pair(5000, 3000));
    EXPECT_EQ(box(*shape), (Box { 4000, 6000, 2000, 4000 }));
    // The pad lives on the board only, so a move in the schematic view changes nothing.
    p->Translater(7, 7, View::Schematic);
    EXPECT_EQ(std::pair(p->X, p->Y), std::pair(5000, 3000));
}

TEST_F(PastilleEtendue, ShapeOfAnotherSizeAndTheFirstObjectOnly)
{
    // The defaults are read when the pad is made, so they must be set before fromFile. The width
    // then goes from 4000 to 3000, a factor of 0.75, and the height stays at 1000.
    Variables::PastilleLargeur = 3000;
    Variables::PastilleHauteur = 1000;
    Variables::PastilleTrou = 400;
    ZeRoutagePolygone first(-2000, -500, 2000, 500, &source);
    // The second object has another type, so the cast to a polygon below would fail if it were the
    // one taken.
    ZeRoutageRond second(0, 0, 100, 100, &source);
    const QString path = writeTo(QStringLiteral("Two.OND"), shapeDocument(source, { &first, &second }, 0, 0));
    auto p = ZeRoutagePastilleEtendue::fromFile(path, &doc);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(dynamic_cast<ZeRoutagePolygone*>(p->SousObjet.get()), nullptr);
    EXPECT_EQ(box(*p->SousObjet), (Box { -1500, 1500, -500, 500 }));
    EXPECT_EQ(p->DiametreTrou, 400);
}

TEST_F(PastilleEtendue, CloneCopiesTheShapeWhereItIs)
{
    auto p = pad();
    // Moving before the copy shows that the clone keeps the shape's place instead of centring it
    // again. Both shapes then span x 0..2000, and moving the clone by 5000 must shift its own
    // shape alone, to 5000..7000.
    p->Translater(1000, 500, View::Board);
    auto copy = p->Cloner();
    auto* clone = dynamic_cast<ZeRoutagePastilleEtendue*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(record(*clone), record(*p));
    EXPECT_NE(clone->SousObjet.get(), p->SousObjet.get());
    EXPECT_EQ(box(*clone), box(*p));
    clone->Translater(5000, 0, View::Board);
    EXPECT_EQ(box(*p->SousObjet), (Box { 0, 2000, -500, 1500 }));
    EXPECT_EQ(box(*clone->SousObjet), (Box { 5000, 7000, -500, 1500 }));
}

TEST_F(PastilleEtendue, ConnectsThroughItsShapeOnly)
{
    auto p = pad();
    ZeSuperObjet& shape = *p->SousObjet;
    // Extraction enters the pad first and its shape second, and marks both.
    p->Electric_ExtraireObjet();
    EXPECT_TRUE(p->Electric);
    EXPECT_TRUE(shape.Electric);
    EXPECT_EQ(doc.Electric_List_Objet_Routage, (ElectricList { p.get(), &shape }));

    ProbeTrack crossing(&doc, CopperLayerNo, { { -5000, 0 }, { 0, 0 } });
    ProbeTrack away(&doc, CopperLayerNo, { { -5000, 5000 }, { 5000, 5000 } });
    // The centre (500, 500) lies inside the filled square of -1000..1000, which is what makes this
    // pad touch the shape.
    ZeRoutagePastille plain(500, 500, &doc);
    EXPECT_TRUE(touch(crossing, shape));
    EXPECT_FALSE(touch(away, shape));
    EXPECT_TRUE(touch(plain, shape));
    // The pad itself refuses contact in both directions, even with its own shape, so that a
    // connection is found through the shape alone.
    for (ZeSuperObjet* other : std::vector<ZeSuperObjet*> { &crossing, &plain, &shape }) {
        EXPECT_FALSE(p->Electric_Touche_R(*other));
        EXPECT_FALSE(other->Electric_Touche_R(*p));
    }
    EXPECT_FALSE(p->Electric_Verif_Point(0, 0, View::Board));
    EXPECT_FALSE(p->Electric_VerifSegment(-5000, 0, 5000, 0));
}

TEST_F(PastilleEtendue, HitTestIsTheShapes)
{
    auto p = pad();
    EXPECT_TRUE(p->Point_SourisXY(900, -900, View::Board));
    EXPECT_FALSE(p->Point_SourisXY(1100, 0, View::Board));
    // The shape's copper layer decides here, not layer 0, which the pad itself carries.
    doc.Couches[CopperLayerNo].Visible = false;
    EXPECT_FALSE(p->Point_SourisXY(0, 0, View::Board));
}

TEST_F(PastilleEtendue, PropertyCodesResizeTheShapeAboutTheCentre)
{
    auto p = pad();
    // Code 2 sets the height, 3 the width and 4 the hole. A size is reached by scaling the shape
    // about the pad's centre, here from 2000 to 4000 high, a factor of 2, and the box follows at
    // once. A zero width or hole is ignored.
    p->ChangerProprietes(2, 4000);
    EXPECT_EQ(box(*p->SousObjet), (Box { -1000, 1000, -2000, 2000 }));
    p->ChangerProprietes(3, 0);
    p->ChangerProprietes(3, 500);
    EXPECT_EQ(box(*p->SousObjet), (Box { -250, 250, -2000, 2000 }));
    p->ChangerProprietes(4, 900);
    EXPECT_EQ(p->DiametreTrou, 900);
    p->ChangerProprietes(4, 0);
    EXPECT_EQ(p->DiametreTrou, 900);
}

TEST_F(PastilleEtendue, FlatShapeIsNotResized)
{
    // Two points on a horizontal line have a height of 0, which no factor can bring to 4000, so
    // code 2 leaves the shape alone. The width of 200 still scales by 20 to 4000.
    auto shape = std::make_unique<ZeRoutagePolygone>(false, &doc);
    shape->AjouterPoint(-100, 0, -1);
    shape->AjouterPoint(100, 0, -1);
    ZeRoutagePastilleEtendue p(0, 0, 500, std::move(shape), &doc);
    p.ChangerProprietes(2, 4000);
    p.ChangerProprietes(3, 4000);
    EXPECT_EQ(box(*p.SousObjet), (Box { -2000, 2000, 0, 0 }));
}

TEST_F(PastilleEtendue, ScalingMovesTheCentreAndTheHole)
{
    auto p = pad();
    p->Translater(1000, 500, View::Board);
    p->DiametreTrou = 800;
    // Factors are in thousandths, so 2000 doubles every distance from (0, 0): the centre goes from
    // (1000, 500) to (2000, 1000), the hole from 800 to 1600 and the shape's y range from
    // -500..1500 to -1000..3000.
    p->Zoomer(2000, 2000, 0, 0, View::Board);
    EXPECT_EQ(std::pair(p->X, p->Y), std::pair(2000, 1000));
    EXPECT_EQ(p->DiametreTrou, 1600);
    EXPECT_EQ(box(*p->SousObjet), (Box { 0, 4000, -1000, 3000 }));
    p->Zoomer(500, 500, 0, 0, View::Schematic);
    EXPECT_EQ(p->DiametreTrou, 1600);
}

TEST_F(PastilleEtendue, TurningAndMirroringTakeTheShapeAlong)
{
    Variables::PastilleLargeur = 3000;
    Variables::PastilleHauteur = 1000;
    auto p = pad();
    p->Translater(1000, 0, View::Board);
    // Before the turn the shape spans x -500..2500 and y -500..500; a quarter turn about (0, 0)
    // exchanges the two spans.
    p->Tourner(0, 0, 90, View::Board);
    EXPECT_EQ(std::pair(p->X, p->Y), std::pair(0, 1000));
    EXPECT_EQ(box(*p->SousObjet), (Box { -500, 500, -500, 2500 }));
    EXPECT_EQ(p->DiametreTrou, 700);
    // Mirroring about x = 100 maps x to 200 - x: the centre goes from 0 to 200 and the span
    // -500..500 becomes -300..700. Only the shape changes layer, the pad stays on layer 0.
    p->Miroir(100, 0, true, View::Board);
    EXPECT_EQ(std::pair(p->X, p->Y), std::pair(200, 1000));
    EXPECT_EQ(box(*p->SousObjet), (Box { -300, 700, -500, 2500 }));
    EXPECT_EQ(p->SousObjet->Couche_R, 3) << "the shape goes to its layer's mirror layer";
    EXPECT_EQ(p->Couche_R, 0);
}

TEST_F(PastilleEtendue, StateReachesTheShape)
{
    auto p = pad();
    ZeSuperObjet& shape = *p->SousObjet;
    p->Selectionner();
    EXPECT_TRUE(shape.IsSelected);
    EXPECT_EQ(shape.Couleur_actual, Variables::Color_SelectedObjets);
    p->Desselectionner();
    EXPECT_FALSE(shape.IsSelected);
    p->Hightlight(true);
    EXPECT_TRUE(shape.HightLighted);
    EXPECT_TRUE(p->HightLighted);
    // The shape is given 5 first because the call below swaps the value 5 for 9.
    shape.Potentiel_L = 5;
    p->Potentiel_Changer(5, 9);
    EXPECT_EQ(shape.Potentiel_L, 9);
    p->ChangeCouche(true, 1, -1);
    EXPECT_EQ(shape.Couche_R, CopperLayerNo + 1);
    EXPECT_EQ(p->Couche_R, 0);
    Class_Document other;
    p->Changer_Document(&other);
    EXPECT_EQ(shape.MonDoc, &other);
}

TEST_F(PastilleEtendue, NoPipetteAndNoSnapping)
{
    auto p = pad();
    p->Get_Properties(0, 0, View::Board);
    EXPECT_EQ(Variables::PastilleLargeur, 2000);
    EXPECT_EQ(Variables::PastilleTrou, 700);
    // The point is exactly on the centre, where a plain pad would offer a snap at distance 0.
    EXPECT_EQ(p->Attirance_Proximite(0, 0, View::Board), ZeSuperObjet::NoTarget);
}

TEST_F(PastilleEtendue, DegenerateShapeIsPurged)
{
    auto p = pad();
    EXPECT_FALSE(p->Purger());
    // A single point has no extent in either direction, which makes the whole pad fit for purging.
    auto dot = std::make_unique<ZeRoutagePolygone>(false, &source);
    dot->AjouterPoint(5, 5, -1);
    ZeRoutagePastilleEtendue q(0, 0, 500, std::move(dot), &source);
    EXPECT_TRUE(q.Purger());
    EXPECT_EQ(q.SousObjet->MonDoc, &source);
}

TEST_F(PastilleEtendue, RecordNestsTheShapeRecordAndReadsBack)
{
    auto p = pad();
    p->Translater(1000, 500, View::Board);
    const QByteArray shapeBytes = record(*p->SousObjet);
    const QByteArray bytes = record(*p);
    // The fields are the hole, x and y. The tag takes 14 bytes, one more than its 13 characters,
    // and the three integers take 12, so the shape's record starts at byte 26.
    EXPECT_EQ(bytes, Octets().tag("R_PastEtendue").i32({ 700, 1000, 500 }).raw(shapeBytes).bytes());
    EXPECT_EQ(bytes.size(), 26 + shapeBytes.size());
    ByteReader stream(bytes);
    auto read = doc.Fichier_LireObjet(stream);
    auto* back = dynamic_cast<ZeRoutagePastilleEtendue*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(stream.atEnd());
    EXPECT_EQ(record(*back), bytes);
    // The shape is stored where it lies, moved by (1000, 500), so reading must neither centre nor
    // fit it again.
    EXPECT_EQ(box(*back), box(*p));
    EXPECT_EQ(back->SousObjet->MonDoc, &doc);
    EXPECT_EQ(back->SousObjet->Couche_R, CopperLayerNo);
    EXPECT_FALSE(back->Schema);
}

// One damaged pad record and the complete report it must cause. These records are built when the
// parameters are generated, before a fixture exists, which is why flatShape brings its own
// document.
struct BadShape {
    const char* name;
    QByteArray shapeRecord; // after the pad's three fields
    const char* reports;
};

// The record of a copper rectangle from (x1, y1) to (x2, y2).
QByteArray flatShape(int32_t x1, int32_t x2, int32_t y1, int32_t y2)
{
    Class_Document owner;
    // The parameters come as an x pair and a y pair, while the constructor takes one corner after
    // the other.
    ZeRoutagePolygone shape(x1, y1, x2, y2, &owner);
    return record(shape);
}

class PastilleEtendueRead : public PastilleEtendue, public ::testing::WithParamInterface<BadShape> { };

TEST_P(PastilleEtendueRead, RecordWithoutAReadableShapeFailsTheRead)
{
    // The pad's own tag and fields are complete, so only the shape that follows can fail the read.
    ByteReader stream(Octets().tag("R_PastEtendue").i32({ 700, 0, 0 }).raw(GetParam().shapeRecord).bytes());
    EXPECT_EQ(doc.Fichier_LireObjet(stream), nullptr);
    EXPECT_TRUE(stream.failed());
    EXPECT_EQ(state.reported(), GetParam().reports);
}

// The number in a report is where the failing record starts. A missing or cut-off shape gives 26,
// just past the pad's fields. A flat box reads well but is turned down by the pad around it, so
// the report gives the pad's own start, 0.
INSTANTIATE_TEST_SUITE_P(Records, PastilleEtendueRead,
    ::testing::Values(
        BadShape { "UnknownTag", Octets().tag("R_Nope").i32({ 1, 2 }).bytes(), "2 : Unknown family object : R_Nope\n" },
        BadShape { "EndOfFile", QByteArray(), "2 : Corrupted file. Call the Police. 26\n" },
        BadShape {
            "TruncatedShape", Octets().tag("R_Rond").i32({ 0 }).bytes(), "2 : Corrupted file. Call the Police. 26\n" },
        // A box without height or width cannot be sized to a pad.
        BadShape { "ZeroHeightBox", flatShape(0, 5000, 3000, 3000), "2 : Corrupted file. Call the Police. 0\n" },
        BadShape { "ZeroWidthBox", flatShape(4000, 4000, 0, 5000), "2 : Corrupted file. Call the Police. 0\n" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PastilleEtendue, ShapesNestAtMost64Deep)
{
    ZeRoutagePolygone shape(0, 0, 10, 10, &source);
    auto nested = [&](int pads) {
        Octets bytes;
        for (int i = 0; i < pads; ++i)
            bytes.tag("R_PastEtendue").i32({ 700, 0, 0 });
        return bytes.raw(record(shape)).bytes();
    };
    // 63 pads around one polygon make 64 nested records, the deepest nesting allowed.
    ByteReader deepest(nested(63));
    EXPECT_NE(doc.Fichier_LireObjet(deepest), nullptr);
    EXPECT_TRUE(deepest.atEnd());
    // One pad more puts the polygon on level 65. Its record starts after 64 pad heads of 26 bytes
    // each, hence 1664 in the report.
    ByteReader tooDeep(nested(64));
    EXPECT_EQ(doc.Fichier_LireObjet(tooDeep), nullptr);
    EXPECT_EQ(state.reported(), "2 : Corrupted file. Call the Police. 1664\n");
}

TEST_F(PastilleEtendue, AShapeThatIsNotARegularFileIsRefusedWithoutWaiting)
{
    // Writing and then removing a plain file leaves a free name in a folder that exists; mkfifo
    // fails when the name is taken.
    const QString fifo = writeTo(QStringLiteral("Fifo.OND"), QByteArray());
    QFile::remove(fifo);
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Nothing opens the other end of the pipe, so an ordinary blocking open for reading would hang
    // the test here.
    EXPECT_EQ(ZeRoutagePastilleEtendue::fromFile(fifo, &doc), nullptr);
    EXPECT_EQ(
        state.reported(), "3 : This pad shape cannot be used : " + fifo.toStdString() + " : Not a regular file\n");
}

// One file that fromFile must refuse. The bytes come from a function, not a stored array, because
// some cases need the fixture's source document or the default pad width in force while the test
// runs.
struct Refused {
    const char* name;
    std::function<QByteArray(Class_Document&)> file; // empty: no file
    const char* reason; // after the path, in the one report
};

class PastilleEtendueRefused : public PastilleEtendue, public ::testing::WithParamInterface<Refused> { };

// One report, so that the window shows why the shape cannot be used.
TEST_P(PastilleEtendueRefused, IsReportedAndNeverMade)
{
    const QString path = GetParam().file ? writeTo(QStringLiteral("Bad.OND"), GetParam().file(source))
                                         : state.core.data.file(QStringLiteral("Pads/Missing.OND"));
    EXPECT_EQ(ZeRoutagePastilleEtendue::fromFile(path, &doc), nullptr);
    EXPECT_EQ(state.reported(), "3 : This pad shape cannot be used : " + path.toStdString() + GetParam().reason + "\n");
}

QByteArray header()
{
    return Octets().tag("Document ONDES format 4.0 ONDS - ONDS").bytes();
}

// An empty reason means that the report ends after the path. Where a number is given it is an
// offset: the header takes 38 bytes, NombreObjets with its count 17, so the first object record
// would start at 55; Couches with its count takes 12, which gives 50.
INSTANTIATE_TEST_SUITE_P(Files, PastilleEtendueRefused,
    ::testing::Values(Refused { "Missing", nullptr, " : No such file or directory" },
        Refused { "Empty", [](Class_Document&) { return QByteArray(); }, "" },
        Refused { "NoObject", [](Class_Document& source) { return shapeDocument(source, {}, 0, 0); }, "" },
        Refused { "UnknownRecord",
            [](Class_Document&) { return Octets().raw(header()).tag("NombreObjets").i32({ 0 }).tag("Bogus").bytes(); },
            " : Unknown family object : Bogus" },
        Refused { "TruncatedRecord",
            [](Class_Document&) {
                // The polygon record breaks off after three integers, yet the report names its
                // start, 55, not the place where the bytes ran out.
                return Octets().raw(header()).tag("NombreObjets").i32({ 0 }).tag("R_Polygone").i32({ 0, 0, 5 }).bytes();
            },
            " : Corrupted file. Call the Police. 55" },
        Refused { "HugeObjectCount",
            [](Class_Document&) { return Octets().raw(header()).tag("NombreObjets").i32({ 2000000000 }).bytes(); },
            " : Corrupted file. Call the Police. 55" },
        Refused { "NoLayer", [](Class_Document&) { return Octets().raw(header()).tag("Couches").i32({ -1 }).bytes(); },
            " : Corrupted file. Call the Police. 50" },
        Refused { "FlatShape",
            [](Class_Document& source) {
                // A vertical line has no width, so it cannot be fitted to a pad.
                ZeRoutagePolygone line(false, &source);
                line.AjouterPoint(0, 0, -1);
                line.AjouterPoint(0, 5000, -1);
                return shapeDocument(source, { &line }, 0, 0);
            },
            "" },
        // The default pad's size would scale it to nothing.
        Refused { "ThousandTimesThePadWidth",
            [](Class_Document& source) {
                // With the default width of 2000 this shape is 2000001 wide. The factor, counted
                // in thousandths as Zoomer does, would be 2000000 / 2000001, which is below one
                // and truncates to 0.
                ZeRoutagePolygone wide(0, 0, Variables::PastilleLargeur * 1000 + 1, 1000, &source);
                return shapeDocument(source, { &wide }, 0, 0);
            },
            "" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
