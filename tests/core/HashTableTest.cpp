#include "core/HashTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

// Random inserts and erases over few keys, so that probe runs are long and
// wrap around the array, checked at each step against an ordered map.
TEST(HashTable, AgreesWithAMapThroughInsertsAndErases)
{
    for (const int32_t keys : { 5, 40, 300 }) {
        HashTable<int32_t, int32_t> table;
        std::map<int32_t, int32_t> expected;
        std::mt19937 random(static_cast<uint32_t>(keys));
        std::uniform_int_distribution<int32_t> key(-keys, keys);
        for (int step = 0; step < 20000; ++step) {
            const int32_t k = key(random) * 1000;
            if (random() % 3 == 0) {
                EXPECT_EQ(table.erase(k), expected.erase(k) == 1);
            } else {
                auto [value, added] = table.tryEmplace(k, step);
                EXPECT_EQ(added, !expected.contains(k));
                expected.try_emplace(k, step);
                ++*value;
                ++expected[k];
            }
            ASSERT_EQ(table.size(), expected.size());
        }
        for (const auto& [k, v] : expected) {
            ASSERT_NE(table.find(k), nullptr) << k;
            EXPECT_EQ(*table.find(k), v);
        }
        size_t visited = 0;
        table.forEach([&](int32_t k, int32_t v) {
            ++visited;
            EXPECT_EQ(expected.at(k), v);
        });
        EXPECT_EQ(visited, expected.size());
        table.clear();
        EXPECT_TRUE(table.empty());
        EXPECT_EQ(table.find(0), nullptr);
    }
}

// Room made in a table that holds entries, smaller than it or many times
// larger, keeps every entry findable and leaves the inserts that follow
// agreeing with the map.
TEST(HashTable, ReservingKeepsTheEntries)
{
    for (const size_t room : { size_t { 0 }, size_t { 3 }, size_t { 5000 } }) {
        HashTable<int32_t, int32_t> table;
        std::map<int32_t, int32_t> expected;
        for (int32_t k = -1000; k > -1100; --k) {
            table.tryEmplace(k, k * 2);
            expected.emplace(k, k * 2);
        }
        table.reserve(room);
        for (int32_t k = 1000; k < 1300; ++k) {
            table.tryEmplace(k, k * 3);
            expected.emplace(k, k * 3);
        }
        ASSERT_EQ(table.size(), expected.size());
        for (const auto& [k, v] : expected) {
            ASSERT_NE(table.find(k), nullptr) << k;
            EXPECT_EQ(*table.find(k), v);
        }
        EXPECT_EQ(table.find(0), nullptr);
    }
}

// Emptied with its room kept, a table holds only what comes after.
TEST(HashTable, EmptiedKeepingItsRoomHoldsOnlyWhatComesAfter)
{
    HashTable<int32_t, int32_t> table;
    for (int32_t k = 0; k < 500; ++k)
        table.tryEmplace(k, k);
    table.clearKeepingRoom();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.find(7), nullptr);
    for (int32_t k = 250; k < 750; ++k)
        EXPECT_TRUE(table.tryEmplace(k, -k).second);
    size_t visited = 0;
    table.forEach([&](int32_t k, int32_t v) {
        ++visited;
        EXPECT_EQ(v, -k);
    });
    EXPECT_EQ(visited, 500u);
    EXPECT_EQ(table.find(249), nullptr);
    ASSERT_NE(table.find(749), nullptr);
}
