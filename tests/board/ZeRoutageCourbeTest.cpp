/*
 * Checks the board track object, a line of vertices that each carry their own width, from
 * construction through saving, reading, scaling, purging and cloning. The fixture keeps one
 * document and one reader for each test, and the tests build a track from that document or from
 * record bytes and then look at its vertices and box. One hand-written record serves as the
 * reference for both directions: the writer must give these bytes and the reader must turn them
 * back into the same track. Damaged records and purge cases run as parameterised tests from tables
 * of named cases.
 */
#include "TrackTestSupport.h"

#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"

#include "CoreTestState.h"

#include <limits>

namespace {

// Fixture that adds record reading to the shared track support. The reader and the tag stay as
// members after a read, so a test can look at how far the stream went and which tag it held.
class TrackModel : public TrackTest {
protected:
    // An identity mapping lets stored layer numbers come back unchanged; a test that wants another
    // mapping replaces it before it reads.
    TrackModel() { doc.Correspondance_Couche = { 0, 1, 2, 3, 4 }; }

    // Reads one record the way the document does: the tag, then the kind.
    std::unique_ptr<ZeRoutageCourbe> read(const QByteArray& bytes, ByteReader** left = nullptr)
    {
        // The reader is a member because the pointer given through left must outlive this call. A
        // second read replaces the reader, so a pointer from the read before is then dangling.
        reader = std::make_unique<ByteReader>(bytes);
        tag = reader->readString();
        // The tag decides the version: R_Courbe gives 1, and whatever else stands there, such as
        // R_Courbe2, gives 0.
        const int32_t version = tag == QStringLiteral("R_Courbe") ? 1 : 0;
        if (left != nullptr)
            *left = reader.get();
        return ZeSuperObjet::readRecord<ZeRoutageCourbe>(*reader, &doc, version);
    }

