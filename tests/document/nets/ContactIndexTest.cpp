// A contact index whose members move, again and again, grow past the cells
// and are appended to the list still offers every member whose box meets a
// query's, as a scan of the whole list finds them.

#include "document/nets/ContactIndex.h"
#include "board/ZeRoutagePastille.h"
#include "document/Class_Document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

class ContactIndexMoves : public ::testing::Test {
protected:
    ZeSuperObjet& pad(int32_t x, int32_t y, int32_t size)
    {
        auto made = std::make_unique<ZeRoutagePastille>(x, y, &doc);
        made->Largeur = made->Hauteur = size;
        made->CalcMinMax();
        list.push_back(made.get());
        owned.push_back(std::move(made));
        return *list.back();
    }
    int32_t anywhere() { return std::uniform_int_distribution<int32_t>(0, 40)(random) * 500; }
    void moveTo(ZeSuperObjet& object, int32_t x, int32_t y)
    {
        auto& moved = static_cast<ZeRoutagePastille&>(object);
        moved.X = x;
        moved.Y = y;
        moved.CalcMinMax();
    }

    // Every member a scan finds for each query is among the index's
    // candidates; asked for a member's, those before it are, and only they.
    ::testing::AssertionResult offersWhatAScanFinds(ContactIndex& index)
    {
        ContactIndex::Query before;
        for (size_t place = 0; place < list.size(); ++place) {
            ZeSuperObjet* query = list[place];
            const std::vector<size_t> scanned = ContactIndex::candidatesWithoutIndex(list, View::Board, *query);
            const std::vector<size_t>& offeredBefore = index.candidatesBeforeMember(place, before);
            if (!std::ranges::is_sorted(offeredBefore) || (!offeredBefore.empty() && offeredBefore.back() >= place))
                return ::testing::AssertionFailure() << "candidates before " << place << " out of order or after it";
            for (const size_t i : scanned)
                if (i < place && !std::ranges::binary_search(offeredBefore, i))
                    return ::testing::AssertionFailure() << "member " << i << " missed before " << place;
            const std::vector<size_t>& offered = index.candidates(*query);
            if (!std::ranges::is_sorted(offered))
                return ::testing::AssertionFailure() << "candidates out of list order";
            if (!offered.empty() && offered.back() >= list.size())
                return ::testing::AssertionFailure() << "member " << offered.back() << " is past the list";
            for (const size_t i : scanned)
                if (!std::ranges::binary_search(offered, i))
                    return ::testing::AssertionFailure() << "member " << i << " missed";
        }
        return ::testing::AssertionSuccess();
    }

    Class_Document doc;
    std::mt19937 random { 7 };
    std::vector<std::unique_ptr<ZeSuperObjet>> owned;
    ElectricList list;
};

TEST_F(ContactIndexMoves, OffersEveryMemberAScanFinds)
{
    for (int32_t i = 0; i < 400; ++i)
        pad(anywhere(), anywhere(), 600);
    ContactIndex index(list, View::Board);
    ASSERT_TRUE(offersWhatAScanFinds(index));

    // A long drag files one member again and again, far more often than the
    // cells it leaves behind are kept; a probe where it lies meets it.
    ZeSuperObjet& dragged = *list[3];
    ZeRoutagePastille probe(0, 0, &doc);
    for (int32_t step = 0; step < 3000; ++step) {
        moveTo(dragged, step * 7 % 20000, step * 13 % 20000);
        ASSERT_TRUE(index.refile(3, dragged));
        moveTo(probe, step * 7 % 20000, step * 13 % 20000);
        ASSERT_TRUE(std::ranges::binary_search(index.candidates(probe), size_t { 3 })) << "step " << step;
    }
    EXPECT_TRUE(offersWhatAScanFinds(index)) << "after a long drag";

    // Members appended, and one grown over too many cells.
    for (int32_t i = 0; i < 50; ++i)
        pad(anywhere(), anywhere(), 600);
    ASSERT_TRUE(index.takeAppended());
    static_cast<ZeRoutagePastille&>(*list[10]).Largeur = 400000;
    list[10]->CalcMinMax();
    ASSERT_TRUE(index.refile(10, *list[10]));
    EXPECT_TRUE(offersWhatAScanFinds(index)) << "after members appended and one grown";
}

