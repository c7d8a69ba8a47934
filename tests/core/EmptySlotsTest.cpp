#include "core/EmptySlots.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {

using Owners = std::vector<std::unique_ptr<int>>;

// The values owned, in order, and the slots owning nothing as -1.
std::vector<int> valuesOf(const Owners& owners)
{
    std::vector<int> values;
    for (const auto& owner : owners)
        values.push_back(owner != nullptr ? *owner : -1);
    return values;
}

Owners numbered(int count)
{
    Owners owners;
    for (int value = 0; value < count; ++value)
        owners.push_back(std::make_unique<int>(value));
    return owners;
}

// Lists with empty slots anywhere, none, or all: the owners kept stay in
// order and in memory where they were, and every slot left owns one.
TEST(EmptySlots, DropEmptyKeepsTheOwnersInOrder)
{
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        Owners owners = numbered(static_cast<int>(random() % 40));
        std::vector<int> expected;
        std::vector<const int*> objects;
        const unsigned emptyOneIn = 1 + random() % 4;
        for (auto& owner : owners)
            if (random() % emptyOneIn == 0 && round % 5 != 0) {
                owner.reset();
            } else {
                expected.push_back(*owner);
                objects.push_back(owner.get());
            }
        EmptySlots::dropEmpty(owners);
        EXPECT_EQ(valuesOf(owners), expected);
        for (size_t i = 0; i < owners.size(); ++i)
            EXPECT_EQ(owners[i].get(), objects[i]);
    }
}

// A run shifted towards the front over the slots of entries that left, and
// back again as an Undo puts them back: the run's owners follow, the slots
// it left own nothing.
TEST(EmptySlots, RunsMoveIntoTheSlotsThatLeft)
{
    Owners owners = numbered(10);
    Owners left;
    left.push_back(std::move(owners[2]));
    left.push_back(std::move(owners[3]));
    EXPECT_EQ(EmptySlots::moveTo(owners.data() + 4, owners.data() + 10, owners.data() + 2), owners.data() + 8);
    EXPECT_EQ(valuesOf(owners), (std::vector<int> { 0, 1, 4, 5, 6, 7, 8, 9, -1, -1 }));

    EXPECT_EQ(EmptySlots::moveBackwardTo(owners.data() + 2, owners.data() + 8, owners.data() + 10), owners.data() + 4);
    EXPECT_EQ(valuesOf(owners), (std::vector<int> { 0, 1, -1, -1, 4, 5, 6, 7, 8, 9 }));
    owners[2] = std::move(left[0]);
    owners[3] = std::move(left[1]);
    EXPECT_EQ(valuesOf(owners), (std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
}

} // namespace
