// Malformed native files: each is read into a document that is already open,
// and must fail cleanly (one level-2 report, the document as it was) or read
// with its bad indices put back to 0. The cases are generated here; the same
// files are kept under tests/data/nativefile/ as the fuzzer's seeds and are
// replayed too. To write them again:
//   ONDES_WRITE_CORPUS=1 ./build-check/bin/document_tests --gtest_filter='MalformedFile.*'

#include "NativeFileSupport.h"

#include "document/file/ObjectRecords.h"
#include "platform/Files.h"

#include "CoreTestState.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The folder ends with a slash because file names are appended to it as they are.
const QString corpusFolder = QStringLiteral(ONDES_SOURCE_DIR "/tests/data/nativefile/");

// A file body built section by section.
class Body {
public:
    // Each call appends at once and returns the body for chaining. Nothing checks the sequence,
    // which is what lets the cases put sections together wrongly or stop in the middle.
    Body& tag(const char* text)
    {
        out.writeString(QString::fromUtf8(text));
        return *this;
    }
    Body& number(int32_t value)
    {
        out.writeInt32(value);
        return *this;
    }
    // The values must stay in this order, as the format has no field names; the last one is the
    // index of the mirror layer, which the cases set out of range.
    Body& layer(int32_t mirror = 0)
    {
        for (int32_t component : { 1, 2, 3 })
            out.writeInt32(component);
        out.writeString(QStringLiteral("L"));
        out.writeInt32(2);
        out.writeInt32(mirror);
        return *this;
    }
    Body& point(int32_t sheet, int32_t layerIndex)
    {
        tag("T_Point").tag("Non").number(sheet).number(layerIndex).number(5).number(6);
        return *this;
    }
    // depth groups, one inside the other, around one point.
    Body& nested(int depth)
    {
        // A count of 0 announces one member, so each group holds the next one and the innermost
        // holds the point.
        for (int i = 0; i < depth; ++i)
            tag("T_Groupe").number(0);
        return point(0, 0);
    }
    // Counts are stored as the last index: 1 announces two layers and 0 one sheet, so -1 stands
    // for none.
    Body& twoLayersOneSheet()
    {
        tag("Couches").number(1).layer().layer().tag("Feuilles").number(0).tag("S");
        return *this;
    }
    QByteArray bytes() const { return out.bytes(); }

private:
    ByteWriter out;
};

struct CorpusCase {
    const char* label;
    QByteArray bytes;
    // Whether a read into a new document must succeed, bad indices included.
    bool reads;
    const char* report; // the whole report; "" when only its level and count are checked
};

std::vector<CorpusCase> corpus()
{
    // The body is a temporary that ends with the full expression, so the case takes its bytes and
    // keeps no reference to it.
    auto ok = [](const char* label, const Body& body, const char* report) {
        return CorpusCase { label, body.bytes(), true, report };
    };
    auto bad = [](const char* label, const Body& body, const char* report = "") {
        return CorpusCase { label, body.bytes(), false, report };
    };
    // As a count is a last index, 0x7FFFFFFF would overflow 32 bits once 1 is added, while
    // 0x7FFFFFFE just fits. Where a case holds two bad indices, such as layers 99 and -3, the
    // expected report names the first alone. Nesting is tried on both sides of its limit: 63
    // groups around a point are read, 64 are refused.
    return {
        bad("HugeLayerCount", Body().tag("Couches").number(0x7FFFFFFE).layer()),
        bad("NegativeLayerCount", Body().tag("Couches").number(-7).layer()),
        bad("HugeSheetCount", Body().tag("Feuilles").number(0x7FFFFFFF).tag("S")),
        bad("NegativeSheetCount", Body().tag("Feuilles").number(-2147483647 - 1)),
        bad("HugeObjectCount", Body().twoLayersOneSheet().tag("NombreObjets").number(0x7FFFFFFF).point(0, 0)),
        bad("NegativeObjectCount", Body().twoLayersOneSheet().tag("NombreObjets").number(-9)),
        bad("HugeMemberCount",
            Body().twoLayersOneSheet().tag("NombreObjets").number(0).tag("T_Groupe").number(0x40000000)),
        bad("FewerObjectsThanCounted",
            Body().twoLayersOneSheet().tag("NombreObjets").number(2).point(0, 0).point(0, 1)),
        bad("UnknownTag",
            Body().twoLayersOneSheet().tag("NombreObjets").number(1).point(0, 0).tag("Z_Nothing").number(3),
            "2 : Unknown family object : Z_Nothing\n"),
        bad("UnknownMemberTag",
            Body().twoLayersOneSheet().tag("NombreObjets").number(0).tag("T_Groupe").number(0).tag("Q"),
            "2 : Unknown family object : Q\n"),
        bad("NestedTooDeep", Body().twoLayersOneSheet().tag("NombreObjets").number(0).nested(64)),
        ok("NestedToTheLimit", Body().twoLayersOneSheet().tag("NombreObjets").number(0).nested(63), ""),
        bad("TruncatedLayer", Body().tag("Couches").number(0).tag("x")),
        bad("TruncatedViewState", Body().tag("WindowConfig").number(1).number(2)),
        bad("NoSheet", Body().tag("Couches").number(0).layer().tag("Feuilles").number(-1)),
        bad("NoLayer", Body().tag("Couches").number(-1).tag("Feuilles").number(0).tag("S")),
        ok("LayerIndexOutOfRange", Body().twoLayersOneSheet().tag("NombreObjets").number(1).point(0, 99).point(0, -3),
            "2 : This layer does not exist : 99\n"),
        ok("SheetIndexOutOfRange", Body().twoLayersOneSheet().tag("NombreObjets").number(0).point(7, 1),
            "2 : This sheet does not exist : 7\n"),
        ok("MirrorLayerOutOfRange",
            Body().tag("Couches").number(1).layer(42).layer(-1).tag("Feuilles").number(0).tag("S"),
            "2 : This mirror layer does not exist : 42\n"),
        ok("UnknownSectionTagHoldingAString", Body().tag("Config imprimante").tag("A4").twoLayersOneSheet(), ""),
    };
}

