/*
 * Fixes the byte layout of a group record and how reading reacts to damage. Expected bytes are put
 * together by hand with ByteWriter, so writing and reading are each checked against the layout and
 * not merely against one another. A group is stored as tag, layer, fields and members, where a
 * member may be another group in the same layout. The damaged variants are cut short, carry
 * impossible counts, nest too deeply or hold an unknown tag; each must yield no object and exactly
 * one report.
 */
#include "GroupKinds.h"
#include "SettingsGuard.h"

#include "CoreTestState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

QByteArray recordOf(ZeSuperObjet& object)
{
    ByteWriter writer;
    object.Enregistrer(writer);
    return writer.bytes();
}

// Both x values come before both y values, and the r end before the s end. A link built from 10,
// 20, 30, 40 is therefore stored as 30, 10, 40, 20.
QByteArray linkBytes(int32_t layer, int32_t sheet, int32_t xr, int32_t xs, int32_t yr, int32_t ys)
{
    ByteWriter w;
    w.writeString(QStringLiteral("LR_Lien2"));
    for (int32_t v : { layer, sheet, xr, xs, yr, ys })
        w.writeInt32(v);
    return w.bytes();
}

class EnsembleRecord : public ::testing::Test {
protected:
    // Reading passes stored layers through this table, so an identity mapping is needed for them
    // to come back with the same numbers. The last index is included.
    EnsembleRecord()
    {
        // The layers are read as stored: entry i is layer i.
        for (int32_t i = 0; i <= doc.lastLayerIndex(); ++i)
            doc.Correspondance_Couche.push_back(i);
        doc.RoutageCoucheDeTravail = 2;
    }

    // A component: two fields, a link, and a nested group holding a link.
    std::unique_ptr<ZeEnsemble> component()
    {
        auto group = std::make_unique<ZeEnsemble>(&doc);
        group->Couche_L = 2;
        group->Infos = QStringList { "R1", "10k" };
        group->Descri_Infos = QStringList { "Ref", "Value" };
        addMember<ZeLien>(*group, 10, 20, 30, 40, &doc);
        auto& nested = addMember<ZeEnsemble>(*group, &doc);
        auto& inner = addMember<ZeLien>(nested, 1, 2, 3, 4, &doc);
        inner.Couche_R = 3;
        // Runs after the members are added, since the group's box and view flags are derived from
        // them.
        group->CalcMinMax();
        return group;
    }

    QByteArray expectedComponent() const
    {
        ByteWriter w;
        // Counts are stored as the last index and not as a number of items: two fields give 1, one
        // member gives 0, and an empty list gives -1. Each field is written value first, then
        // name.
        w.writeString(QStringLiteral("LR_Ensemble"));
        w.writeInt32(2);
        w.writeInt32(1);
        for (const char* text : { "R1", "Ref", "10k", "Value" })
            w.writeString(QString::fromLatin1(text));
        w.writeInt32(1);
        // Layer 2 is the document's working layer set in the fixture, because component() gives
        // this link none of its own; the inner link was moved to 3.
        w.writeRaw(linkBytes(2, 0, 30, 10, 40, 20));
        w.writeString(QStringLiteral("LR_Ensemble"));
        w.writeInt32(0);
        w.writeInt32(-1);
        w.writeInt32(0);
        w.writeRaw(linkBytes(3, 0, 3, 1, 4, 2));
        return w.bytes();
    }

    CoreTestState state;
    RecordingErrorDisplay errors;
    SettingsGuard settings;
    Class_Document doc;
};

TEST_F(EnsembleRecord, WritesFieldsValueFirstThenMembersAndNestedGroupsInTheSameLayout)
{
    auto group = component();
    EXPECT_EQ(recordOf(*group).toHex(), expectedComponent().toHex());
}

