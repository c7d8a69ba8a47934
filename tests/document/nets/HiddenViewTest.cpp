#include "ConnectivityDoubles.h"

#include <gtest/gtest.h>

namespace {

// An object of the hidden view joins no net or copper group, and none is made.
struct HiddenView {
    const char* name;
    bool schematicShown;
    bool boardShown;
    int32_t (*addObject)(Circuit&); // adds an object of the hidden view, gives its number there
    bool (*numbersEmpty)(const Circuit&);
};

class HiddenViewComputes : public ::testing::TestWithParam<HiddenView> { };

TEST_P(HiddenViewComputes, Nothing)
{
    Circuit c;
    ViewsWindow window;
    window.schematic = GetParam().schematicShown;
    window.onBoard = GetParam().boardShown;
    c.doc.MyWindow = &window;
    EXPECT_EQ(GetParam().addObject(c), 0);
    EXPECT_TRUE(GetParam().numbersEmpty(c));
    c.doc.MyWindow = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Views, HiddenViewComputes,
    ::testing::Values(HiddenView { "Schematic", false, true, [](Circuit& c) { return c.wireItem().Potentiel_L; },
                          [](const Circuit& c) { return c.doc.Electric_Potentiels.empty(); } },
        HiddenView { "Board", true, false, [](Circuit& c) { return c.copper().Potentiel_R; },
            [](const Circuit& c) { return c.doc.Electric_Groupes_Pistes.empty(); } }),
    [](const ::testing::TestParamInfo<HiddenView>& info) { return std::string(info.param.name); });

} // namespace
