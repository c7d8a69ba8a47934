// The contacts measured on threads before a whole check are those a test of
// each member against every member before it finds, whatever the threads and
// wherever a batch of places ends.

#include "document/nets/MeasuredContacts.h"
#include "board/ZeRoutagePastille.h"
#include "document/Class_Document.h"

#include <gtest/gtest.h>

#include <random>

namespace {

class MeasuredContactsTest : public ::testing::TestWithParam<size_t> {
protected:
    // Pads of a few sizes crowded on a small area: most touch some others.
    MeasuredContactsTest()
    {
        std::mt19937 random(11);
        std::uniform_int_distribution<int32_t> anywhere(0, 60);
        std::uniform_int_distribution<int32_t> size(1, 6);
        for (int32_t i = 0; i < 1300; ++i) {
            auto made = std::make_unique<ZeRoutagePastille>(anywhere(random) * 400, anywhere(random) * 400, &doc);
            made->Largeur = made->Hauteur = size(random) * 300;
            made->CalcMinMax();
            list.push_back(made.get());
            owned.push_back(std::move(made));
        }
    }

    std::vector<size_t> touchingBeforeByTest(size_t place) const
    {
        std::vector<size_t> found;
        for (size_t i = 0; i < place; ++i)
            if (MeasuredContacts::touch(View::Board, *list[place], *list[i]))
                found.push_back(i);
        return found;
    }

    Class_Document doc;
    std::vector<std::unique_ptr<ZeSuperObjet>> owned;
    ElectricList list;
};

TEST_P(MeasuredContactsTest, GivesWhatATestOfEveryMemberBeforeFinds)
{
    const ContactIndex index(list, View::Board);
    const MeasuredContacts measured(list, index, View::Board, GetParam());
    size_t contacts = 0;
    for (size_t place = 0; place < list.size(); ++place) {
        std::span<const size_t> members;
        ASSERT_TRUE(measured.touchingBefore(place, members)) << "place " << place;
        const std::vector<size_t> expected = touchingBeforeByTest(place);
        ASSERT_EQ(std::vector<size_t>(members.begin(), members.end()), expected) << "place " << place;
        contacts += expected.size();
    }
    EXPECT_GT(contacts, list.size()) << "the pads touch, or the test shows nothing";
    std::span<const size_t> none;
    EXPECT_FALSE(measured.touchingBefore(list.size(), none)) << "past the list";
}

INSTANTIATE_TEST_SUITE_P(Threads, MeasuredContactsTest, ::testing::Values(1, 3));

} // namespace