TEST_F(EnsembleRecord, ReadsBackThroughTheDocumentsRecordReader)
{
    ByteReader reader(expectedComponent());
    auto object = doc.Fichier_LireObjet(reader);
    ASSERT_NE(object, nullptr);
    // Reaching the end without failure shows that reading took exactly the bytes that writing
    // produced.
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.failed());
    auto& group = dynamic_cast<ZeEnsemble&>(*object);
    EXPECT_EQ(group.Couche_L, 2);
    // The record holds one layer for the group, and it comes back in Couche_L; Couche_R is 0.
    EXPECT_EQ(group.Couche_R, 0);
    EXPECT_EQ(group.Infos, (QStringList { "R1", "10k" }));
    EXPECT_EQ(group.Descri_Infos, (QStringList { "Ref", "Value" }));
    ASSERT_EQ(group.SousObjets.size(), 2u);
    EXPECT_EQ(dynamic_cast<ZeLien&>(*group.SousObjets[0]).XRout, 30);
    auto& nested = dynamic_cast<ZeEnsemble&>(*group.SousObjets[1]);
    ASSERT_EQ(nested.SousObjets.size(), 1u);
    EXPECT_EQ(nested.SousObjets[0]->Couche_R, 3);
    EXPECT_TRUE(group.Schema && group.Routage) << "the flags come from the members";
    // Computed again from the links on reading: 30 is the largest x among 10, 30, 1 and 3.
    EXPECT_EQ(group.XRMax, 30);
    EXPECT_EQ(recordOf(group), expectedComponent()) << "written again unchanged";
    EXPECT_EQ(errors.reported(), "");
}

TEST_F(EnsembleRecord, EmptyCountsReadAsAnEmptyGroup)
{
    ZeEnsemble empty(&doc);
    const QByteArray bytes = recordOf(empty);
    // After the tag and layer 0 come two last indexes of -1, one for the fields and one for the
    // members.
    EXPECT_EQ(bytes.toHex(), QByteArray("0b4c525f456e73656d626c6500000000ffffffffffffffff"));
    ByteReader reader(bytes);
    auto object = doc.Fichier_LireObjet(reader);
    ASSERT_NE(object, nullptr);
    auto& group = dynamic_cast<ZeEnsemble&>(*object);
    EXPECT_TRUE(group.SousObjets.empty());
    EXPECT_TRUE(group.Infos.isEmpty());
    EXPECT_FALSE(group.Schema || group.Routage);
}

TEST_F(EnsembleRecord, LongFieldsAreStoredCutAndTheGroupKeepsWhatWasStored)
{
    ZeEnsemble group(&doc);
    group.Descri_Infos = QStringList { "Note" };
    group.Infos = QStringList { QString(300, u'é') };
    // Saving has a side effect: the cut text replaces the group's own value, so this has to run
    // before the comparison below. At two UTF-8 bytes for each é, 127 of them make 254 bytes, and
    // one more would pass 255.
    const QByteArray bytes = recordOf(group);
    EXPECT_EQ(group.Infos[0], QString(127, u'é'));
    ByteReader reader(bytes);
    auto object = doc.Fichier_LireObjet(reader);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(dynamic_cast<ZeEnsemble&>(*object).Infos, group.Infos);
}

TEST_F(EnsembleRecord, EveryTruncationFailsTheReadWithOneReport)
{
    const QByteArray full = expectedComponent();
    // Tries each length from 0 up to one byte short of the whole, so cuts fall inside the tag, the
    // numbers, the texts and the nested records.
    for (qsizetype size = 0; size < full.size(); ++size) {
        // Cleared for each cut; otherwise reports would pile up and the match for exactly one line
        // would fail from the second cut on.
        errors.shown.clear();
        ByteReader reader(full.left(size));
        EXPECT_EQ(doc.Fichier_LireObjet(reader), nullptr) << "cut at " << size;
        EXPECT_TRUE(reader.failed()) << "cut at " << size;
        EXPECT_THAT(errors.reported(), ::testing::MatchesRegex("2 : Corrupted file\\. Call the Police\\. [0-9]*\n"))
            << "cut at " << size;
    }
}

struct BadCountCase {
    const char* name;
    int32_t fields, members;
};

// Adds a parameter to the existing fixture, so the damaged records are read with the same document
// and error display.
class BadCount : public EnsembleRecord, public ::testing::WithParamInterface<BadCountCase> { };