class MalformedFile : public ::testing::Test {
protected:
    // An open document with content of its own.
    void SetUp() override
    {
        // Also called by replay after a successful read. It then sets the sheets and the layer
        // table again, adds a point to whatever objects the document holds, and takes a new
        // snapshot for the reads that follow.
        open.ListeFeuilles = QStringList { QStringLiteral("Open") };
        open.Objets.push_back(std::make_unique<PointKind>(&open, true, 1, 1, 0));
        open.Correspondance_Couche = { 0, 1, 2, 3, 4 };
        before = open.fileBytes();
    }

    // Reads bytes into the open document; a failed read must leave it whole
    // and report once at level 2.
    void replay(const QByteArray& bytes, const std::string& label)
    {
        SCOPED_TRACE(label);
        // The recorder is shared by all reads of a test, so it is emptied for the count below to
        // concern this one alone.
        errors.shown.clear();
        ByteReader stream(bytes);
        if (!open.Fichier_LireComplet(stream, true)) {
            EXPECT_EQ(open.fileBytes(), before);
            EXPECT_EQ(open.Correspondance_Couche, (std::vector<int32_t> { 0, 1, 2, 3, 4 }));
            // Stops here when there is no report, since the next line reads the first one. It
            // leaves only this function: the caller goes on with its next file.
            ASSERT_EQ(errors.shown.size(), 1u) << errors.reported();
            EXPECT_EQ(errors.shown[0].second, 2);
        } else {
            // The read has replaced the open document's content, so the snapshot no longer
            // describes it and is taken again.
            SetUp();
        }
    }

    CoreTestState state;
    RecordingErrorDisplay errors;
    TestKindRecords kinds;
    Class_Document open;
    // The open document's bytes at the last SetUp, which a failed read must give back exactly.
    QByteArray before;
};

TEST_F(MalformedFile, GeneratedCases)
{
    if (qEnvironmentVariableIsSet("ONDES_WRITE_CORPUS"))
        QDir().mkpath(corpusFolder);
    // Each case is read twice: into a new document, for the result and the exact report, then over
    // the open one, to check that a failure leaves it alone.
    for (const CorpusCase& c : corpus()) {
        SCOPED_TRACE(c.label);
        // The label becomes the file name, so two cases with the same label would overwrite each
        // other.
        if (qEnvironmentVariableIsSet("ONDES_WRITE_CORPUS"))
            Files::writeAtomically(corpusFolder + QString::fromUtf8(c.label) + QStringLiteral(".OND"), c.bytes);
        Class_Document fresh;
        errors.shown.clear();
        ByteReader stream(c.bytes);
        EXPECT_EQ(fresh.Fichier_LireComplet(stream, true), c.reads);
        // An empty text skips this check; for a case that fails, replay still checks the number of
        // reports and the level.
        if (*c.report != '\0') {
            EXPECT_EQ(errors.reported(), c.report);
        }
        replay(c.bytes, c.label);
    }
}

