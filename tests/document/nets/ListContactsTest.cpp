// The contacts of a list answer from what was measured while the measures
// hold, and from the index afterwards, built again when the list outgrew it.

#include "document/nets/ListContacts.h"
#include "board/ZeRoutagePastille.h"
#include "document/Class_Document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

class ListContactsTest : public ::testing::Test {
protected:
    // Pads of a few sizes crowded on a small area: most touch some others.
    void addPads(int32_t count)
    {
        std::uniform_int_distribution<int32_t> anywhere(0, 40);
        std::uniform_int_distribution<int32_t> size(1, 6);
        for (int32_t i = 0; i < count; ++i) {
            auto made = std::make_unique<ZeRoutagePastille>(anywhere(random) * 400, anywhere(random) * 400, &doc);
            made->Largeur = made->Hauteur = size(random) * 300;
            made->CalcMinMax();
            list.push_back(made.get());
            owned.push_back(std::move(made));
        }
    }

    // Every candidate is in the list and comes once, ascending, and every
    // member touching the one at the place is among them (before it only
    // when sure).
    ::testing::AssertionResult answers(ListContacts& contacts, size_t place)
    {
        bool sure = false;
        const std::span<const size_t> found = contacts.candidates(*list[place], static_cast<int32_t>(place), sure);
        if (!std::ranges::is_sorted(found) || std::ranges::adjacent_find(found) != found.end())
            return ::testing::AssertionFailure() << "not ascending at " << place;
        if (!found.empty() && found.back() >= list.size())
            return ::testing::AssertionFailure() << "past the list at " << place;
        for (size_t i = 0; i < (sure ? place : list.size()); ++i) {
            const bool touching = i != place && MeasuredContacts::touch(View::Board, *list[place], *list[i]);
            const bool listed = std::ranges::binary_search(found, i);
            if (touching != listed && (sure || touching))
                return ::testing::AssertionFailure() << place << " and " << i << (sure ? " (measured)" : "");
        }
        return ::testing::AssertionSuccess() << (sure ? "measured" : "indexed");
    }

    std::mt19937 random { 5 };
    Class_Document doc;
    std::vector<std::unique_ptr<ZeSuperObjet>> owned;
    ElectricList list;
};

TEST_F(ListContactsTest, MeasuresServeUntilTheListChangesThenTheIndexDoes)
{
    addPads(900);
    ListContacts contacts(list, View::Board);
    contacts.buildOnThread(true, 2);
    for (size_t place = 0; place < list.size(); place += 7) {
        bool sure = false;
        (void)contacts.candidates(*list[place], static_cast<int32_t>(place), sure);
        ASSERT_TRUE(sure) << place;
        ASSERT_TRUE(answers(contacts, place));
    }
    contacts.forgetMeasures();
    for (size_t place = 0; place < list.size(); place += 7) {
        bool sure = true;
        (void)contacts.candidates(*list[place], static_cast<int32_t>(place), sure);
        ASSERT_FALSE(sure) << place;
        ASSERT_TRUE(answers(contacts, place));
    }
}

// A few pads come and the index files them; then as many again as the list
// held, which a new index answers faster: the next query builds it.
TEST_F(ListContactsTest, TheIndexFollowsWhatComesOrIsBuiltAgain)
{
    addPads(300);
    ListContacts contacts(list, View::Board);
    ASSERT_TRUE(answers(contacts, 0));
    for (const int32_t coming : { 20, 900 }) {
        addPads(coming);
        contacts.takeAppended();
        for (size_t place = 0; place < list.size(); place += 5)
            ASSERT_TRUE(answers(contacts, place)) << "after " << coming;
    }
    list.resize(250);
    contacts.cutBack();
    for (size_t place = 0; place < list.size(); place += 5)
        ASSERT_TRUE(answers(contacts, place)) << "cut back";
}

} // namespace
