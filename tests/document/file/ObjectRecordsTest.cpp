#include "document/file/ObjectRecords.h"
#include "platform/TextTools.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// The lookup tries the exact spelling before folding case; it finds the
// same entry only while no two tags differ by case alone.
TEST(ObjectRecordsFind, EveryTagInAnyCaseGivesItsOwnEntry)
{
    const std::vector<ObjectRecords::Entry> entries = ObjectRecords::entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const QString tag = QString::fromLatin1(entries[i].tag);
        for (size_t j = i + 1; j < entries.size(); ++j)
            EXPECT_FALSE(TextTools::equalsIgnoreCase(tag, QString::fromLatin1(entries[j].tag))) << entries[i].tag;
        const ObjectRecords::Entry* exact = ObjectRecords::find(tag);
        ASSERT_NE(exact, nullptr) << entries[i].tag;
        EXPECT_STREQ(exact->tag, entries[i].tag);
        EXPECT_EQ(ObjectRecords::find(tag.toUpper()), exact) << entries[i].tag;
        EXPECT_EQ(ObjectRecords::find(tag.toLower()), exact) << entries[i].tag;
        // As the reader asks, with the bytes of the file.
        for (const QString& spelling : { tag, tag.toUpper(), tag.toLower() })
            EXPECT_EQ(ObjectRecords::find(QByteArrayView(spelling.toUtf8())), exact) << entries[i].tag;
    }
    EXPECT_EQ(ObjectRecords::find(QStringLiteral("R_Unknown")), nullptr);
    EXPECT_EQ(ObjectRecords::find(QByteArrayView("R_Unknown")), nullptr);
}

} // namespace
