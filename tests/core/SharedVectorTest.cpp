#include "core/SharedVector.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Numbers = std::vector<int>;

TEST(SharedVector, ACopySharesUntilEitherChanges)
{
    SharedVector<int> document(Numbers { 1, 2, 3 });
    const SharedVector<int> snapshot = document;
    EXPECT_EQ(snapshot.identity(), document.identity()) << "taking a copy copies nothing";

    document.edit().push_back(4);
    EXPECT_NE(snapshot.identity(), document.identity());
    EXPECT_EQ(snapshot.values(), (Numbers { 1, 2, 3 })) << "the copy keeps what it shared";
    EXPECT_EQ(document.values(), (Numbers { 1, 2, 3, 4 }));

    // Given back, the copy is shared again and the next change copies again.
    document = snapshot;
    document.edit()[0] = 9;
    EXPECT_EQ(snapshot.values(), (Numbers { 1, 2, 3 }));
    EXPECT_EQ(document.values(), (Numbers { 9, 2, 3 }));
}

TEST(SharedVector, AChangeOfAnUnsharedArrayKeepsIt)
{
    SharedVector<int> table(Numbers { 1 });
    const void* before = table.identity();
    table.edit().push_back(2);
    EXPECT_EQ(table.identity(), before);
    {
        const SharedVector<int> gone = table;
    }
    table.edit().push_back(3);
    EXPECT_EQ(table.identity(), before) << "a copy that went shares nothing any more";
    EXPECT_EQ(table.values(), (Numbers { 1, 2, 3 }));
}

// An edit and its Undo leave the edited array behind: the next edit copies
// into it rather than into memory taken afresh, and the copy given back
// stays as it was.
TEST(SharedVector, TheNextEditAfterAnUndoCopiesIntoTheArrayItLeft)
{
    SharedVector<int> document(Numbers { 1, 2, 3 });
    const SharedVector<int> snapshot = document;
    document.edit().push_back(4);
    const void* edited = document.identity();

    document = snapshot;
    EXPECT_EQ(document.identity(), snapshot.identity());
    document.edit()[0] = 9;
    EXPECT_EQ(document.identity(), edited);
    EXPECT_EQ(document.values(), (Numbers { 9, 2, 3 }));
    EXPECT_EQ(snapshot.values(), (Numbers { 1, 2, 3 }));

    // An array another copy still shares is never written.
    const SharedVector<int> second = document;
    document = snapshot;
    document.edit()[1] = 8;
    EXPECT_EQ(second.values(), (Numbers { 9, 2, 3 }));
    EXPECT_EQ(document.values(), (Numbers { 1, 8, 3 }));
}

} // namespace