// Members leave, moved ones among them: those that stay are offered at their
// new places, those that left no more.
TEST_F(ContactIndexMoves, FollowsTheMembersThatStayWhenOthersLeave)
{
    for (int32_t i = 0; i < 400; ++i)
        pad(anywhere(), anywhere(), 600);
    ContactIndex index(list, View::Board);
    for (const size_t i : { 5, 6, 200, 399 }) {
        moveTo(*list[i], anywhere(), anywhere());
        ASSERT_TRUE(index.refile(i, *list[i]));
    }
    const std::vector<uint32_t> leaving { 6, 100, 101, 399 };
    const PlaceMap::Renumbering moves = PlaceMap::renumbering(list.size(), leaving, {});
    PlaceMap::follow(list, moves.runs, moves.size, nullptr, moves.first);
    ParallelWork::Pieces pieces;
    index.renumber(moves, pieces);
    for (const auto& piece : pieces)
        piece();
    ASSERT_TRUE(index.renumbered());
    EXPECT_TRUE(offersWhatAScanFinds(index));
}

// A delete and its Undo, again and again, members moved between them: the
// members that come back are offered at their places each time, and those
// that left no more; the list cut back drops those appended, not the built.
// An index that tells that a new one would answer faster is built again.
TEST_F(ContactIndexMoves, OffersTheMembersThatLeaveAndComeBackAgainAndAgain)
{
    for (int32_t i = 0; i < 400; ++i)
        pad(anywhere(), anywhere(), 600);
    auto built = std::make_unique<ContactIndex>(list, View::Board);
    int32_t rebuilds = 0;
    const auto rebuiltWhenWorn = [&](bool good) {
        if (!good) {
            built = std::make_unique<ContactIndex>(list, View::Board);
            ++rebuilds;
        }
    };
    const auto follow = [&](const PlaceMap::Renumbering& moves) {
        PlaceMap::follow(list, moves.runs, moves.size, nullptr, moves.first);
        ParallelWork::Pieces pieces;
        built->renumber(moves, pieces);
        for (const auto& piece : pieces)
            piece();
        return built->renumbered();
    };
    for (int32_t round = 0; round < 40; ++round) {
        std::vector<uint32_t> places;
        for (uint32_t i = 0; i < list.size(); ++i)
            if (std::uniform_int_distribution<int32_t>(0, 39)(random) == 0)
                places.push_back(i);
        std::vector<ZeSuperObjet*> leaving;
        for (const uint32_t i : places)
            leaving.push_back(list[i]);
        rebuiltWhenWorn(follow(PlaceMap::renumbering(list.size(), places, {})));
        ASSERT_TRUE(offersWhatAScanFinds(*built)) << "after delete " << round;

        const bool renumbered = follow(PlaceMap::renumbering(list.size(), {}, places));
        for (size_t k = 0; k < places.size(); ++k)
            list[places[k]] = leaving[k];
        rebuiltWhenWorn(renumbered && built->takeInserted(places));
        ASSERT_TRUE(offersWhatAScanFinds(*built)) << "after Undo " << round;

        // A drag: the moved members are filed again from their list now and then.
        const size_t i = static_cast<size_t>(std::uniform_int_distribution<int32_t>(0, 399)(random));
        for (int32_t step = 0; step < 300; ++step) {
            moveTo(*list[i], anywhere(), anywhere());
            rebuiltWhenWorn(built->refile(i, *list[i]));
        }
    }
    EXPECT_LT(rebuilds, 20) << "the index wore out at nearly every edit";
    EXPECT_TRUE(offersWhatAScanFinds(*built)) << "after the moves";

    built = std::make_unique<ContactIndex>(list, View::Board);
    for (int32_t i = 0; i < 20; ++i)
        pad(anywhere(), anywhere(), 600);
    ASSERT_TRUE(built->takeAppended());
    list.resize(410);
    ASSERT_TRUE(built->cutBack());
    EXPECT_TRUE(offersWhatAScanFinds(*built)) << "after the appended were cut back";
    list.resize(300);
    EXPECT_FALSE(built->cutBack()) << "built members cut back";
}

} // namespace