TEST_P(BadCount, FailsBeforeReservingAnything)
{
    ByteWriter w;
    w.writeString(QStringLiteral("LR_Ensemble"));
    w.writeInt32(0);
    // The member index follows directly only when there are no fields. With any other field index
    // the next bytes are taken as field data, so the members value of the row goes unused.
    w.writeInt32(GetParam().fields);
    if (GetParam().fields == -1)
        w.writeInt32(GetParam().members);
    w.writeRaw(linkBytes(0, 0, 0, 0, 0, 0));
    ByteReader reader(w.bytes());
    EXPECT_EQ(doc.Fichier_LireObjet(reader), nullptr);
    EXPECT_THAT(errors.reported(), ::testing::MatchesRegex("2 : Corrupted file\\. Call the Police\\. [0-9]*\n"));
}

// Both numbers are last indexes, so -1 is valid and means none, while -5 and -2 are impossible.
// 2147483647 cannot even be turned into a count by adding one in 32 bits. The last row announces
// two members but only one link follows.
INSTANTIATE_TEST_SUITE_P(Cases, BadCount,
    ::testing::Values(BadCountCase { "HugeFieldCount", 2147483647, -1 }, BadCountCase { "NegativeFieldCount", -5, -1 },
        BadCountCase { "HugeMemberCount", -1, 2147483647 }, BadCountCase { "NegativeMemberCount", -1, -2 },
        BadCountCase { "MoreMembersThanRecords", -1, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

// Builds a chain of groups, each holding just the next. Members come last in the layout, so
// nesting needs no closing bytes: a depth of 3 writes the member indexes 0, 0 and -1.
QByteArray nestedGroups(int depth)
{
    ByteWriter w;
    for (int i = 0; i < depth; ++i) {
        w.writeString(QStringLiteral("LR_Ensemble"));
        w.writeInt32(0);
        w.writeInt32(-1);
        w.writeInt32(i + 1 < depth ? 0 : -1);
    }
    return w.bytes();
}

TEST_F(EnsembleRecord, NestingIsCappedAtSixtyFourRecords)
{
    ByteReader deepest(nestedGroups(Class_Document::MaxRecordDepth));
    auto object = doc.Fichier_LireObjet(deepest);
    ASSERT_NE(object, nullptr);
    // Starts at 1 for the outermost group and adds one for each step inward, so 64 groups take 63
    // steps.
    int depth = 1;
    for (auto* g = dynamic_cast<ZeEnsemble*>(object.get()); !g->SousObjets.empty(); ++depth)
        g = dynamic_cast<ZeEnsemble*>(g->SousObjets[0].get());
    EXPECT_EQ(depth, 64);
    EXPECT_EQ(errors.reported(), "");

    // One level more fails the whole read and not just the innermost group, so no partly built
    // object comes back.
    ByteReader tooDeep(nestedGroups(Class_Document::MaxRecordDepth + 1));
    EXPECT_EQ(doc.Fichier_LireObjet(tooDeep), nullptr);
    EXPECT_TRUE(tooDeep.failed());
    EXPECT_THAT(errors.reported(), ::testing::MatchesRegex("2 : Corrupted file\\. Call the Police\\. [0-9]*\n"));
}

TEST_F(EnsembleRecord, UnknownMemberTagFailsTheWholeRecordWithItsOwnReport)
{
    ByteWriter w;
    w.writeString(QStringLiteral("LR_Ensemble"));
    w.writeInt32(0);
    w.writeInt32(-1);
    w.writeInt32(0);
    w.writeString(QStringLiteral("LR_Martien"));
    w.writeInt32(0);
    ByteReader reader(w.bytes());
    EXPECT_EQ(doc.Fichier_LireObjet(reader), nullptr);
    EXPECT_TRUE(reader.failed());
    // The exact comparison also shows that the general corruption report is not added on top of
    // this one.
    EXPECT_EQ(errors.reported(), "2 : Unknown family object : LR_Martien\n");
}

} // namespace