    std::unique_ptr<ByteReader> reader;
    QString tag;
};

// A length byte and eight letters, then eight big-endian 32-bit numbers: layer 2, the vertex count
// minus one, and x, y, width for each vertex. The 1 therefore announces two vertices, (10000,
// 20000, 500) and (30000, 20000, 500).
const QByteArray ExampleRecord = QByteArray::fromHex("0852"
                                                     "5F436F75726265"
                                                     "00000002"
                                                     "00000001"
                                                     "00002710"
                                                     "00004E20"
                                                     "000001F4"
                                                     "00007530"
                                                     "00004E20"
                                                     "000001F4");

TEST_F(TrackModel, NewTrackIsAnEmptyBoardObjectOnTheWorkingLayer)
{
    // Set before the track is built, because the constructor takes its layer from here.
    doc.RoutageCoucheDeTravail = CopperBottom;
    const ZeRoutageCourbe t(&doc);
    EXPECT_TRUE(t.Routage);
    EXPECT_FALSE(t.Schema);
    EXPECT_EQ(t.MonDoc, &doc);
    EXPECT_EQ(t.Couche_R, CopperBottom);
    EXPECT_TRUE(t.Epaisseur.empty());
    EXPECT_EQ(t.Couleur_actual, doc.Couches[CopperBottom].Couleur);
    // The box of a track without vertices is inside out, its minimum far above its maximum, so
    // that the first vertex can pull the minimum down.
    EXPECT_EQ(std::tie(t.XRMin, t.YRMin, t.XRMax, t.YRMax), std::make_tuple(100000000, 100000000, 0, 0));
}

TEST_F(TrackModel, RecordIsWrittenByteForByte)
{
    const auto t = track(CopperTop, { { 10000, 20000, 500 }, { 30000, 20000, 500 } });
    ByteWriter out;
    t->Enregistrer(out);
    // Checks the reference itself first: 9 bytes of tag and 8 x 4 bytes of numbers make 41.
    ASSERT_EQ(ExampleRecord.size(), 41);
    EXPECT_EQ(out.bytes().toHex(), ExampleRecord.toHex());
}

TEST_F(TrackModel, EmptyTrackWritesCountMinusOne)
{
    // The stored count is the number of vertices minus one, so no vertices gives -1, written as
    // FFFFFFFF.
    ByteWriter out;
    track(EdgeLayer)->Enregistrer(out);
    EXPECT_EQ(out.bytes().toHex(),
        QByteArray("0852"
                   "5F436F75726265"
                   "00000000"
                   "FFFFFFFF")
            .toLower());
}

TEST_F(TrackModel, BothTagsReadTheSameTrackAndWritingGivesTheFirst)
{
    QByteArray older = ExampleRecord;
    // Swaps the nine bytes of length and name for ten: a length of 9 and the longer name. The
    // numbers behind them stay as they are.
    older.replace(0, 9, QByteArray("\x09R_Courbe2"));
    for (const QByteArray& bytes : { ExampleRecord, older }) {
        ByteReader* left = nullptr;
        const auto t = read(bytes, &left);
        SCOPED_TRACE(tag.toStdString());
        EXPECT_FALSE(left->failed());
        // Reaching the end shows that the whole record was used, with no number left over in
        // either form.
        EXPECT_TRUE(left->atEnd());
        EXPECT_EQ(t->Couche_R, CopperTop);
        EXPECT_TRUE(t->Routage);
        EXPECT_FALSE(t->Schema);
        EXPECT_EQ(vertexList(*t), (Vertices { { 10000, 20000, 500 }, { 30000, 20000, 500 } }));
        // Half of the width 500 is added on each side: 10000 - 250 = 9750 and 30000 + 250 = 30250
        // across, 20000 ± 250 in height.
        EXPECT_EQ(std::tie(t->XRMin, t->YRMin, t->XRMax, t->YRMax), std::make_tuple(9750, 19750, 30250, 20250));
        EXPECT_EQ(t->Couleur_actual, doc.Couches[CopperTop].Couleur);
        ByteWriter out;
        t->Enregistrer(out);
        EXPECT_EQ(out.bytes(), ExampleRecord);
    }
}

TEST_F(TrackModel, StoredLayerGoesThroughTheReadMapping)
{
    // The stored number is an index into the mapping: the record holds layer 2, and entry 2 is now
    // 3.
    doc.Correspondance_Couche = { 0, 1, 3, 2, 4 };
    EXPECT_EQ(read(ExampleRecord)->Couche_R, CopperBottom);
}

// The bytes that follow the layer number in a damaged record; the name becomes the end of the
// test's name.
struct BadCount {
    const char* name;
    QByteArray countAndData;
};

class TrackBadCount : public TrackModel, public ::testing::WithParamInterface<BadCount> { };

// The count is checked against the bytes left: nothing is reserved for a
// huge count, no vertex is half read, and the stream is left failed for the
// document's reader to report.
TEST_P(TrackBadCount, FailsTheStreamWithoutVertices)
{
    CoreTestState core;
    RecordingErrorDisplay errors;
    ByteReader* left = nullptr;
    const auto t = read(QByteArray("\x08R_Courbe") + QByteArray::fromHex("00000002") + GetParam().countAndData, &left);
    EXPECT_TRUE(left->failed());
    EXPECT_TRUE(t->X.empty());
    EXPECT_TRUE(t->Y.empty());
    EXPECT_TRUE(t->Epaisseur.empty());
    // The track itself displays no error; the failed stream is the one sign it leaves.
    EXPECT_EQ(errors.reported(), "");
}

// Truncated announces two vertices, 24 bytes, but has 14, so even the complete first vertex must
// not be kept. Huge would overflow 32 bits when one is added to it. Negative is -2, just below the
// -1 that stands for an empty track.
INSTANTIATE_TEST_SUITE_P(Cases, TrackBadCount,
    ::testing::Values(BadCount { "Truncated",
                          QByteArray::fromHex("00000001"
                                              "00002710"
                                              "00004E20"
                                              "000001F4"
                                              "0000") },
        BadCount { "Huge",
            QByteArray::fromHex("7FFFFFFF"
                                "00002710"
                                "00004E20"
                                "000001F4") },
        BadCount { "Negative", QByteArray::fromHex("FFFFFFFE") },
        BadCount { "MostNegative", QByteArray::fromHex("80000000") }, BadCount { "NoCount", QByteArray() }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackModel, CountMinusOneReadsAnEmptyTrack)
{
    ByteReader* left = nullptr;
    const auto t = read(QByteArray("\x08R_Courbe")
            + QByteArray::fromHex("00000000"
                                  "FFFFFFFF"),
        &left);
    // -1 is the one negative count that is valid, so the stream must not fail here.
    EXPECT_FALSE(left->failed());
    EXPECT_TRUE(t->X.empty());
}

TEST_F(TrackModel, BoxHoldsHalfWidthsWithTheFractionDropped)
{
    auto t = track(CopperTop, { { 1000, 0, 501 } });
    // The fraction goes from the finished sum, toward zero, and not from the half width: 1000 -
    // 250.5 = 749.5 gives 749, while -250.5 gives -250.
    EXPECT_EQ(std::tie(t->XRMin, t->XRMax, t->YRMin, t->YRMax), std::make_tuple(749, 1250, -250, 250));
    setVertices(*t, { { -5000, -8000, 300 }, { -2000, -9000, 100 } });
    // The maximum starts from 0, so a track wholly at negative coordinates keeps 0 there. The
    // minimum is -5000 - 150 across and -9000 - 50 in height.
    EXPECT_EQ(std::tie(t->XRMin, t->XRMax, t->YRMin, t->YRMax), std::make_tuple(-5150, 0, -9050, 0));
    setVertices(*t, { { -3, 7, 3 }, { 4, 2, 1 } });
    // Each vertex counts with its own width: -3 - 1.5 = -4.5 gives -4, and 7 + 1.5 = 8.5 gives 8.
    EXPECT_EQ(std::tie(t->XRMin, t->XRMax, t->YRMin, t->YRMax), std::make_tuple(-4, 4, 1, 8));
    setVertices(*t, {});
    EXPECT_EQ(std::tie(t->XRMin, t->XRMax, t->YRMin, t->YRMax), std::make_tuple(100000000, 0, 100000000, 0));
    // Near the ends of the coordinates the box stops at them.
    constexpr int32_t most = std::numeric_limits<int32_t>::max();
    constexpr int32_t least = std::numeric_limits<int32_t>::min();
    setVertices(*t, { { least + 10, most - 10, 1001 } });
    EXPECT_EQ(std::tie(t->XRMin, t->XRMax, t->YRMin, t->YRMax), std::make_tuple(least, 0, 100000000, most));
}

TEST_F(TrackModel, ZoomerScalesVerticesAndWidthsPerMille)
{
    auto t = track(CopperTop, { { 1000, 3000, 400 }, { -2001, 5000, 401 } });
    // Scaling for the other view must leave a track alone.
    t->Zoomer(2000, 1000, 0, 0, View::Schematic);
    EXPECT_EQ(vertexList(*t), (Vertices { { 1000, 3000, 400 }, { -2001, 5000, 401 } }));
    t->Zoomer(2000, 1000, 0, 0, View::Board);
    // Factors are per mille. A width takes the mean of the two, here 1500, so 401 becomes 601.5
    // and is stored as 601.
    EXPECT_EQ(vertexList(*t), (Vertices { { 2000, 3000, 600 }, { -4002, 5000, 601 } }));
    EXPECT_EQ(std::tie(t->XRMin, t->XRMax), std::make_tuple(-4302, 2300));
    t->Zoomer(333, 333, 1000, 1000, View::Board);
    // (2000 - 1000) x 0.333 + 1000 = 1333; 600 x 0.333 = 199.8
    EXPECT_EQ(vertexList(*t), (Vertices { { 1333, 1666, 199 }, { -665, 2332, 200 } }));
}

TEST_F(TrackModel, ZoomerNeverWrapsAround)
{
    auto t = track(CopperTop, { { 2000000000, -2000000000, 2000000000 } });
    // A factor of 1000 would take 2000000000 far past 32 bits, so the results stop at the ends of
    // the range.
    t->Zoomer(1000000, 1000000, 0, 0, View::Board);
    EXPECT_EQ(vertexList(*t), (Vertices { { INT32_MAX, INT32_MIN, INT32_MAX } }));
}

// The flag dropped is the result expected from Purger: true when fewer than two vertices are left
// and the track has no length.
struct PurgeCase {
    const char* name;
    Vertices before, after;
    bool dropped;
};

class TrackPurge : public TrackModel, public ::testing::WithParamInterface<PurgeCase> { };

TEST_P(TrackPurge, RemovesRepeatsAndEqualWidthStraightRuns)
{
    auto t = track(CopperTop, GetParam().before);
    EXPECT_EQ(t->Purger(), GetParam().dropped);
    EXPECT_EQ(vertexList(*t), GetParam().after);
}

// A repeated point keeps the width of its first vertex. A middle vertex goes when it shares x or y
// with both neighbours and has the width of the next one, so 100, 300, 300 shrinks but 300, 300,
// 400 does not. Diagonal runs stay, as just a shared x or y counts as straight.
INSTANTIATE_TEST_SUITE_P(Cases, TrackPurge,
    ::testing::Values(PurgeCase { "RepeatGoesWithItsWidth", { { 0, 0, 1 }, { 0, 0, 2 }, { 0, 5000, 3 } },
                          { { 0, 0, 1 }, { 0, 5000, 3 } }, false },
        PurgeCase { "RepeatOnly", { { 0, 0, 1 }, { 0, 0, 2 } }, { { 0, 0, 1 } }, true },
        PurgeCase { "Empty", {}, {}, true },
        PurgeCase { "VerticalRun", { { 0, 0, 300 }, { 0, 5000, 300 }, { 0, 10000, 300 } },
            { { 0, 0, 300 }, { 0, 10000, 300 } }, false },
        PurgeCase { "HorizontalRun", { { 0, 7, 100 }, { 5000, 7, 300 }, { 9000, 7, 300 } },
            { { 0, 7, 100 }, { 9000, 7, 300 } }, false },
        PurgeCase { "RunOfTwoWidths", { { 0, 0, 300 }, { 0, 5000, 300 }, { 0, 10000, 400 } },
            { { 0, 0, 300 }, { 0, 5000, 300 }, { 0, 10000, 400 } }, false },
        PurgeCase { "DiagonalRun", { { 0, 0, 300 }, { 5000, 5000, 300 }, { 10000, 10000, 300 } },
            { { 0, 0, 300 }, { 5000, 5000, 300 }, { 10000, 10000, 300 } }, false },
        PurgeCase { "TurningBack", { { 0, 0, 300 }, { 0, 10000, 300 }, { 0, 5000, 300 } },
            { { 0, 0, 300 }, { 0, 5000, 300 } }, false },
        PurgeCase { "LongRunInOnePass",
            { { 0, 0, 5 }, { 1, 0, 5 }, { 2, 0, 5 }, { 2, 0, 5 }, { 3, 0, 5 }, { 3, 9, 5 } },
            { { 0, 0, 5 }, { 3, 0, 5 }, { 3, 9, 5 } }, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackModel, PurgerLeavesTheBoxRight)
{
    auto t = track(CopperTop, { { 0, 0, 100 }, { 0, 0, 100 }, { 0, 0, 900 } });
    EXPECT_TRUE(t->Purger());
    // The vertex of width 900 is gone, so the box must be worked out again: half of 100 is 50,
    // where the old box reached 450.
    EXPECT_EQ(t->YRMax, 50);
}

TEST_F(TrackModel, CloneHasLayerVerticesAndWidthsOnly)
{
    auto t = track(CopperBottom, { { 1, 2, 3 }, { 4, 5, 6 } });
    // Selection, net number and electric mark are set here so that the checks below can show the
    // clone starts without them.
    t->Selectionner();
    t->Potentiel_R = 7;
    t->Electric = true;
    const auto copy = t->Cloner();
    auto* clone = dynamic_cast<ZeRoutageCourbe*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->MonDoc, &doc);
    EXPECT_EQ(clone->Couche_R, CopperBottom);
    EXPECT_EQ(vertexList(*clone), vertexList(*t));
    EXPECT_FALSE(clone->IsSelected);
    EXPECT_EQ(clone->Potentiel_R, 0);
    EXPECT_FALSE(clone->Electric);
    // Changing the clone must not reach the source, which shows that the vertex lists are not
    // shared.
    clone->X[0] = 99;
    EXPECT_EQ(t->X[0], 1);
}

} // namespace
