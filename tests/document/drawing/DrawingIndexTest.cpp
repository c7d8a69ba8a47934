// The drawing index follows the edits of a board (boxes that change,
// objects that leave, come back, take others' places, come at the end or at
// the front) instead of reading every object again: after each, it must
// answer as a new index built on the list as it stands.

#include "document/drawing/DrawingIndex.h"
#include "board_generator/BoardGenerator.h"
#include "document/Class_Document.h"
#include "objects/ViewState.h"
#include "objects/ZeSuperObjet.h"

#include "DocumentDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Objets = std::vector<std::unique_ptr<ZeSuperObjet>>;

// Holds one long-lived index beside a list that the steps edit. After each edit the same questions
// go to that index and to one built on the spot, and the two answers must agree.
class DrawingIndexFollowing : public ::testing::Test {
protected:
    DrawingIndexFollowing()
    {
        board = BoardGenerator({ 1, 6, 1 }).build();
        // The objects leave the document: the steps change the list alone.
        list = std::move(board.document->Objets);
        // A moved-from vector is only promised to be in some valid state; clearing it makes sure
        // that the document holds no objects.
        board.document->Objets.clear();
        // The extent is taken once, before any edit, so the windows asked for stay the same while
        // objects move.
        for (const auto& object : list) {
            xMin = std::min(xMin, object->XRMin);
            yMin = std::min(yMin, object->YRMin);
            xMax = std::max(xMax, object->XRMax);
            yMax = std::max(yMax, object->YRMax);
        }
    }

    // The arguments are eighths of the board's extent: (3, 3, 5, 5) is the middle. Dividing first
    // keeps the product small but drops the remainder: over an extent of 1003, eight eighths reach
    // 1000.
    ViewState view(int32_t left, int32_t top, int32_t right, int32_t bottom) const
    {
        ViewState v;
        v.side = View::Board;
        v.WinXMin = xMin + (xMax - xMin) / 8 * left;
        v.WinYMin = yMin + (yMax - yMin) / 8 * top;
        v.WinXMax = xMin + (xMax - xMin) / 8 * right;
        v.WinYMax = yMin + (yMax - yMin) / 8 * bottom;
        return v;
    }

    // The objects that leave stay alive, so that no address comes back.
    std::unique_ptr<ZeSuperObjet> takeOut(size_t place)
    {
        // The move leaves a null pointer in the list until the erase; every later object then
        // moves down one place.
        std::unique_ptr<ZeSuperObjet> object = std::move(list[place]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(place));
        return object;
    }

    // The list holds the same pointer before and after a move, so the index is told of it here.
    // Objects that come or leave are not announced: the index meets them at its next question.
    void moveObject(ZeSuperObjet& object)
    {
        object.Translater(5080, -2540, View::Board);
        index.boxChanged(object);
    }

    void expectFreshAnswers(const char* step)
    {
        for (const ViewState& v : { view(0, 0, 8, 8), view(0, 0, 4, 4), view(3, 3, 5, 5), view(6, 1, 8, 2) }) {
            // Each question carries a revision not used before, even when the list has not changed
            // between two views.
            const std::vector<uint32_t> followed = index.visibleObjects(list, v, ++revision);
            DrawingIndex fresh;
            EXPECT_EQ(followed, fresh.visibleObjects(list, v, 0)) << step;
            for (const uint32_t i : followed) {
                EXPECT_EQ(index.overhangOf(i), fresh.overhangOf(i)) << step;
                EXPECT_EQ(index.boxOf(i).xMin, fresh.boxOf(i).xMin) << step;
                EXPECT_EQ(index.boxOf(i).yMax, fresh.boxOf(i).yMax) << step;
            }
        }
    }

    // Members are destroyed in reverse order: the objects in gone and list go before the board
    // that holds their document, and the globals guard goes last.
    DocumentGlobalsGuard globals;
    BoardGenerator::Board board;
    Objets list;
    Objets gone;
    DrawingIndex index;
    uint64_t revision = 0;
    int32_t xMin = INT32_MAX, yMin = INT32_MAX, xMax = INT32_MIN, yMax = INT32_MIN;
};

TEST_F(DrawingIndexFollowing, AnswersAsANewIndexAfterEachEdit)
{
    // These two run in parallel: the step that scatters the removals fills them, and the next one
    // reads them to undo it.
    std::vector<std::unique_ptr<ZeSuperObjet>> scattered;
    std::vector<size_t> scatteredPlaces;
    const struct {
        const char* name;
        std::function<void()> edit;
    } steps[] = {
        { "boxes moved",
            [&] {
                for (size_t i = 0; i < list.size(); i += 7)
                    moveObject(*list[i]);
            } },
        { "a run left",
            [&] {
                // Each removal brings the next object to place 100, so these are the neighbours
                // that stood at 100 to 159.
                for (int k = 0; k < 60; ++k)
                    gone.push_back(takeOut(100));
            } },
        { "scattered objects left",
            [&] {
                // Going down keeps the smaller places valid while objects leave. The step is
                // capped at i so that the unsigned index ends on 0 instead of wrapping: 25, 14, 3,
                // then stop.
                for (size_t i = list.size() - 1; i > 0; i -= std::min<size_t>(i, 11)) {
                    scatteredPlaces.push_back(i);
                    scattered.push_back(takeOut(i));
                }
            } },
        { "they came back at their places",
            [&] {
                // Last out, first in: the smallest place is filled first, so every recorded place
                // is right again when its turn comes.
                for (size_t k = scattered.size(); k-- > 0;)
                    list.insert(
                        list.begin() + static_cast<std::ptrdiff_t>(scatteredPlaces[k]), std::move(scattered[k]));
            } },
        { "copies took the places of objects",
            [&] {
                for (size_t i = 3; i < list.size(); i += 13) {
                    std::unique_ptr<ZeSuperObjet> copy = list[i]->Cloner();
                    copy->Translater(-2540, 2540, View::Board);
                    // The replaced object stays alive in gone, so the list keeps its length and
                    // only the pointer at that place differs.
                    gone.push_back(std::exchange(list[i], std::move(copy)));
                }
            } },
        { "copies came at the end, one moved",
            [&] {
                for (size_t i = 0; i < 50; ++i)
                    list.push_back(list[i]->Cloner());
                moveObject(*list[10]);
            } },
        { "the list was cut back",
            [&] {
                for (int k = 0; k < 30; ++k)
                    gone.push_back(takeOut(list.size() - 1));
            } },
        { "objects came at the front",
            [&] {
                Objets front;
                for (int k = 0; k < 40; ++k)
                    front.push_back(takeOut(list.size() / 2));
                // Inserting each one at the front leaves the run in reverse order, and the list as
                // long as before.
                for (auto& object : front)
                    list.insert(list.begin(), std::move(object));
            } },
        { "objects left and others moved at once",
            [&] {
                // The list shrinks in between, so places 0, 20, 40, 60 and 80 are those that stood
                // at 0, 21, 42, 63 and 84.
                for (int k = 0; k < 5; ++k)
                    gone.push_back(takeOut(k * 20));
                moveObject(*list[200]);
                moveObject(*list.back());
            } },
        { "the order changed", [&] { std::reverse(list.begin() + 10, list.end() - 10); } },
        { "nothing changed", [] {} },
    };
    // This first round makes the index read the list before any edit, so that there is something
    // to follow.
    expectFreshAnswers("built");
    for (const auto& step : steps) {
        step.edit();
        expectFreshAnswers(step.name);
    }
}

} // namespace