TEST_F(MalformedFile, IndicesOutOfRangeBecomeZero)
{
    Class_Document doc;
    // Three bad indices in one file: mirror layer 42, sheet 7 and layer 99. Each must become 0,
    // with a single report for all of them.
    const QByteArray bytes = Body()
                                 .tag("Couches")
                                 .number(1)
                                 .layer(42)
                                 .layer()
                                 .tag("Feuilles")
                                 .number(0)
                                 .tag("S")
                                 .tag("NombreObjets")
                                 .number(0)
                                 .point(7, 99)
                                 .bytes();
    ByteReader stream(bytes);
    ASSERT_TRUE(doc.Fichier_LireComplet(stream, true));
    EXPECT_EQ(doc.Couches[0].Couche_Miroire, 0);
    EXPECT_EQ(doc.Objets[0]->Couche_R, 0);
    EXPECT_EQ(doc.Objets[0]->Couche_L, 0);
    EXPECT_EQ(errors.shown.size(), 1u) << errors.reported();
}

TEST_F(MalformedFile, TruncatedAtEveryOffset)
{
    Class_Document sample;
    std::vector<std::unique_ptr<ZeSuperObjet>> objects;
    objects.push_back(sampleGroup(sample, 2));
    objects.push_back(std::make_unique<PointKind>(&sample, false, 3, 4, 2));
    fillSample(sample, std::move(objects));
    const QByteArray bytes = sample.fileBytes();
    // Skips the 12 letters of the tag and the 4 bytes of the count, which gives the offset of the
    // first object.
    const qsizetype objectsStart = bytes.indexOf("NombreObjets") + 12 + 4;
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        Class_Document fresh;
        ByteReader stream(bytes.left(size));
        const bool read = fresh.Fichier_LireComplet(stream, true);
        // A cut before the objects may fall between two sections and still read, so no result is
        // required there. From here on the count has announced objects that the cut takes away,
        // and the read must fail.
        if (size >= objectsStart) {
            EXPECT_FALSE(read) << size;
        }
        replay(bytes.left(size), "cut at " + std::to_string(size));
    }
}

TEST_F(MalformedFile, CommittedCorpusReplays)
{
    const QStringList files = Files::listFolder(corpusFolder);
    // Without this, an empty or absent folder would pass, as the loop would have nothing to
    // replay.
    EXPECT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QByteArray bytes;
        ASSERT_TRUE(Files::readAll(corpusFolder + name, bytes));
        // Either result is accepted for a stored file; what each case must give is checked where
        // the cases are generated.
        replay(bytes, name.toStdString());
    }
}

// The fuzzers' dictionary holds every tag as the file stores it, so that a
// mutation can put in a whole tag at once.
TEST_F(MalformedFile, FuzzDictionaryHoldsEveryTag)
{
    QByteArray dictionary;
    ASSERT_TRUE(Files::readAll(QStringLiteral(ONDES_SOURCE_DIR "/tests/fuzz/nativefile.dict"), dictionary));
    // The tags of sections and values are listed by hand, so a new one must be added here; those
    // of objects come from the record table and follow it.
    std::vector<QByteArray> tags = { "WindowConfig", "Config imprimante", "TailleR", "TailleL", "XYNextComp", "Couches",
        "Feuilles", "NombreObjets", "Origine", "Taille", "Oui", "Non" };
    for (const ObjectRecords::Entry& entry : ObjectRecords::entries())
        tags.emplace_back(entry.tag);
    for (const QByteArray& tag : tags) {
        // An entry is the length in two upper-case hexadecimal digits, then the tag: NombreObjets
        // has 12 letters and is looked for as "\x0CNombreObjets". Only the digits are put in upper
        // case, since the tag's own letters must match as they are.
        const QByteArray stored
            = "=\"\\x" + QByteArray::number(tag.size(), 16).rightJustified(2, '0').toUpper() + tag + '"';
        EXPECT_TRUE(dictionary.contains(stored)) << stored.toStdString();
    }
}

} // namespace
