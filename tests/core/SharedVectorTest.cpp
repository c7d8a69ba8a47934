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

} // namespace
