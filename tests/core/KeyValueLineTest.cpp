/*
 * Runs KeyValueLine::read over a table of lines and compares the key and value with those
 * expected, or checks that the line is refused.
 */
#include "core/KeyValueLine.h"

#include <gtest/gtest.h>

struct LineCase {
    const char* line;
    bool read;
    const char* key;
    const char* value;
};

class KeyValueLineRead : public ::testing::TestWithParam<LineCase> { };

TEST_P(KeyValueLineRead, SplitsAtTheSeparator)
{
    const std::optional<KeyValueLine> entry = KeyValueLine::read(QString::fromUtf8(GetParam().line));
    ASSERT_EQ(entry.has_value(), GetParam().read);
    // A refused line leaves no entry to look into.
    if (!entry)
        return;
    EXPECT_EQ(entry->key, QString::fromUtf8(GetParam().key));
    EXPECT_EQ(entry->value, QString::fromUtf8(GetParam().value));
}

// A second separator ends the value, so "name : A4 : landscape" gives "A4"; spaces beyond the
// separator's own stay, as in " k ".
INSTANTIATE_TEST_SUITE_P(KeyValueLine, KeyValueLineRead,
    ::testing::Values(LineCase { "size H : 297000", true, "size H", "297000" },
        LineCase { "name : A4 : landscape", true, "name", "A4" }, LineCase { "k : ", true, "k", "" },
        LineCase { " : v", true, "", "v" }, LineCase { " k  :  v ", true, " k ", " v " },
        LineCase { "k :  : v", true, "k", "" }, LineCase { "Été : œ", true, "Été", "œ" },
        LineCase { "k:v", false, "", "" }, LineCase { "k :v", false, "", "" }, LineCase { "", false, "", "" }));

TEST(KeyValueLine, SeparatorIsSpaceColonSpace)
{
    EXPECT_EQ(KeyValueLine::separator(), QStringLiteral(" : "));
}
