/*
 * Checks a store that cuts the tails off three lists, one object at a time, and hands them back by
 * object, by list and by range of objects. The test notes the list sizes, appends entries, lets
 * takeTails shorten the lists to the noted sizes and compares what the store returns; a second
 * round after clear shows that it can be filled again.
 */
#include "document/ObjectEntries.h"

#include "schematic/ZeLogiqueNoeud.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

namespace {

using List = ObjectEntries::List;

// std::span has no equality operator, so the entries are copied into a vector to be compared.
std::vector<ZeSuperObjet*> entries(std::span<ZeSuperObjet* const> span)
{
    return { span.begin(), span.end() };
}

// Three objects take their tails of the lists in turn, one with none in the
// board list, one with none at all; each finds its own, and the lists lose them.
TEST(ObjectEntries, EachObjectKeepsTheTailsItTook)
{
    std::vector<std::unique_ptr<ZeSuperObjet>> made;
    // The vector owns the objects while the lists hold bare pointers; these stay valid as the
    // vector grows, since each object has its own allocation.
    const auto entry = [&made] {
        made.push_back(std::make_unique<ZeLogiqueNoeud>(0, 0, nullptr));
        return made.back().get();
    };
    // Stands in two lists from the start and must still be there after each cut.
    ZeSuperObjet* kept = entry();
    ElectricList schematic { kept };
    ElectricList board { kept };
    ElectricList bus;
    const std::array<ElectricList*, 3> lists { &schematic, &board, &bus };
    const std::vector<std::array<List, 3>> appended {
        { List { entry(), entry() }, List {}, List { entry() } },
        { List {}, List {}, List {} },
        { List { entry() }, List { entry(), entry(), entry() }, List {} },
    };
    ObjectEntries taken;
    for (int round = 0; round < 2; ++round) {
        taken.clear();
        for (const std::array<List, 3>& tails : appended) {
            // Noted before anything is appended, because these sizes mark where each tail begins.
            const std::array<size_t, 3> sizes { schematic.size(), board.size(), bus.size() };
            for (size_t k = 0; k < 3; ++k)
                for (ZeSuperObjet* tail : tails[k])
                    lists[k]->push_back(tail);
            taken.takeTails(lists, sizes);
            EXPECT_EQ(schematic, ElectricList { kept });
            EXPECT_EQ(board, ElectricList { kept });
            EXPECT_TRUE(bus.empty());
        }
        ASSERT_EQ(taken.objects(), appended.size());
        for (size_t k = 0; k < 3; ++k) {
            List all;
            for (size_t object = 0; object < appended.size(); ++object) {
                EXPECT_EQ(entries(taken.of(object, k)), appended[object][k]) << object << ' ' << k;
                all.insert(all.end(), appended[object][k].begin(), appended[object][k].end());
            }
            EXPECT_EQ(taken.all(k), all);
            // The range covers objects 1 and 2, its end being exclusive. For the first list that
            // is three entries less the two of object 0, so one remains.
            EXPECT_EQ(entries(taken.ofRange(1, 3, k)), List(all.begin() + appended[0][k].size(), all.end()));
        }
    }
}

} // namespace
