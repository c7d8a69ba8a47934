#include "document/Class_Document.h"

#include "DocumentDoubles.h"
#include "DocumentTestAccess.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace {

// Board objects on layers 0 to 4 (named 10 + layer), a component whose
// members lie on layers 1 and 4, and a schematic-only object on sheet 0.
class LayerChange : public ::testing::Test {
protected:
    LayerChange()
    {
        for (int32_t layer = 0; layer <= 4; ++layer)
            add(std::make_unique<Element>(&doc, 10 + layer, false, true), layer);
        auto group = std::make_unique<PlainGroup>(&doc, 20);
        group->members.push_back(std::make_unique<Element>(&doc, 21, false, true));
        group->members.push_back(std::make_unique<Element>(&doc, 24, false, true));
        group->members[0]->Couche_R = 1;
        group->members[1]->Couche_R = 4;
        component = static_cast<PlainGroup*>(add(std::move(group), 0));
        add(std::make_unique<Element>(&doc, 30, true, false), 3);
        DocumentTestAccess::setModified(doc, false);
    }

    ZeSuperObjet* add(std::unique_ptr<ZeSuperObjet> object, int32_t layer)
    {
        object->Couche_R = layer;
        return doc.Objet_Ajouter(std::move(object), false);
    }
    // The layer of each object and of the component's two members, in order.
    std::vector<int32_t> layers() const
    {
        std::vector<int32_t> result;
        for (const auto& object : doc.Objets)
            result.push_back(object->Couche_R);
        result.push_back(component->member(0).Couche_R);
        result.push_back(component->member(1).Couche_R);
        return result;
    }

    DocumentGlobalsGuard globals;
    Class_Document doc;
    PlainGroup* component = nullptr;
};

struct Change {
    const char* what;
    std::vector<std::array<int32_t, 3>> calls; // insert, layer, newLayer
    // Objects of layers 0..4, the component, the schematic object, then the members of 1 and 4.
    std::vector<int32_t> expected;
};

void PrintTo(const Change& change, std::ostream* os)
{
    *os << change.what;
}

class LayerChanges : public LayerChange, public ::testing::WithParamInterface<Change> { };

TEST_P(LayerChanges, EveryBoardObjectFollowsItsLayer)
{
    for (const auto& [insert, layer, newLayer] : GetParam().calls)
        doc.Couches_Changer(insert != 0, layer, newLayer, false);
    EXPECT_EQ(layers(), GetParam().expected);
    EXPECT_TRUE(doc.Modifie());
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerChanges,
    ::testing::Values(Change { "insert at 2", { { 1, 2, -1 } }, { 0, 1, 3, 4, 5, 0, 3, 1, 5 } },
        // The objects of the deleted layer go onto the layer below; none is deleted.
        Change { "delete 2", { { 0, 2, -1 } }, { 0, 1, 1, 2, 3, 0, 3, 1, 3 } },
        Change { "move 1 to 3", { { 1, 4, -1 }, { 1, 1, 4 }, { 0, 1, -1 } }, { 0, 3, 1, 2, 4, 0, 3, 3, 4 } },
        Change { "move 3 to 1", { { 1, 1, -1 }, { 1, 4, 1 }, { 0, 4, -1 } }, { 0, 2, 3, 1, 4, 0, 3, 2, 4 } },
        Change { "nothing on 9", { { 1, 9, 2 } }, { 0, 1, 2, 3, 4, 0, 3, 1, 4 } }));

TEST_F(LayerChange, SelectionOnlyChangesTheSelectedObjects)
{
    ZeSuperObjet& onTwo = *doc.Objets[2];
    onTwo.Selectionner();
    doc.ObjetsSelectionnes.push_back(&onTwo);
    doc.Couches_Changer(true, 2, 4, true);
    EXPECT_EQ(layers(), (std::vector<int32_t> { 0, 1, 4, 3, 4, 0, 3, 1, 4 }));
    EXPECT_TRUE(doc.Modifie());
}

} // namespace
